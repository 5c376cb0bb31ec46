/*
 * Declares the page that picks the session and the way to invite, and whose nextId branches the
 * wizard to the matching page.
 */
#pragma once

#include <QButtonGroup>
#include <QWizardPage>

class KxListModel;
class QComboBox;
class QLabel;
class QRadioButton;
class WizardInvite;

// The wizard's first page: which planned session, and which way to invite.
class WizardInviteSelect : public QWizardPage
{
    Q_OBJECT

public:
    // The values serve as button ids in m_methods; they are not page ids.
    enum Method { Telephone = 1, InstantMessenger = 2, Email = 3 };
    static constexpr int kNextDelayMs = 250;

    WizardInviteSelect(const QString& accessCode, WizardInvite* wizard);

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;
    // Returns a stored flag, so code that changes m_nextAllowed must call SlotFixGui afterwards.
    bool isComplete() const override { return m_nextAllowed; }
    void retranslate();

    QComboBox* sessionList() const { return m_sessions; }
    QAbstractButton* methodButton(Method method) const { return m_methods.button(method); }
    QString selectedAccessCode() const { return m_selectedAccessCode; }

public slots:
    void CheckNextButton();
    void SlotComboBoxSelect(int row);
    void SlotFixGui();
    void SlotSelectedSessionChanged(int row);

private:
    WizardInvite* m_wizard = nullptr;
    QString m_selectedAccessCode;
    QString m_placeholder;
    QButtonGroup m_methods;
    QComboBox* m_sessions = nullptr;
    QLabel* m_label = nullptr;
    // Null until the first initializePage, which replaces it on each run; the page owns it.
    KxListModel* m_model = nullptr;
    bool m_nextAllowed = false;
    bool m_initialized = false;
};
