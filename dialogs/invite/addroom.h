#pragma once

#include "server/cplannedsession.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// "Add New Room": a signed-in host names a new room, and the server makes it. The dialog stays
// until the server has answered, tells the user what came of it, and then deletes itself; the
// room lists learn of the new room from the same answer.
class addRoom : public QDialog
{
    Q_OBJECT

public:
    static const char* const kShowNoticeKey;

    struct Form
    {
        QDialogButtonBox* buttonBox = nullptr;
        QLineEdit* roomName = nullptr;
        QLabel* roomLabel = nullptr;
    };

    explicit addRoom(QWidget* parent = nullptr);
    const Form& form() const { return m_form; }

signals:
    // The server's answer was told to the user (or nothing was sent); the dialog is going.
    void SignalFinished(bool created);

public slots:
    void SlotXpsAddSession(bool success, const CPlannedSession& session);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_buttonBox_accepted();

private:
    void buildForm();
    void finish(bool created);

    Form m_form;
};
