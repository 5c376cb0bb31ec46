#pragma once

#include "server/cactivesession.h"

#include <QWizard>

class QCheckBox;
class QLayout;
class SessionListDockWidget;

class WizardInviteSelect;
class WizardInvitePhone;
class WizardInviteIM;
class WizardInviteEMail;

// "Invite Wizard": choose a planned session and a way to invite (telephone instructions, an
// instant message to paste, e-mail invitations sent by the server). While in a session, that
// session is the one invited to. The clipboard changes only when the user copies the message.
class WizardInvite : public QWizard
{
    Q_OBJECT

public:
    enum PageId { SelectPage = 1, PhonePage = 2, InstantMessagePage = 3, EmailPage = 4 };
    static const char* const kPublicSiteKey;

    // `sessions`: the planned-session dock the choices come from (may be null).
    WizardInvite(SessionListDockWidget* sessions, QWidget* parent, const QString& accessCode,
                 const QString& sessionDisplay);

    void setupPages();
    void setParentWindow(QWidget* parent);
    QString accessCode() const { return m_accessCode; }
    QString sessionDisplay() const { return m_sessionDisplay; }
    void selectSession(const QString& accessCode);
    const CActiveSession& currentSession();
    QString voiceInstructions();
    QString joinUrl(bool promptGuest, bool remoteSupport) const;
    void copyToClipboard(const QString& text) const;
    SessionListDockWidget* sessions() const { return m_sessions; }
    // The service's public site named in the telephone instructions.
    static QString publicSite();
    // ""name" (code)".
    static QString displayText(const QString& name, const QString& code);
    // One of the invitation options the instant-message and e-mail pages both offer.
    static QCheckBox* addOptionBox(QWidget* page, QLayout* layout, const char* name);
    // The subtitle of the method pages.
    QString instructionsSubtitle() const;

    WizardInviteSelect* selectPage() const { return m_select; }
    WizardInvitePhone* phonePage() const { return m_phone; }
    WizardInviteIM* instantMessagePage() const { return m_instantMessage; }
    WizardInviteEMail* emailPage() const { return m_email; }

public slots:
    void accept() override;
    void reject() override;

private:
    SessionListDockWidget* m_sessions = nullptr;
    QString m_accessCode;
    QString m_sessionDisplay;
    CActiveSession m_session;
    WizardInviteSelect* m_select = nullptr;
    WizardInvitePhone* m_phone = nullptr;
    WizardInviteIM* m_instantMessage = nullptr;
    WizardInviteEMail* m_email = nullptr;
};
