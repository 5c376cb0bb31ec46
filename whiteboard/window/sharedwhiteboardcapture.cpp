// Screen capture into the whiteboard: the capture frame, and where its picture goes (the current
// slide and the clipboard, the capture workbook, or a new slide's background); and a snapshot of
// the current slide as a new slide's background.
#include "whiteboard/window/sharedwhiteboard.h"

#include "whiteboard/document/document.h"
#include "whiteboard/panels/panelquestions.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/window/screencapturewidget.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSettings>

namespace KX {

namespace {

const QString kBlankHelpKey = QStringLiteral("custom_wbBlankCaptureHelpUrl");
const QString kDefaultBlankHelp = QStringLiteral("https://support.panoptix.example/whiteboard/blank-screen-capture");

} // namespace

ScreenCaptureWidget* SharedWhiteBoard::GetScreenCaptureWidget()
{
    if (!m_captureWidget) {
        m_captureWidget = std::make_shared<ScreenCaptureWidget>(this, QRect(geometry().topLeft(), QSize()));
        ScreenCaptureWidget* frame = m_captureWidget.get();
        connect(frame, &ScreenCaptureWidget::closing, this, &SharedWhiteBoard::screenCaptureWidgetClosing);
        connect(frame, &ScreenCaptureWidget::SignalSaveInNewWorkbook, this,
                &SharedWhiteBoard::SlotScreenCaptureWidgetSaveInNewWorkbook);
        connect(frame, &ScreenCaptureWidget::SignalSaveAsBackground, this,
                &SharedWhiteBoard::SlotScreenCaptureWidgetSaveAsBackground);
        connect(frame, &ScreenCaptureWidget::SignalRestoreWindows, this, &SharedWhiteBoard::SignalShowEvent);
    }
    return m_captureWidget.get();
}

void SharedWhiteBoard::captureScreen()
{
    if (!currentDocument())
        return;
    emit SignalCapturing();
    emit SignalHideParentWindows();
    ScreenCaptureWidget* frame = GetScreenCaptureWidget();
    frame->show();
    frame->raise();
    frame->activateWindow();
}

// The first picture that is not null is looked at once per window: an all-black grab usually means
// the desktop refused the capture.
void SharedWhiteBoard::checkBlankCapture(const QPixmap& picture)
{
    if (m_blankChecked || picture.isNull())
        return;
    m_blankChecked = true;
    if (!isBlackImage(picture))
        return;
    const auto answer = PanelQuestions::ask(
        QMessageBox::Question, tr("Blank Image"),
        tr("The image you captured is blank (all black).\nIf you believe this to be a problem, would you like to "
           "visit a webpage to help diagnose the issue?"),
        QMessageBox::Yes | QMessageBox::No, m_hostWidget, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        const QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"),
                              QStringLiteral("Panoptix"));
        openUrlForEveryone(store.value(kBlankHelpKey, kDefaultBlankHelp).toString(), false);
    }
}

// A cancelled or failed capture changes nothing; the application's windows come back in every case.
void SharedWhiteBoard::screenCaptureWidgetClosing()
{
    Document* slide = currentDocument();
    const QPixmap picture = m_captureWidget ? m_captureWidget->pixmap() : QPixmap();
    if (slide && !picture.isNull()) {
        checkBlankCapture(picture);
        slide->clearSelection();
        slide->addImage(picture, true, QString(), QPointF(0, 0));
        auto* data = new QMimeData;
        data->setImageData(picture.toImage());
        QApplication::clipboard()->setMimeData(data);
        if (auto* book = qobject_cast<Workbook*>(workbook(slide->workbookId())))
            book->setModified(true);
    }
    emit SignalShowEvent();
}

void SharedWhiteBoard::SlotScreenCaptureWidgetSaveInNewWorkbook()
{
    const QPixmap picture = m_captureWidget ? m_captureWidget->pixmap() : QPixmap();
    if (picture.isNull()) {
        emit SignalShowEvent();
        return;
    }
    bool fresh = false;
    if (m_captureWorkbookId == -1 || !workbook(m_captureWorkbookId)) {
        m_captureWorkbookId = newWorkbook(true, -1, QStringLiteral("workbook"), true, true, true);
        fresh = true;
    }
    Workbook* book = workbook(m_captureWorkbookId);
    Document* target = book ? book->currentScene() : nullptr;
    if (target && !(fresh && target->slideId == 0))
        target = qobject_cast<Document*>(addSlide(true, m_captureWorkbookId, -1, Workbook::WhiteboardSlide));
    if (target) {
        book->setModified(true);
        checkBlankCapture(picture);
        target->clearSelection();
        target->addImage(picture, true, QString(), QPointF(0, 0));
    }
    emit SignalShowEvent();
}

void SharedWhiteBoard::SlotScreenCaptureWidgetSaveAsBackground()
{
    const QPixmap picture = m_captureWidget ? m_captureWidget->pixmap() : QPixmap();
    if (!picture.isNull()) {
        newDocument();
        checkBlankCapture(picture);
        if (Document* slide = currentDocument()) {
            slide->applyBackgroundImage(picture, QString());
            if (Workbook* book = m_workbookBar->currentWorkbook())
                book->setModified(true);
        }
    }
    emit SignalShowEvent();
}

void SharedWhiteBoard::slotNewSnapshotFromSlide()
{
    Document* slide = currentDocument();
    if (!slide)
        return;
    m_snapshot = true;
    slide->clearSelection();
    slide->hideItemHandles();
    slide->update();
    const QPixmap picture = slide->renderToPixmap();
    m_snapshot = false;
    slide->update();
    newDocument();
    if (Document* fresh = currentDocument(); fresh && fresh != slide)
        fresh->applyBackgroundImage(picture, QString());
}

} // namespace KX
