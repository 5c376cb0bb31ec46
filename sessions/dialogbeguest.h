#pragma once

#include "core/result.h"

#include "ui_dialogbeguest.h"

#include <QDialog>

class AccessCodeField;

// "Join a Meeting": one access-code field offering the recently used codes, OK and Cancel. The main
// window runs it from its join action and dials what it returns. OK is offered only for a code,
// and only a code that can be dialled is confirmed.
class DialogBeGuest : public QDialog
{
    Q_OBJECT

public:
    explicit DialogBeGuest(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetAccessCode(const QString& code);
    QString AccessCode() const;
    // Runs the dialog modally; true when a code was confirmed.
    bool Exec();
    void Retranslate();
    static KX::HRESULT AddRecentAccessCode(const QString& code);

    const Ui::DialogBeGuestClass& Form() const { return ui; }
    AccessCodeField* Field() const { return m_field; }

private slots:
    void on_btnCancel_clicked();
    void on_btnOk_clicked();
    void SlotDownArrow();
    void SlotTextEdited();

private:
    Ui::DialogBeGuestClass ui;
    AccessCodeField* m_field;
};
