#pragma once

#include "server/crecordedsession.h"

#include "core/result.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DialogRecordInfoClass;
}

// "Recording Info": the user edits a recording's name and description and, where the caller offers
// it, whether the recorder hides while a recording runs. The recorder keeps one for its whole life,
// loads a recording, runs it modally and reads the edit back when it was accepted (Save). Sends
// nothing; only the hide choice is stored, in "pref_hide_start_record".
class DialogRecordInfo : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* kHideKey = "pref_hide_start_record";

    explicit DialogRecordInfo(QWidget* parent = nullptr);
    ~DialogRecordInfo() override;

    KX::HRESULT SetRecording(bool showHideOption, const CRecordedSession& recording);
    KX::HRESULT GetRecording(bool* hideWhileRecording, CRecordedSession* recording) const;
    void Retranslate();

    Ui::DialogRecordInfoClass* Form() const { return m_form.get(); }

private slots:
    void SlotBtnSave();
    void SlotBtnCancel();

private:
    std::unique_ptr<Ui::DialogRecordInfoClass> m_form;
    bool m_showHideOption = false;
    bool m_hideWhileRecording = true;
    CRecordedSession m_recording;
};
