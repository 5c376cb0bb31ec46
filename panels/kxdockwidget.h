#pragma once

#include "panels/kxhelppanel.h"

#include <QDockWidget>

// Base of the dock panels. A floating panel keeps its window geometry under "pref_geometry_" +
// name and gets it back when it floats again; closing a floating panel docks it instead, and a
// floating panel hidden by anything but SetTemporarilyHidden comes back. The application can hide
// a panel for a while and restore it as it was. A help panel can ask the user for a first step.
class KxDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    // A floating show restores the geometry at once and again this long after, when the window
    // system has placed the window; moves before then are the window system's, not the user's.
    static constexpr int kRestoreDelayMs = 10;

    KxDockWidget(QWidget* parent, const QString& name);

    QString Name() const { return m_name; }
    QString GeometryKey() const { return m_geometryKey; }

    void SetTemporarilyHidden(bool hide);
    bool IsTemporarilyHidden() const { return m_temporarilyHidden; }
    // While set, the floating geometry is not saved.
    bool IsRestorePending() const { return m_restorePending; }
    // Applies the saved floating geometry, if any; `finish` ends the restore-pending state.
    void RestoreGeometry(bool finish);

    void InstallHelpPanel(QWidget* host);
    void ShowHelpPanel(EHelpPanel kind, const QString& prompt = QString(), const QString& buttonText = QString());
    EHelpPanel GetHelpPanelKind() const { return m_helpPanel->Kind(); }
    KxHelpPanel* HelpPanel() const { return m_helpPanel; }

signals:
    void SignalHelpPanel(EHelpPanel kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void SlotShow();
    void SlotSaveGeometry();
    void SlotRestoreGeometry();

private:
    void RestoreLater();

    QString m_name;
    QString m_geometryKey;
    bool m_restorePending = true;
    bool m_temporarilyHidden = false;
    bool m_wasFloating = false;
    bool m_wasVisible = true;
    KxHelpPanel* m_helpPanel;
};
