// The text editor dialog: its form, opening an edit, placement with its toolbar, and ending.
#include "whiteboard/panels/textedit.h"

#include "core/desktop/pictures.h"

#include "whiteboard/document/document.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/texteditcontent.h"
#include "whiteboard/panels/textminitoolbar.h"

#include "core/services/settingsstore.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>

namespace KX {

// setDirty compares the editor's text with this and sends no live update while they are equal.
const char TextEdit::kPlaceholderText[] = "Enter Text";

namespace {
// Tool windows without the default title bar hints, which Qt does not embed in a graphics scene
// along with a parent.
const Qt::WindowFlags kToolWindowFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::BypassGraphicsProxyWidget;
} // namespace

TextEdit::TextEdit(QWidget* parent, Document* slide, const QString& html)
    : QDialog(parent)
    , m_slide(slide)
{
    // Comes first: the grid the editor is added to and the two buttons connected below are made
    // here.
    buildForm();
    m_toolbar = new TextMiniToolbar(this);
    // Both float free of any window, without title buttons, and stay up while the application is
    // inactive.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_toolbar)}) {
        // Without a parent both are top-level windows. setParent resets the window flags, so the
        // flags have to be set after it. The toolbar is thereby no longer owned by the dialog.
        w->setParent(nullptr);
        w->setWindowFlags(kToolWindowFlags);
        w->setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    }
    m_editor = new TextEditContent(this);
    // The cast holds because buildForm installs a grid. The editor takes row 0, above the button
    // frame in row 1.
    static_cast<QGridLayout*>(layout())->addWidget(m_editor, 0, 0);
    // Focus given to the dialog goes on to the text.
    setFocusProxy(m_editor);

    connect(m_cancelButton, &QPushButton::clicked, this, &TextEdit::reject);
    connect(m_acceptButton, &QPushButton::clicked, this, &TextEdit::accept);
    connect(m_toolbar, &TextMiniToolbar::boldChanged, this, &TextEdit::textBold);
    connect(m_toolbar, &TextMiniToolbar::italicChanged, this, &TextEdit::textItalic);
    connect(m_toolbar, &TextMiniToolbar::strikeoutChanged, this, &TextEdit::textStrikeout);
    connect(m_toolbar, &TextMiniToolbar::superscriptChanged, this, &TextEdit::textSuperscript);
    connect(m_toolbar, &TextMiniToolbar::subscriptChanged, this, &TextEdit::textSubscript);
    connect(m_toolbar, &TextMiniToolbar::underlineChanged, this, &TextEdit::textUnderline);
    connect(m_toolbar, &TextMiniToolbar::highlighterChanged, this, &TextEdit::textHighlight);
    connect(m_toolbar, &TextMiniToolbar::fontFamilyChanged, this, &TextEdit::textFamily);
    connect(m_toolbar, &TextMiniToolbar::fontSizeComboboxChanged, this, &TextEdit::textSize);
    connect(m_toolbar, QOverload<Qt::Alignment>::of(&TextMiniToolbar::alignmentChanged), this, &TextEdit::textAlign);
    connect(m_toolbar, &TextMiniToolbar::foregroundColorChanged, this, &TextEdit::textColor);
    connect(m_toolbar, &TextMiniToolbar::backgroundColorChanged, this, &TextEdit::highlighterColorChanged);
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &TextEdit::currentCharFormatChanged);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &TextEdit::cursorPositionChanged);
    connect(m_editor, &TextEditContent::accepted, this, &TextEdit::accept);
    // A mere change of selection marks the edit dirty as well, just as a change of text does.
    connect(m_editor, &QTextEdit::selectionChanged, this, &TextEdit::setDirty);
    connect(m_editor, &QTextEdit::textChanged, this, &TextEdit::setDirty);
    m_editor->loadHtml(html);
    m_editor->selectAll();
    // From here on, changes of text or selection get past the check in setDirty.
    m_loading = false;

    // The three shortcuts act while the editor's own window is the active one.
    m_boldShortcut = new QShortcut(QKeySequence::Bold, this, nullptr, nullptr, Qt::WindowShortcut);
    m_italicShortcut = new QShortcut(QKeySequence::Italic, this, nullptr, nullptr, Qt::WindowShortcut);
    m_underlineShortcut = new QShortcut(QKeySequence::Underline, this, nullptr, nullptr, Qt::WindowShortcut);
    connect(m_boldShortcut, &QShortcut::activated, this, &TextEdit::boldShortCut);
    connect(m_italicShortcut, &QShortcut::activated, this, &TextEdit::italicShortCut);
    connect(m_underlineShortcut, &QShortcut::activated, this, &TextEdit::underlineShortCut);

    backgroundColorChanged(m_highlightColor);
    connect(m_editor, &TextEditContent::highlighting, this, &TextEdit::textHighlight);
    connect(m_editor, &TextEditContent::SignalInsertFromMimeData, this, &TextEdit::SlotInsertFromMimeData);
}

// The toolbar has no parent that would delete it.
TextEdit::~TextEdit() { delete m_toolbar; }

void TextEdit::buildForm()
{
    setObjectName(QStringLiteral("TextEdit"));
    resize(kInitialSize);
    // Not modal, so the toolbar, a separate window, and the slide can still be used while the
    // editor is open.
    setWindowModality(Qt::NonModal);
    setModal(false);
    setAcceptDrops(false);
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    setAutoFillBackground(true);
    setSizeGripEnabled(true);
    setWindowTitle(tr("Text Editor"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, kRightMargin, kBottomMargin);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFixedSize(kButtonFrameSize);
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(m_frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, row](const char* name, const QString& tip, const char* icon, QStyle::StandardPixmap fallback) {
        auto* b = new QPushButton(m_frame);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        const QIcon picture = KX::Picture(QLatin1String(icon));
        // A picture that is missing gives way to the style's standard icon, so the button is not
        // left blank.
        b->setIcon(picture.isNull() ? style()->standardIcon(fallback) : picture);
        b->setIconSize(QSize(kButtonIconSide, kButtonIconSide));
        b->setFlat(true);
        // QDialog makes its push buttons auto-default; this is turned off so that Return does not
        // press Cancel or Done.
        b->setAutoDefault(false);
        b->setDefault(false);
        row->addWidget(b);
        return b;
    };
    m_cancelButton = button("cancelButton", tr("Cancel"), "exit-wb.png", QStyle::SP_DialogCancelButton);
    m_acceptButton = button("acceptButton", tr("Done"), "filesave.png", QStyle::SP_DialogApplyButton);
    grid->addWidget(m_frame, 1, 0);
}

void TextEdit::loadHtml(const QString& html) { m_editor->loadHtml(html); }

// Opens the editor on a text: loads it, sets the selection or cursor, notes the starting state,
// then places and shows the window. m_loading holds back setDirty meanwhile, so that loading does
// not count as an edit. When m_newText is set, the whole text ends up selected whatever selectAll
// says.
void TextEdit::editText(const QString& html, bool selectAll, const QFont& font, Qt::Alignment alignment)
{
    m_loading = true;
    m_toolbar->setHighlighterChecked(false);
    activateWindow();
    setFocus();
    m_editor->setFocus();
    // Done before the load, so that the text is laid out at the slide's scale from the start.
    matchSlideScale();
    m_editor->loadHtml(html);
    QTextCursor cursor(m_editor->document());
    if (selectAll)
        cursor.select(QTextCursor::Document);
    else
        cursor.setPosition(m_editor->toPlainText().length());
    if (m_newText) {
        // A new text takes the slide's font and alignment throughout.
        QTextEdit staging;
        // The formatting is done in a throwaway editor that has none of this dialog's connections,
        // so the intermediate steps set off no signals here.
        staging.setHtml(html);
        staging.selectAll();
        staging.setAlignment(alignment);
        QTextCharFormat format;
        format.setFont(font);
        // A merge changes the properties that the format sets, those of the font, and leaves
        // others such as colours as the html gave them.
        staging.textCursor().mergeCharFormat(format);
        staging.mergeCurrentCharFormat(format);
        m_editor->loadHtml(staging.document()->toHtml());
        currentCharFormatChanged(staging.textCursor().charFormat());
        // The text was loaded a second time, so the selection is made anew over the new content.
        cursor = QTextCursor(m_editor->document());
        cursor.select(QTextCursor::Document);
        m_editor->setTextCursor(cursor);
        m_toolbar->setAlignment(alignment);
    } else {
        currentCharFormatChanged(cursor.charFormat());
    }
    m_editor->setTextCursor(cursor);
    m_loading = false;
    // The state to compare with later: the width is 0 when there is no item, and the html is the
    // text as passed in, before the font and alignment were applied.
    initialTextWidth = m_textItem ? m_textItem->textWidth() : 0;
    initialHtml = html;
    // The default spacing is applied for the value -1; an item with another spacing keeps the
    // editor's tab stops as they are.
    if (m_textItem && m_textItem->tabSpacing() == -1)
        applyTabSpacing(font);
    // Placed before it is shown, so that the window does not first appear somewhere else.
    moveOverSlideView();
    setVisible(true);
    activateWindow();
}

void TextEdit::matchSlideScale()
{
    // A slide draws its texts' point sizes divided by the interface scale, so that a text looks
    // alike on every screen: the editor lays its text out at as many dots per inch fewer, and shows
    // the text at the size of the item it makes.
    const double scale = m_slide ? m_slide->uiScale() : 1.0;
    QAbstractTextDocumentLayout* layout = m_editor->document()->documentLayout();
    if (scale <= 1) {
        // A null device returns the layout to the ordinary screen metrics, undoing a scale set for
        // an earlier edit.
        layout->setPaintDevice(nullptr);
        return;
    }
    constexpr double kInchesPerMeter = 0.0254;
    // At 192 dots per inch and a scale of 2 the text is laid out at 96, which is 96 / 0.0254,
    // rounded to 3780 dots per meter.
    const int dotsPerMeter = qRound(m_editor->viewport()->logicalDpiY() / scale / kInchesPerMeter);
    // The layout keeps a pointer to the device, so the image is a member and must live as long as
    // the layout uses it. One pixel is enough, since it serves for its resolution and nothing is
    // painted on it.
    m_scaledDevice = QImage(1, 1, QImage::Format_ARGB32);
    m_scaledDevice.setDotsPerMeterX(dotsPerMeter);
    m_scaledDevice.setDotsPerMeterY(dotsPerMeter);
    layout->setPaintDevice(&m_scaledDevice);
}

// Without a slide, a view or a viewport the window stays where it is. Installing the same filter
// again at a later edit does not make it run twice.
void TextEdit::moveOverSlideView()
{
    QGraphicsView* view = m_slide ? m_slide->view() : nullptr;
    if (!view || !view->viewport())
        return;
    // The editor and its tool row are windows of their own: when the slide goes from the screen
    // (another tab, the board or the whole client put away, signing out) they go with it.
    view->installEventFilter(this);
    // The window's position is read as a point in the scene and turned into one on the screen. The
    // scene position must therefore be set anew before each call, or the result would be mapped a
    // second time.
    move(view->viewport()->mapToGlobal(view->mapFromScene(QPointF(pos()))));
}

bool TextEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Acts while the editor is showing, and ends the edit as cancelled. The event itself is passed
    // on in any case.
    if (event->type() == QEvent::Hide && isVisible() && m_slide && watched == m_slide->view())
        reject();
    return QDialog::eventFilter(watched, event);
}

void TextEdit::applyTabSpacing(const QFont& font)
{
    const int spacing = settingsGetInt(QStringLiteral("wb_DefaultTabSpacing"), kDefaultTabSpacing, false);
    // The setting counts spaces of the given font: a spacing of 4 with a space 5 pixels wide puts
    // the tab stops 20 pixels apart.
    setTabStopWidth(spacing * QFontMetrics(font).horizontalAdvance(QLatin1Char(' ')));
}

void TextEdit::setTabStopWidth(int width) { m_editor->setTabStopDistance(width); }

int TextEdit::tabStopWidth() const { return qRound(m_editor->tabStopDistance()); }

QString TextEdit::html() const { return m_editor->document()->toHtml(); }

QString TextEdit::plainText() const { return m_editor->document()->toPlainText(); }

QFont TextEdit::currentFont() const { return m_editor->currentFont(); }

int TextEdit::textAreaWidth() const { return m_editor->width(); }

// Signals before hiding, because hideEvent clears m_dirty and initialTextWidth, which are still
// intact while the receivers of finished run. The 1 stands for an accepted edit.
void TextEdit::accept()
{
    emit finished(1);
    hide();
}

// Keeps the same order as accept, with 0 for a cancelled edit. Escape arrives here through
// QDialog.
void TextEdit::reject()
{
    emit finished(0);
    hide();
}

void TextEdit::placeToolbar()
{
    // Above the text, kept inside the slide's view: near the view's right edge it would run off
    // the board.
    int left = x();
    QGraphicsView* view = m_slide ? m_slide->view() : nullptr;
    if (view && view->viewport() && view->isVisible()) {
        const QRect area(view->viewport()->mapToGlobal(QPoint(0, 0)), view->viewport()->size());
        // QRect's right edge is its last pixel, hence the + 1. A view from 100 to 899 with a
        // toolbar 300 wide allows a left of at most 600, so an editor at 750 gets its toolbar at
        // 600. A toolbar wider than the view starts at the view's left edge, as qMax is applied
        // last.
        left = qMax(area.left(), qMin(left, area.right() + 1 - m_toolbar->width()));
    }
    m_toolbar->move(left, y() - m_toolbar->height());
}

void TextEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shown before it is placed, because a first show can still settle the size that placeToolbar
    // reads.
    m_toolbar->setVisible(true);
    placeToolbar();
}

void TextEdit::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // The toolbar is a separate window and does not follow the editor by itself.
    placeToolbar();
}

void TextEdit::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    placeToolbar();
    // A resize while the editor is open counts as an edit, since it changes the width of the text;
    // one during loading does not.
    if (isVisible() && !m_loading)
        m_dirty = true;
}

void TextEdit::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Hidden by hand because it is no child of this window. The state below is reset so that the
    // dialog can be opened again for another text.
    m_toolbar->hide();
    m_dirty = false;
    initialTextWidth = 0;
}

void TextEdit::setDirty()
{
    if (m_loading)
        return;
    // Set even while the placeholder stands; the live update on the slide waits for other text and
    // needs a slide.
    m_dirty = true;
    if (m_editor->toPlainText() != QLatin1String(kPlaceholderText) && m_slide)
        m_slide->updateLiveText();
}

} // namespace KX
