#pragma once

#include "wbtestsupport.h"

#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/documenthost.h"
#include "whiteboard/document/documentview.h"
#include "whiteboard/document/slidemessagesink.h"
#include "whiteboard/document/slidetexteditor.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/text.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace KxTest {

// Keeps every message a slide writes as one line of text.
class RecordingSink : public KX::SlideMessageSink
{
public:
    QStringList lines;
    QList<QVariantMap> maps;

    bool sendCommand(int wb, int slide, int item, int pos, const QVariantMap& map) override
    {
        lines << QStringLiteral("command %1 %2 %3 %4 %5").arg(wb).arg(slide).arg(item).arg(pos).arg(map.value("commandId").toInt());
        maps << map;
        return true;
    }
    bool sendImageLink(int wb, int slide, int image, bool linked) override
    {
        lines << QStringLiteral("link %1 %2 %3 %4").arg(wb).arg(slide).arg(image).arg(linked);
        maps << QVariantMap();
        return true;
    }
    bool sendUndoIndex(int wb, int slide, int index, bool clear) override
    {
        lines << QStringLiteral("undo %1 %2 %3 %4").arg(wb).arg(slide).arg(index).arg(clear);
        maps << QVariantMap();
        return true;
    }
    bool sendParticipantMap(int wb, int slide, int number, bool visible, const QVariantMap& map) override
    {
        lines << QStringLiteral("pointer %1 %2 %3 %4").arg(wb).arg(slide).arg(number).arg(visible);
        maps << map;
        return true;
    }
    bool sendPointerMap(int wb, int slide, int number, bool visible, const QVariantMap& map) override
    {
        lines << QStringLiteral("text %1 %2 %3 %4").arg(wb).arg(slide).arg(number).arg(visible);
        maps << map;
        return true;
    }
};

// The text editor dialog as the slide sees it: a plain text box whose dirty flag follows typing
// and resizing while shown.
class RecordingEditor : public QDialog, public KX::SlideTextEditor
{
public:
    explicit RecordingEditor(QWidget* parent) : QDialog(parent), box(new QTextEdit(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(box);
        // Any geometry the slide gives it, however small.
        box->setMinimumSize(1, 1);
        setMinimumSize(1, 1);
        QObject::connect(box, &QTextEdit::textChanged, this, [this] { dirty = true; });
    }

    QTextEdit* box;
    bool isNew = false, dirty = false;
    KX::Text* item = nullptr;
    int tabStop = 0;
    QString opened;
    double openedWidth = -1;
    QColor color;

    QDialog* dialog() override { return this; }
    void setNewText(bool on) override { isNew = on; }
    bool isNewText() const override { return isNew; }
    void setTextItem(KX::Text* text) override { item = text; }
    KX::Text* textItem() const override { return item; }
    void applyTabSpacing(const QFont&) override { tabStop = 8; }
    void setTabStopWidth(int width) override { tabStop = width; }
    int tabStopWidth() const override { return tabStop; }
    void editText(const QString& html, bool newText, const QFont&, Qt::Alignment) override
    {
        isNew = newText;
        box->setHtml(html);
        opened = box->toHtml();
        openedWidth = item ? item->textWidth() : -1;
        dirty = false;
        show();
    }
    void setTextColor(const QColor& c, bool) override { color = c; }
    QString html() const override { return box->toHtml(); }
    QString plainText() const override { return box->toPlainText(); }
    QFont currentFont() const override { return box->currentFont(); }
    int textAreaWidth() const override { return width(); }
    bool isDirty() const override { return dirty; }
    QString openedHtml() const override { return opened; }
    double openedTextWidth() const override { return openedWidth; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        if (isVisible())
            dirty = true;
        QDialog::resizeEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        dirty = false;
        QDialog::hideEvent(event);
    }
};

// The window's side of editing a slide: answers with plain fields and records each call as text.
class RecordingDocumentHost : public KX::DocumentHost
{
public:
    QStringList calls;
    bool locked = false, guestPointers = false, uploading = false;
    QString name = QStringLiteral("Ann"), pointerId = QStringLiteral("7");
    int pointerNumber = 7;
    KX::SlideMessageSink* sink = nullptr;
    bool dialogAccepted = true;
    QString dialogText, dialogUrl;
    KX::AccountLogin login;
    QWidget* parentWidget = nullptr;
    RecordingEditor* editor = nullptr;

    bool pointersLocked() const override { return locked; }
    bool guestPointersAllowed() const override { return guestPointers; }
    QString pointerDisplayName() const override { return name; }
    QString localPointerId() const override { return pointerId; }
    int localPointerNumber() const override { return pointerNumber; }
    void setPointerMode(int mode) override { calls << QStringLiteral("pointerMode %1").arg(mode); }
    void updatePointer(int wb, int slide, int number, const QPointF& p, const QString&, bool, const QString&, bool) override
    {
        calls << QStringLiteral("updatePointer %1 %2 %3 %4,%5").arg(wb).arg(slide).arg(number).arg(p.x()).arg(p.y());
    }
    KX::SlideMessageSink* activeSink() override { return sink; }
    void selectShape(bool on) override { calls << QStringLiteral("selectShape %1").arg(on); }
    void showColorKeyHints(bool first) override { calls << QStringLiteral("hints %1").arg(first); }
    void selectGridColorAsPrimary(int d, int row) override { calls << QStringLiteral("primary %1 %2").arg(d).arg(row); }
    void selectGridColorAsSecondary(int d, int row) override { calls << QStringLiteral("secondary %1 %2").arg(d).arg(row); }
    void adjustLineWidth(int delta) override { calls << QStringLiteral("lineWidth %1").arg(delta); }
    void setKeyModifierFlag(bool on) override { calls << QStringLiteral("modifierFlag %1").arg(on); }
    bool runHyperlinkDialog(QString* text, QString* url) override
    {
        calls << QStringLiteral("hyperlinkDialog");
        *text = dialogText;
        *url = dialogUrl;
        return dialogAccepted;
    }
    QWidget* hostWidget() override { return parentWidget; }
    bool isUploadingWorkbook() const override { return uploading; }
    KX::AccountLogin accountLogin() const override { return login; }
    KX::SlideTextEditor* createTextEditor(KX::Document*) override
    {
        editor = new RecordingEditor(parentWidget);
        return editor;
    }
    void setTextToolsEnabled(bool on) override { calls << QStringLiteral("textTools %1").arg(on); }
    void applyTextDefaults(const QFont&) override { calls << QStringLiteral("textDefaults"); }
    void activateHost() override { calls << QStringLiteral("activateHost"); }

    // The calls of one kind, in order.
    QStringList only(const QString& prefix) const { return calls.filter(QRegularExpression(QLatin1Char('^') + prefix)); }
};

// A slide being edited in its view, shown on the X server, with the window's two hosts recording.
struct EditingBoard
{
    RecordingHost host;
    RecordingDocumentHost editing;
    RecordingSink sink;
    FakeWorkbook workbook;
    std::unique_ptr<KX::Document> doc;
    std::unique_ptr<KX::DocumentView> view;

    explicit EditingBoard(const QSize& size = QSize(400, 300))
    {
        host.editing = &editing;
        editing.sink = &sink;
        doc.reset(new KX::Document(&host, &workbook, 1));
        doc->setSceneRect(0, 0, size.width(), size.height());
        view.reset(new KX::DocumentView(&host, &workbook, doc.get(), QStringLiteral("Slide 1")));
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(size);
        view->show();
    }
    ~EditingBoard()
    {
        view.reset();
        doc.reset();
    }

    void tool(int tool, int style = -1)
    {
        doc->slotCurrentToolChanged(KX::Item::EItem(tool), KX::Item::EItemStyle(style));
    }

    // Mouse events reach the viewport as the window system delivers them.
    void mouse(QEvent::Type type, QPointF scenePos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* port = view->viewport();
        const QPointF local = view->mapFromScene(scenePos);
        QMouseEvent event(type, local, local, port->mapToGlobal(local.toPoint()), button, buttons, modifiers);
        QApplication::sendEvent(port, &event);
    }
    void press(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, p, b, b, m);
    }
    void moveTo(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButtons held = Qt::LeftButton)
    {
        mouse(QEvent::MouseMove, p, Qt::NoButton, held, m);
    }
    void release(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier, Qt::MouseButton b = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
    }
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        press(from, m);
        moveTo((from + to) / 2, m);
        moveTo(to, m);
        release(to, m);
    }
    // A click as the polygon tool sees it: the mouse comes to the point, then presses and lets go.
    void click(QPointF p, Qt::MouseButton b = Qt::LeftButton)
    {
        moveTo(p, Qt::NoModifier, Qt::NoButton);
        press(p, Qt::NoModifier, b);
        release(p, Qt::NoModifier, b);
    }
    void doubleClick(QPointF p)
    {
        click(p);
        mouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        release(p);
    }
    void key(int key, Qt::KeyboardModifiers m = Qt::NoModifier, bool autoRepeat = false, const QString& text = QString())
    {
        QKeyEvent down(QEvent::KeyPress, key, m, text, autoRepeat);
        QApplication::sendEvent(view.get(), &down);
    }
    void keyUp(int key, Qt::KeyboardModifiers m = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent up(QEvent::KeyRelease, key, m, QString(), autoRepeat);
        QApplication::sendEvent(view.get(), &up);
    }

    KX::UndoStack* stack() const { return doc->getUndoStack(); }
    const KX::AbstractCommand* command(int index) const
    {
        return dynamic_cast<const KX::AbstractCommand*>(stack()->command(index));
    }
    // The slide's shapes, rubber items and handles left out.
    QList<KX::Item*> shapes() const
    {
        QList<KX::Item*> out;
        for (QGraphicsItem* graphics : doc->items(Qt::AscendingOrder))
            if (KX::Item* item = doc->toItem(graphics))
                out << item;
        return out;
    }
};

inline void saveScreenshot(QWidget* widget, const QString& name)
{
    const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QVERIFY(widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name));
}

} // namespace KxTest
