#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

class QWidget;

namespace KX {

class Document;
class SlideMessageSink;
class SlideTextEditor;

// The signed-in account as the whiteboard window keeps it: linked-image downloads answer a login
// request with it only for the service's own web server.
struct AccountLogin
{
    QString email;
    QString password;
    // The host of the service's web server that the account belongs to.
    QString webServerHost;
};

// What a normal slide's editing needs of the whiteboard window beyond WhiteboardHost: the local
// pointer, the drawing controls the keys reach, the dialogs and the text editor. The window (a
// layer up) implements it and hands it out through WhiteboardHost::documentHost().
class DocumentHost
{
public:
    virtual ~DocumentHost() = default;

    // The local pointer and the live broadcasts.
    virtual bool pointersLocked() const = 0;
    virtual bool guestPointersAllowed() const = 0;
    // The local user's name for pointers, "Guest" when it is empty.
    virtual QString pointerDisplayName() const = 0;
    virtual QString localPointerId() const = 0;
    virtual int localPointerNumber() const = 0;
    virtual void setPointerMode(int mode) = 0;
    virtual void updatePointer(int workbookId, int slideId, int number, const QPointF& position, const QString& name,
                               bool local, const QString& pointerId, bool flag) = 0;
    // The session's sink while it is connected, else the window's fallback sink; null for neither.
    virtual SlideMessageSink* activeSink() = 0;

    // Drawing controls reached from the keyboard.
    virtual void selectShape(bool on) = 0;
    virtual void showColorKeyHints(bool firstRow) = 0;
    virtual void selectGridColorAsPrimary(int digit, int row) = 0;
    virtual void selectGridColorAsSecondary(int digit, int row) = 0;
    virtual void adjustLineWidth(int delta) = 0;
    virtual void setKeyModifierFlag(bool on) = 0;

    // Runs the hyperlink dialog modally; true when it was accepted, with its two fields.
    virtual bool runHyperlinkDialog(QString* displayText, QString* url) = 0;

    // Pictures and text.
    // The parent of the slide's dialogs and of its text editor.
    virtual QWidget* hostWidget() = 0;
    virtual bool isUploadingWorkbook() const = 0;
    virtual AccountLogin accountLogin() const = 0;
    // A new text editor for `slide`, parented to the host widget; the slide owns it.
    virtual SlideTextEditor* createTextEditor(Document* slide) = 0;
    virtual void setTextToolsEnabled(bool on) = 0;
    virtual void applyTextDefaults(const QFont& font) = 0;
    // Brings the window the whiteboard was connected to (connectToHost) to the front, if any.
    virtual void activateHost() = 0;
};

} // namespace KX
