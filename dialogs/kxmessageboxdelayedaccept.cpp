/*
 * Builds an application-modal box with a message and an OK button, and runs the countdown that
 * keeps OK locked. The constructor makes the form and connects the signals; a later setAcceptDelay
 * disables the button and starts m_timer, whose ticks reach SlotTimerAcceptButtonTimeout until the
 * delay is used up. The user can close the box only through OK, since reject is empty.
 */
#include "dialogs/kxmessageboxdelayedaccept.h"

#include "dialogs/dialogicons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kBoxFormWidth = 306;
constexpr int kBoxFormHeight = 116;
constexpr int kButtonRowHeight = 40;
constexpr int kBoxBottomMargin = 3;

QString countdownText(int milliseconds)
{
    // Integer division drops part seconds: 5000 gives "OK (5)" and 2500 gives "OK (2)".
    return KxMessageBoxDelayedAccept::tr("OK (%1)").arg(milliseconds / KxMessageBoxDelayedAccept::kTickMs);
}

} // namespace

KxMessageBoxDelayedAccept::KxMessageBoxDelayedAccept(QWidget* parent, const QString& text)
    : QDialog(parent)
    , m_text(text)
{
    // Must come first: m_btnOk and m_lblMessage are null until buildForm has made them, and the
    // lines below use both.
    buildForm();
    m_timer.setParent(this);
    connect(&m_timer, &QTimer::timeout, this, &KxMessageBoxDelayedAccept::SlotTimerAcceptButtonTimeout);
    connect(m_btnOk, &QPushButton::clicked, this, &KxMessageBoxDelayedAccept::accept);
    m_lblMessage->setText(text);
    m_lblMessage->setOpenExternalLinks(true);
    m_btnOk->setText(tr("OK"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
}

void KxMessageBoxDelayedAccept::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KxMessageBoxDelayedAccept"));
    setWindowModality(Qt::ApplicationModal);
    resize(kBoxFormWidth, kBoxFormHeight);
    setWindowIcon(DialogIcons::Logo2());
    setWindowTitle(QStringLiteral("Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    QMargins margins = layout->contentsMargins();
    margins.setBottom(kBoxBottomMargin);
    layout->setContentsMargins(margins);
    m_lblMessage = new QLabel(tr("No message text has been set"), this);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    layout->addWidget(m_lblMessage);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFixedHeight(kButtonRowHeight);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    auto* row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnOk = new QPushButton(tr("Ok"), frame);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    row->addWidget(m_btnOk);
    layout->addWidget(frame);
}

// Starts a full new countdown on each call, since m_elapsed goes back to zero and start restarts a
// running timer.
void KxMessageBoxDelayedAccept::setAcceptDelay(int milliseconds)
{
    m_delay = milliseconds;
    m_elapsed = 0;
    m_btnOk->setEnabled(false);
    m_btnOk->setText(countdownText(milliseconds));
    m_timer.start(kTickMs);
}

// QDialog sends both Escape and a close request here; with nothing done the box stays open, after
// the countdown too.
void KxMessageBoxDelayedAccept::reject()
{
}

void KxMessageBoxDelayedAccept::SlotTimerAcceptButtonTimeout()
{
    // Counts ticks, not clock time, so a delay of 2500 shows 2, 1 and 0 and unlocks on the third
    // tick, at about 3000.
    m_elapsed += kTickMs;
    m_btnOk->setText(countdownText(m_delay - m_elapsed));
    if (m_elapsed >= m_delay) {
        m_timer.stop();
        m_btnOk->setEnabled(true);
        m_btnOk->setText(tr("OK"));
    }
}
