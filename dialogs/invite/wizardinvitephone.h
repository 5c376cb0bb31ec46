#pragma once

#include <QWizardPage>

class QLabel;
class WizardInvite;

// The instructions a host reads out to guests on the telephone.
class WizardInvitePhone : public QWizardPage
{
    Q_OBJECT

public:
    explicit WizardInvitePhone(WizardInvite* wizard);

    void initializePage() override;
    int nextId() const override { return -1; }
    QLabel* instructions() const { return m_label; }

private:
    WizardInvite* m_wizard = nullptr;
    QLabel* m_label = nullptr;
};
