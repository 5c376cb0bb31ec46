// The recorder's form and construction, show, close and geometry, the "Show More" toggle, the
// recent recording numbers and the two status lines.
#include "sessions/dialogrecord.h"

#include "ui_dialogrecord.h"

#include "sessions/dialogrecordinfo.h"
#include "sessions/recordedtableview.h"
#include "sessions/recordingicons.h"
#include "sessions/sessionshost.h"

#include "panels/kxlistmodel.h"
#include "server/xps.h"
#include "session/panoptixclient.h"

#include "core/services/settingsstore.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QShowEvent>

using namespace KX;

namespace {

bool StoreOpen()
{
    return !settingsFileName().isEmpty();
}


} // namespace

DialogRecord::DialogRecord(ISessionsHost* mainWindow, QWidget* parent)
    : QDialog(parent)
    , m_mainWindow(mainWindow)
    , m_form(std::make_unique<Ui::DialogRecordClass>())
    , m_info(new DialogRecordInfo(MainWidget()))
    , m_xps(Xps::Instance())
    , m_client(PanoptixClient::Instance())
    , m_listModel(new KxListModel(1, Qt::ItemIsSelectable | Qt::ItemIsEnabled))
{
    if (m_xps)
        m_account = m_xps->GetAccount();
    m_form->setupUi(this);
    RetranslatePrompts();
    ConnectForm();

    m_form->btnPlayFastForward->hide();
    m_form->btnPlayFastBack->hide();
    m_form->btnPlayGotoEnd->hide();
    m_form->sliderPlayback->setTracking(false);

    m_playTimer.setInterval(kTickMs);
    m_recordTimer.setInterval(kTickMs);
    connect(&m_playTimer, &QTimer::timeout, this, &DialogRecord::SlotPlayTimer);
    connect(&m_recordTimer, &QTimer::timeout, this, &DialogRecord::SlotRecordTimer);
    if (m_client) {
        connect(m_client, &PanoptixClient::SignalConnected, this, &DialogRecord::SlotPXConnected);
        connect(m_client, &PanoptixClient::SignalDisconnected, this, &DialogRecord::SlotPXDisconnected);
    }
    connect(&m_requests, &RecorderRequests::SignalTimedOut, this, &DialogRecord::SlotRequestTimedOut);

    RecordedTableView* table = m_form->tblRecorded;
    m_tableMinimum = table->minimumSize();
    m_tableMaximum = table->maximumSize();
    m_tableSize = table->size();
    AttachTable(table);

    SlotRecordStartConfirmed(false, true);
    SlotPlayStartConfirmed(false, true);
    EnableRecordButtonForAccount();
    m_form->btnRecordStart->setVisible(IsMemberAccount());
    m_form->btnManage->setVisible(IsMemberAccount());
    if (!InCall())
        SlotPXDisconnected();
    else if (!m_recording)
        SlotPXConnected(QString(), false);
    if (m_table)
        m_table->ClearRecordings();
    hide();
}

DialogRecord::~DialogRecord()
{
    m_playTimer.stop();
    m_recordTimer.stop();
    m_requests.Clear();
    delete m_completer;
    if (m_table)
        m_table->setModel(nullptr);
    delete m_listModel;
    delete m_info;
}

void DialogRecord::ConnectForm()
{
    const auto queued = Qt::QueuedConnection;
    if (m_xps) {
        connect(m_xps, &Xps::SignalXpsAccountInfo, this, &DialogRecord::SlotXpsAccountInfo, queued);
        connect(m_xps, &Xps::SignalXpsGetRecordings, this, &DialogRecord::SlotXpsGetRecordings, queued);
        connect(m_xps, &Xps::SignalXpsUpdateRecording, this, &DialogRecord::SlotXpsUpdateRecording, queued);
        connect(m_xps, &Xps::SignalXpsUpdateRecordingDurations, this, &DialogRecord::SlotXpsUpdateRecordingDurations,
                queued);
        connect(m_xps, &Xps::SignalXpsDeleteRecording, this, &DialogRecord::SlotXpsDeleteRecording, queued);
    }
    Ui::DialogRecordClass& f = *m_form;
    connect(f.editName, &KxLineEdit::SignalDownArrow, this, &DialogRecord::SlotDownArrow, queued);
    connect(f.btnRecordStart, &QPushButton::clicked, this, &DialogRecord::SlotBtnRecordStart, queued);
    connect(f.btnManage, &QPushButton::clicked, this, &DialogRecord::SlotManageMyLibrary, queued);
    connect(f.btnMore, &QPushButton::clicked, this, &DialogRecord::SlotMore, queued);
    connect(f.btnRefresh, &QPushButton::clicked, this, qOverload<>(&DialogRecord::SlotRefresh), queued);
    connect(f.btnPlayStart, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayStart, queued);
    connect(f.btnPlayStop, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayStop, queued);
    connect(f.btnPlayStepForward, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayStepForward, queued);
    connect(f.btnPlayStepBack, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayStepBack, queued);
    connect(f.btnPlayGotoBegin, &QPushButton::clicked, this, &DialogRecord::SlotBtnPlayGotoBegin, queued);
    connect(f.sliderPlayback, &QSlider::sliderMoved, this, &DialogRecord::SlotSliderPlayMoved, queued);
    connect(f.sliderPlayback, &QSlider::sliderPressed, this, &DialogRecord::SlotSliderPlayPressed, queued);
    connect(f.sliderPlayback, &QSlider::sliderReleased, this, &DialogRecord::SlotSliderPlayReleased, queued);
    connect(f.sliderPlayback, &QSlider::actionTriggered, this, &DialogRecord::SlotSliderPlayAction, queued);

    const std::pair<QPushButton*, const char*> pictures[] = {
        {f.btnPlayGotoBegin, "media_beginning"},  {f.btnPlayStepBack, "media_step_back"},
        {f.btnPlayFastBack, "media_rewind"},      {f.btnRecordStart, "media_record_red"},
        {f.btnPlayStart, "media_play"},           {f.btnPlayStop, "media_stop"},
        {f.btnPlayFastForward, "media_fast_forward"}, {f.btnPlayStepForward, "media_step_forward"},
        {f.btnPlayGotoEnd, "media_end"},          {f.btnManage, "movie_view"},
        {f.btnMore, "navigate_down2"},            {f.btnRefresh, "refresh"}};
    for (const auto& [button, name] : pictures) {
        SetRecordingIcon(button, QStringLiteral(":/Images/Resources/%1.png").arg(QLatin1String(name)));
        button->setMinimumSize(kButtonWidth, kButtonHeight);
    }
    // Status texts carry numbers and names from the server: shown as text, never as markup.
    f.lblRecord->setTextFormat(Qt::PlainText);
    f.lblPlay->setTextFormat(Qt::PlainText);
}

HRESULT DialogRecord::AttachTable(RecordedTableView* table)
{
    m_table = table;
    if (!table)
        return E_FAIL;
    table->SetOwner(this);
    table->SetMainWindow(m_mainWindow);
    table->AttachModel(m_listModel, true);
    connect(table, &RecordedTableView::SignalSelectSession, this, &DialogRecord::SlotSelectSession);
    connect(table, qOverload<const CRecordedSession&>(&RecordedTableView::SignalJoinSession), this,
            &DialogRecord::SlotJoinSession);
    connect(table, &RecordedTableView::SignalEditSession, this, &DialogRecord::SlotEditSession);
    connect(table, &RecordedTableView::SignalRemoveSession, this, &DialogRecord::SlotRemoveSession);
    return S_OK;
}

void DialogRecord::SetTickInterval(int milliseconds)
{
    m_playTimer.setInterval(milliseconds);
    m_recordTimer.setInterval(milliseconds);
}

void DialogRecord::RetranslatePrompts()
{
    m_form->retranslateUi(this);
    if (m_info)
        m_info->Retranslate();
}

QWidget* DialogRecord::MainWidget() const
{
    return m_mainWindow ? m_mainWindow->MainWidget() : nullptr;
}

QWidget* DialogRecord::BoxParent()
{
    QWidget* main = MainWidget();
    return main ? main : this;
}

HRESULT DialogRecord::PrepareDialog()
{
    HRESULT result = S_OK;
    if (!m_prepared) {
        m_prepared = true;
        QStringList recent;
        result = LoadRecentNumbers(&recent);
        m_completer = new QCompleter(recent, m_form->editName);
        m_completer->setCompletionMode(QCompleter::PopupCompletion);
        m_completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
        m_form->editName->setCompleter(m_completer);
        if (m_table)
            m_tableSize = m_table->size();
        RestoreGeometry(true);
        m_dialogRect = geometry();
        RefreshRecordingList();
    }
    EnableRecordButtonForAccount();
    ShowDialog(nullptr);
    m_form->editName->setFocus(Qt::OtherFocusReason);
    return result;
}

void DialogRecord::EnableRecordButtonForAccount()
{
    m_form->btnRecordStart->setEnabled(InCall() && !IsPlaybackSession() && IsMemberAccount());
}

HRESULT DialogRecord::LoadRecentNumbers(QStringList* list) const
{
    if (!list)
        return E_POINTER;
    list->clear();
    if (!StoreOpen())
        return E_FAIL;
    *list = settingsGetValue(QLatin1String(kRecentKey), QStringList(), false).toStringList();
    return S_OK;
}

HRESULT DialogRecord::AddRecentNumber(const QString& number)
{
    QStringList list;
    const HRESULT read = LoadRecentNumbers(&list);
    if (Failed(read))
        return read;
    if (number == QLatin1String("clear"))
        list.clear();
    else if (list.contains(number, Qt::CaseInsensitive))
        return S_FALSE;
    else
        list.prepend(number);
    return settingsSetValue(QLatin1String(kRecentKey), list);
}

void DialogRecord::OpenCompleter(int mode)
{
    if (!m_completer)
        return;
    m_completer->setCompletionMode(QCompleter::CompletionMode(mode));
    m_completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    m_completer->complete(QRect());
}

void DialogRecord::SlotDownArrow()
{
    OpenCompleter(QCompleter::UnfilteredPopupCompletion);
}

void DialogRecord::SlotFilterAutoCompletion()
{
    OpenCompleter(QCompleter::PopupCompletion);
}

HRESULT DialogRecord::SetRecordStatus(const QString& text)
{
    if (text == m_recordStatus)
        return S_FALSE;
    m_recordStatus = text;
    m_form->lblRecord->setText(m_recordStatus);
    m_form->lblPlay->setText(m_playStatus);
    return S_OK;
}

HRESULT DialogRecord::SetPlayStatus(const QString& text)
{
    if (text == m_playStatus)
        return S_FALSE;
    m_playStatus = text;
    m_form->lblRecord->setText(m_recordStatus);
    m_form->lblPlay->setText(m_playStatus);
    return S_OK;
}

// The recorder's controls live in the QML views: this window never stays on screen.
void DialogRecord::showEvent(QShowEvent* event)
{
    event->ignore();
    setVisible(false);
}

void DialogRecord::ShowDialog(QWidget* parent)
{
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setVisible(true);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void DialogRecord::closeEvent(QCloseEvent* event)
{
    SaveGeometryAndHide(true);
    QDialog::closeEvent(event);
}

HRESULT DialogRecord::SaveGeometryAndHide(bool force)
{
    if (!isVisible()) {
        if (force)
            hide();
        return S_FALSE;
    }
    const bool stored = StoreOpen() && Succeeded(settingsSetValue(QLatin1String(kGeometryKey), saveGeometry()));
    hide();
    return stored ? S_OK : S_FALSE;
}

HRESULT DialogRecord::RestoreGeometry(bool force)
{
    const bool explicitlyHidden = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    if ((!force && !explicitlyHidden) || !StoreOpen())
        return S_FALSE;
    const QByteArray geometry = settingsGetValue(QLatin1String(kGeometryKey), QByteArray(), false).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        return S_FALSE;
    return S_OK;
}

void DialogRecord::SlotMore()
{
    RecordedTableView* table = m_form->tblRecorded;
    if (m_expanded) {
        m_tableSize = table->size();
        m_dialogRect = geometry();
        m_tableMinimum = table->minimumSize();
        m_tableMaximum = table->maximumSize();
        table->setMinimumSize(0, 0);
        table->hide();
        m_form->btnRefresh->setEnabled(false);
        SetRecordingIcon(m_form->btnMore, QStringLiteral(":/Images/Resources/navigate_down2.png"));
        // The layout has to give the table's room back before the window can shrink.
        QTimer::singleShot(kShrinkDelayMs, this, &DialogRecord::SlotShrink);
    } else {
        table->setMaximumSize(m_tableMaximum);
        table->setMinimumSize(m_tableMinimum);
        table->resize(m_tableSize);
        resize(m_dialogRect.size());
        table->show();
        m_form->btnRefresh->setEnabled(true);
        SetRecordingIcon(m_form->btnMore, QStringLiteral(":/Images/Resources/navigate_up2.png"));
    }
    m_expanded = !m_expanded;
}

void DialogRecord::SlotShrink()
{
    resize(width(), minimumHeight());
}
