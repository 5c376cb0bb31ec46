#include "sessions/dialogrecordinfo.h"

#include "ui_dialogrecordinfo.h"

#include "core/services/settingsstore.h"

using namespace KX;

DialogRecordInfo::DialogRecordInfo(QWidget* parent)
    : QDialog(parent)
    , m_form(std::make_unique<Ui::DialogRecordInfoClass>())
{
    m_form->setupUi(this);
    // Queued: a click is handled after the button has finished with it.
    connect(m_form->btnSave, &QPushButton::clicked, this, &DialogRecordInfo::SlotBtnSave, Qt::QueuedConnection);
    connect(m_form->btnCancel, &QPushButton::clicked, this, &DialogRecordInfo::SlotBtnCancel, Qt::QueuedConnection);
    // Without a store the default stands and changes live in memory only.
    m_hideWhileRecording = settingsGetBool(QLatin1String(kHideKey), true, false);
    hide();
}

DialogRecordInfo::~DialogRecordInfo() = default;

HRESULT DialogRecordInfo::SetRecording(bool showHideOption, const CRecordedSession& recording)
{
    m_showHideOption = showHideOption;
    m_recording = recording;
    m_form->editName->setText(recording.name);
    m_form->editDescription->setText(recording.description);
    m_form->chkHide->setVisible(showHideOption);
    m_form->chkHide->setChecked(m_hideWhileRecording);
    return S_OK;
}

HRESULT DialogRecordInfo::GetRecording(bool* hideWhileRecording, CRecordedSession* recording) const
{
    if (hideWhileRecording)
        *hideWhileRecording = m_hideWhileRecording;
    if (recording)
        *recording = m_recording;
    return S_OK;
}

void DialogRecordInfo::Retranslate()
{
    m_form->retranslateUi(this);
}

void DialogRecordInfo::SlotBtnSave()
{
    m_recording.name = m_form->editName->text().trimmed();
    m_recording.description = m_form->editDescription->text().trimmed();
    // The box is only read while it is offered: a hidden box keeps the stored choice.
    const bool hide = m_form->chkHide->checkState() == Qt::Checked;
    if (m_showHideOption && hide != m_hideWhileRecording) {
        m_hideWhileRecording = hide;
        settingsSetValue(QLatin1String(kHideKey), hide);
    }
    accept();
}

void DialogRecordInfo::SlotBtnCancel()
{
    reject();
    hide();
}
