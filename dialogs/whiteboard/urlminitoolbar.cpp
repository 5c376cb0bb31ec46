/*
 * Builds a frameless tool window with three action buttons and a close button, and reports clicks
 * through one signal. Each action button's click runs its slot, which hands a button value to
 * press, and press emits SignalButtonPressed only while the bar is visible. The close button is
 * wired straight to hide, so closing emits nothing. An action leaves the bar open, so hiding it
 * afterwards is up to the receiver.
 */
#include "dialogs/whiteboard/urlminitoolbar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>

namespace KX {

namespace {

constexpr int kSpacing = 2;
constexpr int kMargin = 4;

} // namespace

UrlMiniToolbar::UrlMiniToolbar(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_launchForEveryone(tr("Launch For Everyone"))
    , m_launchForMe(tr("Launch For Me"))
    , m_edit(tr("Edit"))
{
    // The button travels in queued connections too.
    qRegisterMetaType<EButtonEnum>("KX::UrlMiniToolbar::EButtonEnum");
    setFixedSize(kWidth, kHeight);
    m_close.setFlat(true);
    m_close.setFixedSize(kCloseSize, kCloseSize);
    // The style's own close icon is the fallback for when the icon theme has no window-close
    // entry.
    m_close.setIcon(QIcon::fromTheme(QStringLiteral("window-close"),
                                     style()->standardIcon(QStyle::SP_TitleBarCloseButton)));
    m_close.setToolTip(tr("Close"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // The layout makes the buttons children of this widget although they are members. That works
    // because members are destroyed before the QWidget base, so each button has left the child
    // list by the time the base deletes its children.
    layout->addWidget(&m_launchForEveryone);
    layout->addWidget(&m_launchForMe);
    layout->addWidget(&m_edit);
    layout->addWidget(&m_close);
    connect(&m_launchForEveryone, &QPushButton::clicked, this, &UrlMiniToolbar::SlotLaunchForEveryone);
    connect(&m_launchForMe, &QPushButton::clicked, this, &UrlMiniToolbar::SlotLaunchForMe);
    connect(&m_edit, &QPushButton::clicked, this, &UrlMiniToolbar::SlotEdit);
    connect(&m_close, &QPushButton::clicked, this, &QWidget::hide);
}

void UrlMiniToolbar::setEditEnabled(bool enabled)
{
    m_edit.setEnabled(enabled);
}

void UrlMiniToolbar::setLaunchForEveryoneEnabled(bool enabled)
{
    m_launchForEveryone.setEnabled(enabled);
}

void UrlMiniToolbar::SlotLaunchForEveryone()
{
    press(ButtonLaunchForEveryone);
}

void UrlMiniToolbar::SlotLaunchForMe()
{
    press(ButtonLaunchForMe);
}

void UrlMiniToolbar::SlotEdit()
{
    press(ButtonEdit);
}

void UrlMiniToolbar::press(EButtonEnum button)
{
    // A click queued before the bar went away is not the user's choice any more.
    if (isVisible())
        emit SignalButtonPressed(button);
}

} // namespace KX
