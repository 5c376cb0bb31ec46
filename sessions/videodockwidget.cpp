/*
 * Fills a recording list with videos: a validated account sends the request, and the server's
 * signal brings the answer back through the event loop for the base class to take over.
 */
#include "sessions/videodockwidget.h"

#include "sessions/recordedtableview.h"

#include "server/xps.h"

VideoDockWidget::VideoDockWidget(QWidget* parent)
    : RecordingListDock(parent, QLatin1String(kName))
{
    // Without a server object nothing is connected here, and AccountValidated sends no request
    // either.
    if (Server())
        connect(Server(), &Xps::SignalXpsGetVideos, this, &VideoDockWidget::SlotXpsGetVideos, Qt::QueuedConnection);
}

void VideoDockWidget::SlotXpsGetVideos(bool success, const CRecordedSessionVector& list)
{
    ListReplied(success, list);
}

QString VideoDockWidget::AccountSetupPrompt() const
{
    return tr("Please finish Account Setup to see How-to Videos.");
}

QString VideoDockWidget::DeleteQuestion(const QString& label) const
{
    return tr("Are you sure you want to delete recording %1?").arg(label);
}

void VideoDockWidget::TableAttached(RecordedTableView* table)
{
    table->setColumnHidden(RecordedTableView::ColumnCreated, true);
}

void VideoDockWidget::AccountValidated()
{
    if (Server())
        Server()->GetVideos(nullptr);
}
