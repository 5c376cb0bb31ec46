#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace KX {

class Document;
class WhiteboardHost;
class Workbook;

// What workbooks, their image caches and the workbook bar need of the whiteboard window. The window
// (a layer up) implements it; tests implement it with a recorder.
class WorkbookHost
{
public:
    virtual ~WorkbookHost() = default;

    // What the slides of a workbook need of the window.
    virtual WhiteboardHost* slideHost() = 0;
    // The parent of the workbooks' questions; may be null.
    virtual QWidget* dialogParent() = 0;

    // Senders: peers learn of a removed slide (-1: the whole workbook), an image's bytes and links.
    virtual void sendRemove(int workbookId, int slideId) = 0;
    // True when the kind-5 message went out; the image then counts as sent.
    virtual bool sendImageData(int workbookId, int imageId, const QString& format, const QByteArray& data) = 0;
    virtual void sendImageLink(int workbookId, int slideId, int imageId, bool linked) = 0;

    // Copies a slide with its whole history into the same workbook, under a derived name.
    virtual void duplicateSlide(int workbookId, int slideId) = 0;
    // A whiteboard slide's tab became the current one.
    virtual void tabChanged(Workbook* workbook, Document* document) = 0;
    // Rewrites the current workbook's tab title from its name and modified mark.
    virtual void setWorkbookName() = 0;
    // The current workbook tab's title, with the modified mark when it has one.
    virtual QString currentWorkbookName() const = 0;

    // What the workbook bar needs besides.
    // Saves that workbook as a normal save; false when it failed or was cancelled.
    virtual bool saveDocument(int workbookId) = 0;
    virtual void setWorkbookActionsEnabled(bool enabled) = 0;
    // After a workbook closed: the presenter announces the new current slide with its pictures;
    // anyone else tells which slide is shown.
    virtual void uploadSlideImages(Workbook* workbook, Document* slide) = 0;
    virtual void sendCurrentSlide(int workbookId, int slideId) = 0;
    // The folder autosave copies live in ("pz5/Autosave" under the documents folder).
    virtual QString autosaveFolder() const = 0;
    // The autosave copy of that workbook (the file its autosave writes and a discard puts aside).
    virtual QString autosavePath(Workbook* workbook) const;
};

} // namespace KX
