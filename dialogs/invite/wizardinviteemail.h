#pragma once

#include <QRegExpValidator>
#include <QWizardPage>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WizardInvite;

// E-mail invitations, sent by the server to a comma-separated list of addresses. The entry takes
// only text that can still become a valid list; what the server answered is what the page says.
class WizardInviteEMail : public QWizardPage
{
    Q_OBJECT

public:
    static const char* const kAddressPattern;

    explicit WizardInviteEMail(WizardInvite* wizard);

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override { return -1; }
    QString showStatus(const QString& text);

    QLineEdit* addresses() const { return m_addresses; }
    QPushButton* sendButton() const { return m_send; }
    QLabel* statusLabel() const { return m_status; }
    QCheckBox* promptGuest() const { return m_promptGuest; }
    QCheckBox* remoteSupport() const { return m_remoteSupport; }
    QCheckBox* teleconference() const { return m_teleconference; }
    QString placeholderAddress() const { return m_placeholder; }
    const QRegExpValidator& validator() const { return m_validator; }

public slots:
    void SlotXpsSendEmailInvite(bool success);

private slots:
    void SlotEmail();
    void SlotEdited();
    void SlotEmailReturnPressed();

private:
    void refuse(const QString& code, const QString& text, int cursor);

    WizardInvite* m_wizard = nullptr;
    QLabel* m_instructions = nullptr;
    QCheckBox* m_promptGuest = nullptr;
    QCheckBox* m_remoteSupport = nullptr;
    QCheckBox* m_teleconference = nullptr;
    QLineEdit* m_addresses = nullptr;
    QPushButton* m_send = nullptr;
    QLabel* m_status = nullptr;
    QString m_placeholder;
    QRegExpValidator m_validator;
    // The list the server is sending now; the entry keeps it until the answer comes.
    QString m_pending;
};
