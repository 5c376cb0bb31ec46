#pragma once

#include <QDockWidget>

class QLabel;
class QPushButton;

// The help a panel shows in place of an empty list.
enum EHelpPanel : int { HelpPanelNone = 0, HelpPanelAccountSetup = 1, HelpPanelCreateSession = 2, HelpPanelUpgrade = 3 };

// Base of the dock panels: a name, the floating geometry kept under "pref_geometry_" + name, and
// an optional help panel (a prompt and a button) whose click is re-emitted with its kind.
class KxDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    KxDockWidget(QWidget* parent, const QString& name);

    QString Name() const { return m_name; }
    QString GeometryKey() const { return QStringLiteral("pref_geometry_") + m_name; }

    void InstallHelpPanel(QWidget* content);
    void ShowHelpPanel(EHelpPanel kind, const QString& prompt = QString(), const QString& buttonText = QString());
    EHelpPanel GetHelpPanelKind() const { return m_helpKind; }

signals:
    void SignalHelpPanel(const EHelpPanel kind);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void StoreGeometry();

    QString m_name;
    QLabel* m_helpLabel = nullptr;
    QPushButton* m_helpButton = nullptr;
    EHelpPanel m_helpKind = HelpPanelNone;
};
