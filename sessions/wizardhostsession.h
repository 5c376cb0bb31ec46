#pragma once

#include <QWizard>

class ISessionsHost;
class WizardHostSessionPage1;

// "Host A Session Wizard": the host picks one of the account's planned sessions (or creates or
// edits one on the spot), sees its guest rules and voice details, chooses VoIP and sharing, and
// "Host Now" hands the access code to the main window's dial. Not modal; it lives on hidden after
// it closes, until the main window builds the next one.
class WizardHostSession : public QWizard
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 500;
    static constexpr int kMinimumHeight = 400;
    static const char* const kAutoShareKey;

    WizardHostSession(ISessionsHost* mainWindow, QWidget* parent = nullptr);

    void ShowOver(QWidget* parent);
    void Retranslate();
    WizardHostSessionPage1* Page() const { return m_page; }

    // What "Host Now" will dial, as the page last refreshed it.
    void SetChoices(const QString& accessCode, bool voice, bool share);
    QString AccessCode() const { return m_accessCode; }
    bool VoiceChoice() const { return m_voice; }
    bool SharingChoice() const { return m_share; }

public slots:
    void accept() override;
    void reject() override;

private:
    ISessionsHost* m_mainWindow;
    WizardHostSessionPage1* m_page;
    QString m_accessCode;
    bool m_voice = false;
    bool m_share = false;
};
