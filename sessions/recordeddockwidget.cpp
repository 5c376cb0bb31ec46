#include "sessions/recordeddockwidget.h"

#include "server/xps.h"

RecordedDockWidget::RecordedDockWidget(QWidget* parent)
    : RecordingListDock(parent, QLatin1String(kName))
{
    if (Server())
        connect(Server(), &Xps::SignalXpsGetRecordings, this, &RecordedDockWidget::SlotXpsGetRecordings,
                Qt::QueuedConnection);
}

void RecordedDockWidget::SlotXpsGetRecordings(bool success, const CRecordedSessionVector& list)
{
    ListReplied(success, list);
}

QString RecordedDockWidget::AccountSetupPrompt() const
{
    return tr("Please finish Account Setup to see your Recordings.");
}

QString RecordedDockWidget::DeleteQuestion(const QString& label) const
{
    return tr("Are you sure you want to delete recording %1?").arg(label);
}
