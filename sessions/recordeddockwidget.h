#pragma once

#include "sessions/recordinglistdock.h"

// "My Recordings": the user's own recordings, filled by every recordings list reply.
class RecordedDockWidget : public RecordingListDock
{
    Q_OBJECT

public:
    static constexpr const char* kName = "recorded";

    explicit RecordedDockWidget(QWidget* parent = nullptr);

public slots:
    void SlotXpsGetRecordings(bool success, const CRecordedSessionVector& list);

protected:
    QString AccountSetupPrompt() const override;
    QString DeleteQuestion(const QString& label) const override;
};
