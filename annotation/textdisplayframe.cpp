/*
 * Shows one text of a canvas as a ready-made picture and turns mouse input on it into moves, a
 * context menu and edit requests. renderText copies the document, draws it into a pixmap and makes
 * the frame a child of the canvas; makeMovable then switches the mouse handling on and makeFixed
 * switches it off. paintEvent copies the pixmap to the screen, so a changed text needs another
 * renderText. Editing and deleting are handed to the TextInput that owns the frame.
 */
#include "annotation/textdisplayframe.h"

#include "annotation/cannotationengine.h"
#include "annotation/textinput.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace {
constexpr int kRotationStepDegrees = 45;
// Left-aligned text gets a little room beyond its ideal width, so its last glyph isn't cut.
constexpr int kTextSlackPx = 5;
} // namespace

TextDisplayFrame::TextDisplayFrame(CAnnotationEngine* host, AnnotationToolbar*, const QPoint& position,
                                   TextInput* owner)
    : QWidget(nullptr)
    , m_host(host)
    , m_menu(new QMenu(this))
    , m_owner(owner)
    , m_position(position)
{
    m_menu->setObjectName(QStringLiteral("TextEditPopUp"));
    m_menu->setTitle(tr("Text Edit"));
    QAction* edit = m_menu->addAction(tr("Edit"));
    edit->setObjectName(QStringLiteral("actionEdit"));
    QFont bold = edit->font();
    bold.setWeight(QFont::Bold);
    edit->setFont(bold);
    QAction* remove = m_menu->addAction(tr("Delete"));
    remove->setObjectName(QStringLiteral("actionDelete"));
    connect(edit, &QAction::triggered, this, &TextDisplayFrame::SlotGetEditor);
    connect(remove, &QAction::triggered, this, &TextDisplayFrame::SlotDeleteFrame);
}

TextDisplayFrame::~TextDisplayFrame() = default;

// Leaves the frame fixed, and hidden if its parent changed, so the caller goes on with makeMovable
// and show.
void TextDisplayFrame::renderText(const QTextDocument* document)
{
    // clone() runs before reset() frees the old copy, so even the frame's own text may be passed
    // in.
    m_text.reset(document->clone());
    const Qt::Alignment aligned = m_owner ? m_owner->editor()->alignment() : Qt::AlignLeft;
    QSize size;
    // Centred and right-aligned lines are laid out against the full layout width, so the picture
    // needs all of it. Other text is cut to its ideal width: 87.6 becomes 87 + 5 = 92 pixels.
    if (aligned & (Qt::AlignHCenter | Qt::AlignRight)) {
        const QSizeF layout = m_text->size();
        size = QSize(qRound(layout.width()), qRound(layout.height()));
    } else {
        size = QSize(int(m_text->idealWidth()) + kTextSlackPx, qRound(m_text->size().height()));
    }
    // Without this, a later makeMovable would return early on a frame that is already movable, and
    // a position set in between would not be applied.
    makeFixed();
    // setParent hides the widget and moves it to (0, 0) of the new parent, so setGeometry has to
    // come later.
    if (m_owner && parentWidget() != m_owner->canvas())
        setParent(m_owner->canvas());
    setAutoFillBackground(false);
    m_picture = std::make_unique<QPixmap>(size);
    m_picture->fill(Qt::transparent);
    QPainter painter(m_picture.get());
    painter.setFont(m_text->defaultFont());
    m_text->drawContents(&painter);
    painter.end();
    setGeometry(QRect(m_position, size));
    m_angle = 0;
}

void TextDisplayFrame::makeMovable()
{
    if (m_movable)
        return;
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setCursor(Qt::OpenHandCursor);
    setMouseTracking(true);
    installEventFilter(this);
    move(m_position);
    m_movable = true;
    if (m_host)
        m_host->includeWindowInCapture(window()->internalWinId(), true);
}

void TextDisplayFrame::makeFixed()
{
    if (!m_movable)
        return;
    unsetCursor();
    removeEventFilter(this);
    // A fixed frame lets clicks through to the canvas beneath, so drawing goes on over it.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_movable = false;
}

void TextDisplayFrame::SlotGetEditor()
{
    // Hiding keeps the position and size, which showTextEditor reads to place the editor over the
    // text.
    hide();
    if (m_owner)
        m_owner->showTextEditor(this);
}

void TextDisplayFrame::SlotDeleteFrame()
{
    close();
    if (m_owner)
        m_owner->deleteFrame(m_frameNumber);
}

// The angle adds up from call to call until renderText sets it back to 0.
void TextDisplayFrame::SlotAddTextAngle()
{
    m_angle += kRotationStepDegrees;
    update();
}

// The frame filters its own events: true ends the handling here, false passes the event on to
// QWidget.
bool TextDisplayFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            setCursor(Qt::ClosedHandCursor);
            // The offset holds for the whole drag. A press at global (500, 300) on a frame at
            // (100, 50) gives (400, 250); moving the mouse to (510, 320) then puts the frame at
            // (110, 70).
            m_dragOffset = mouse->globalPos() - pos();
        } else if (mouse->button() == Qt::RightButton) {
            // The menu's window exists from here on; the host may share it while it is open.
            if (m_host)
                m_host->includeWindowInCapture(m_menu->winId(), true);
            m_menu->popup(mouse->globalPos());
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            setCursor(Qt::OpenHandCursor);
            // Kept for the next renderText, which places the frame at m_position.
            m_position = pos();
        }
        return true;
    case QEvent::MouseButtonDblClick:
        SlotGetEditor();
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton)
            move(mouse->globalPos() - m_dragOffset);
        return true;
    }
    default:
        return false;
    }
}

void TextDisplayFrame::paintEvent(QPaintEvent*)
{
    if (!m_picture)
        return;
    QPainter painter(this);
    painter.rotate(m_angle);
    painter.drawPixmap(0, 0, *m_picture);
}
