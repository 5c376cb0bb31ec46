#include "panels/kxdockwidget.h"

#include "core/services/settingsstore.h"

#include <QCloseEvent>
#include <QTimer>

KxDockWidget::KxDockWidget(QWidget* parent, const QString& name)
    : QDockWidget(parent)
    , m_name(name)
    , m_geometryKey(QStringLiteral("pref_geometry_") + name)
    , m_helpPanel(new KxHelpPanel(this))
{
    installEventFilter(this);
    connect(m_helpPanel, &KxHelpPanel::SignalHelpPanel, this, &KxDockWidget::SignalHelpPanel);
}

void KxDockWidget::SlotSaveGeometry()
{
    settingsSetValue(m_geometryKey, saveGeometry());
}

void KxDockWidget::RestoreGeometry(bool finish)
{
    const QByteArray saved = settingsGetValue(m_geometryKey, QByteArray(), false).toByteArray();
    if (!saved.isEmpty())
        restoreGeometry(saved);
    if (finish)
        m_restorePending = false;
}

void KxDockWidget::SlotRestoreGeometry()
{
    RestoreGeometry(true);
}

void KxDockWidget::RestoreLater()
{
    QTimer::singleShot(kRestoreDelayMs, this, &KxDockWidget::SlotRestoreGeometry);
}

// Docking hides the floating window too; by the time this runs the panel may be docked again,
// hidden on purpose, or waiting for its geometry, and then it is left as it is.
void KxDockWidget::SlotShow()
{
    if (!isFloating() || m_temporarilyHidden || m_restorePending)
        return;
    setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    showNormal();
    activateWindow();
}

bool KxDockWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return QDockWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
        if (!m_restorePending && isFloating() && isVisible())
            SlotSaveGeometry();
        return false;
    case QEvent::Show:
        if (!isFloating()) {
            m_restorePending = true;
        } else if (m_restorePending) {
            RestoreGeometry(false);
            RestoreLater();
        }
        return false;
    case QEvent::Hide:
        if (isFloating() && !m_temporarilyHidden && !m_restorePending) {
            event->accept();
            QTimer::singleShot(kRestoreDelayMs, this, &KxDockWidget::SlotShow);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void KxDockWidget::closeEvent(QCloseEvent* event)
{
    if (!isFloating()) {
        QDockWidget::closeEvent(event);
        return;
    }
    // A floating panel goes back into the main window rather than out of sight.
    m_restorePending = true;
    setFloating(false);
    setVisible(true);
    event->ignore();
}

void KxDockWidget::SetTemporarilyHidden(bool hide)
{
    if (hide) {
        if (m_temporarilyHidden)
            return;
        m_temporarilyHidden = true;
        m_wasFloating = isFloating();
        m_wasVisible = isVisible();
        setVisible(false);
        return;
    }
    if (m_temporarilyHidden) {
        m_temporarilyHidden = false;
        if (!m_wasVisible)
            return;
        if (m_wasFloating) {
            // Only a panel docked meanwhile is made floating again: asked of a panel that still
            // floats, the dock puts it at its first undocked place, the screen's corner when it
            // was never dragged.
            if (!isFloating())
                setFloating(true);
            RestoreGeometry(false);
            RestoreLater();
        }
    }
    setVisible(true);
}

void KxDockWidget::InstallHelpPanel(QWidget* host)
{
    m_helpPanel->Install(host);
}

void KxDockWidget::ShowHelpPanel(EHelpPanel kind, const QString& prompt, const QString& buttonText)
{
    m_helpPanel->ShowPanel(kind, prompt, buttonText);
}
