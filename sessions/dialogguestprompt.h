#pragma once

#include "ui_dialogguestprompt.h"

#include <QDialog>

class AccessCodeField;
class ISessionsHost;

// Asks a guest for what joining needs: the access code (offering the recent codes), the name shown
// to the others, an e-mail address and whether to keep shortcuts to the client ("Frequent Guest").
// However it closes, the main window comes back into view.
class DialogGuestPrompt : public QDialog
{
    Q_OBJECT

public:
    explicit DialogGuestPrompt(ISessionsHost* mainWindow, Qt::WindowFlags flags = Qt::WindowFlags());

    // Fills the fields from `accessCode` and the stored name and address, and runs the prompt
    // modally; true when the user confirmed.
    bool Prepare(const QString& accessCode);
    void SetAccessCode(const QString& code);
    QString AccessCode() const;
    QString DisplayName() const;
    QString EMail() const;
    bool IsFrequentGuest() const;
    void Retranslate();

    const Ui::DialogGuestPrompt& Form() const { return ui; }

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_btnCancel_clicked();
    void on_btnOk_clicked();
    void SlotDownArrow();
    void SlotTextEdited();
    void SlotReturnPressed();

private:
    bool IsComplete() const;

    ISessionsHost* m_mainWindow;
    Ui::DialogGuestPrompt ui;
    AccessCodeField* m_field;
};
