#pragma once

#include "sessions/recordinglistdock.h"

// "How-to Videos": the service's how-to videos, asked for whenever a valid account arrives. The
// Date Created column is hidden.
class VideoDockWidget : public RecordingListDock
{
    Q_OBJECT

public:
    static constexpr const char* kName = "videos";

    explicit VideoDockWidget(QWidget* parent = nullptr);

public slots:
    void SlotXpsGetVideos(bool success, const CRecordedSessionVector& list);

protected:
    QString AccountSetupPrompt() const override;
    QString DeleteQuestion(const QString& label) const override;
    void TableAttached(RecordedTableView* table) override;
    void AccountValidated() override;
};
