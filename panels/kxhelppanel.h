#pragma once

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The step a panel asks the user to take before it can show anything.
enum EHelpPanel : int { HelpPanelNone = 0, HelpPanelAccountSetup = 1, HelpPanelCreateSession = 2, HelpPanelUpgrade = 3 };

Q_DECLARE_METATYPE(EHelpPanel)

// A prompt and a button laid out at the top of a panel's view. The button's click travels up as
// SignalHelpPanel with the kind shown, through the event loop.
class KxHelpPanel : public QObject
{
    Q_OBJECT

public:
    explicit KxHelpPanel(QObject* parent = nullptr);

    // The prompt and the button become children of `host`; a null host installs nothing.
    void Install(QWidget* host);
    // Kind 0 hides both. An empty prompt or button text stands for the kind's own text. Nothing
    // happens, and the kind is not kept, before a host is installed.
    void ShowPanel(EHelpPanel kind, const QString& prompt, const QString& buttonText);

    EHelpPanel Kind() const { return m_kind; }
    QLabel* Prompt() const;
    QPushButton* Button() const;

signals:
    void SignalHelpPanel(EHelpPanel kind);

public slots:
    void SlotButtonClicked();

private:
    QPointer<QWidget> m_host;
    QVBoxLayout* m_layout = nullptr;
    QPointer<QLabel> m_prompt;
    QPointer<QPushButton> m_button;
    EHelpPanel m_kind = HelpPanelNone;
};
