#include "engine/viewer/titlebar.h"

#include "engine/viewer/customframe.h"
#include "engine/viewer/resourceicon.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>

namespace KX {

namespace {
// The title bar stands this much taller than its buttons.
constexpr int kHeightOverButtons = 4;
} // namespace

titlebar::titlebar(customframe* frame, int firstSize, int buttonHeight)
    : QWidget(frame), m_frame(frame), m_restoreSize(frame->size()), m_firstSize(firstSize),
      m_buttonHeight(buttonHeight), m_logo(ResourceIcon(QStringLiteral(":/Images/Resources/kestrix-new-logo.png"), QStyle::SP_TitleBarMenuButton))
{
    QFont small = font();
    small.setPointSize(kFontPoints);
    setFont(small);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    setCursor(Qt::ArrowCursor);
    setFixedHeight(buttonHeight + kHeightOverButtons);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_minimizePixmap = style()->standardPixmap(QStyle::SP_TitleBarMinButton);
    m_maximizePixmap = style()->standardPixmap(QStyle::SP_TitleBarMaxButton);
    m_normalPixmap = style()->standardPixmap(QStyle::SP_TitleBarNormalButton);
    m_closePixmap = style()->standardPixmap(QStyle::SP_TitleBarCloseButton);

    auto makeButton = [this, buttonHeight](const QIcon& icon) {
        auto* button = new QToolButton(this);
        button->setIcon(icon);
        button->setFixedSize(buttonHeight, buttonHeight);
        return button;
    };
    m_menuButton = makeButton(m_logo);
    m_minimizeButton = makeButton(m_minimizePixmap);
    m_maximizeButton = makeButton(m_maximizePixmap);
    m_closeButton = makeButton(m_closePixmap);
    nameButtons();

    m_buttonLayout = new QHBoxLayout(this);
    m_buttonLayout->setSpacing(1);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->addWidget(m_menuButton);
    m_buttonLayout->addWidget(m_minimizeButton);
    m_buttonLayout->addWidget(m_maximizeButton);
    m_buttonLayout->addWidget(m_closeButton);

    connect(m_menuButton, &QToolButton::clicked, this, &titlebar::SlotBtnMenu);
    connect(m_minimizeButton, &QToolButton::clicked, this, &titlebar::SlotBtnMinimize);
    connect(m_maximizeButton, &QToolButton::clicked, this, &titlebar::SlotBtnRestore);
    connect(m_closeButton, &QToolButton::clicked, m_frame, &QWidget::close);
    connect(m_frame, &customframe::SignalResized, this, &titlebar::SlotParentResized);
}

titlebar::~titlebar()
{
    if (m_stretch && m_buttonLayout->indexOf(m_stretch) < 0)
        delete m_stretch;
}

QHBoxLayout* titlebar::GetButtonLayout(int* first)
{
    if (first)
        *first = 1;
    return m_buttonLayout;
}

void titlebar::SetTitle(const QString& text)
{
    m_titleText = text;
    setWindowTitle(text);
}

void titlebar::SetToolTipText(const QString& text)
{
    m_toolTipText = text;
    setToolTip(text);
}

void titlebar::SetActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    setBackgroundRole(active ? QPalette::Highlight : QPalette::Dark);
}

void titlebar::SetStretchBeforeMinimize(bool shown)
{
    if (shown == m_stretchShown)
        return;
    m_stretchShown = shown;
    if (shown) {
        m_stretch = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
        m_buttonLayout->insertItem(m_buttonLayout->indexOf(m_minimizeButton), m_stretch);
    } else if (m_stretch) {
        m_buttonLayout->removeItem(m_stretch);
        delete m_stretch;
        m_stretch = nullptr;
    }
}

QSize titlebar::MaximumFrameSize() const
{
    // Qt's "no maximum" would ask the X server for a 16777215-pixel window: the bounds stand in.
    QSize size = m_frame->maximumSize();
    if (m_bounds.isValid())
        size = size.boundedTo(m_bounds.size());
    return size;
}

// The buttons show only icons: a screen reader reads these names, as the menu names them, in the
// language in force.
void titlebar::nameButtons()
{
    m_menuButton->setAccessibleName(tr("Window Menu"));
    m_minimizeButton->setAccessibleName(tr("Minimize"));
    m_maximizeButton->setAccessibleName(m_maximized ? tr("Restore") : tr("Maximize"));
    m_closeButton->setAccessibleName(tr("Close"));
}

void titlebar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        nameButtons();
    QWidget::changeEvent(event);
}

void titlebar::EndMaximized()
{
    m_maximized = false;
    m_maximizeButton->setIcon(m_maximizePixmap);
    m_maximizeButton->setAccessibleName(tr("Maximize"));
}

void titlebar::SlotBtnMinimize()
{
    m_frame->showMinimized();
}

void titlebar::SlotBtnRestore()
{
    if (!m_maximized) {
        m_restoreSize = m_frame->size();
        m_maximized = true;
        m_maximizeButton->setIcon(m_normalPixmap);
        m_maximizeButton->setAccessibleName(tr("Restore"));
        m_frame->resize(MaximumFrameSize());
    } else {
        EndMaximized();
        m_frame->resize(m_restoreSize);
    }
}

void titlebar::SlotParentResized(QSize, QSize newSize)
{
    const QSize maximum = MaximumFrameSize();
    if (m_maximized && (newSize.width() < maximum.width() || newSize.height() < maximum.height()))
        EndMaximized();
}

void titlebar::FillMenu(QMenu* menu)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&titlebar::SignalAddMenuAction))) {
        bool added = false;
        if (!m_titleText.isEmpty()) {
            menu->addAction(m_titleText);
            added = true;
        }
        if (!m_toolTipText.isEmpty()) {
            menu->addAction(m_toolTipText);
            added = true;
        }
        if (added)
            menu->addSeparator();
    } else {
        emit SignalAddMenuAction(menu);
    }
    m_minimizeAction = menu->addAction(tr("Minimize"));
    m_maximizeAction = menu->addAction(m_maximized ? tr("Restore") : tr("Maximize"));
    m_closeAction = menu->addAction(tr("Close"));
}

void titlebar::ExecuteMenuAction(QAction* chosen)
{
    if (!chosen)
        return;
    if (chosen == m_minimizeAction)
        m_minimizeButton->click();
    else if (chosen == m_maximizeAction)
        m_maximizeButton->click();
    else if (chosen == m_closeAction)
        m_closeButton->click();
    else if (isSignalConnected(QMetaMethod::fromSignal(&titlebar::SignalExecuteMenuAction)))
        emit SignalExecuteMenuAction(chosen);
}

void titlebar::SlotBtnMenu()
{
    auto* menu = new QMenu(this);
    FillMenu(menu);
    QAction* chosen = menu->exec(m_menuButton->mapToGlobal(m_menuButton->rect().bottomLeft()));
    ExecuteMenuAction(chosen);
    m_minimizeAction = m_maximizeAction = m_closeAction = nullptr;
    menu->deleteLater();
}

void titlebar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_pressPoint = mapTo(m_frame, event->pos());
    setCursor(Qt::ClosedHandCursor);
}

void titlebar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    setCursor(Qt::ArrowCursor);
}

void titlebar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SlotBtnRestore();
}

void titlebar::leaveEvent(QEvent* event)
{
    if (m_dragging) {
        m_dragging = false;
        setCursor(Qt::ArrowCursor);
    }
    QWidget::leaveEvent(event);
}

void titlebar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    if (m_maximized) {
        m_pressPoint = mapTo(m_frame, event->pos());
        const QRect geometry = m_frame->geometry();
        m_frame->setWindowState(m_frame->windowState()
                                & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
        m_frame->setGeometry(geometry);
        EndMaximized();
        return;
    }
    QPoint to = event->globalPos() - m_pressPoint;
    if (m_bounds.right() >= m_bounds.left() && m_bounds.bottom() >= m_bounds.top()) {
        to.setX(to.x() > m_bounds.left() ? std::min(to.x(), m_bounds.right() - kDragKeepVisible) : m_bounds.left());
        to.setY(to.y() > m_bounds.top() ? std::min(to.y(), m_bounds.bottom() - kDragKeepVisible) : m_bounds.top());
    }
    m_frame->move(to);
}

} // namespace KX
