#pragma once

#include <QWizardPage>

class QCheckBox;
class QLabel;
class QPushButton;
class WizardInvite;

// An invitation message for an instant messenger. The message follows the three choices; it goes
// to the clipboard when the user copies it, never behind the user's back.
class WizardInviteIM : public QWizardPage
{
    Q_OBJECT

public:
    explicit WizardInviteIM(WizardInvite* wizard);

    void initializePage() override;
    int nextId() const override { return -1; }
    // The message as it stands, with its markup.
    QString message() const { return m_message; }

    QCheckBox* promptGuest() const { return m_promptGuest; }
    QCheckBox* remoteSupport() const { return m_remoteSupport; }
    QCheckBox* teleconference() const { return m_teleconference; }
    QPushButton* copyButton() const { return m_copy; }
    QLabel* messageLabel() const { return m_messageLabel; }

private slots:
    void SlotClicked();
    void SlotCopy();

private:
    WizardInvite* m_wizard = nullptr;
    QLabel* m_instructions = nullptr;
    QCheckBox* m_promptGuest = nullptr;
    QCheckBox* m_remoteSupport = nullptr;
    QCheckBox* m_teleconference = nullptr;
    QPushButton* m_copy = nullptr;
    QLabel* m_messageLabel = nullptr;
    QString m_message;
};
