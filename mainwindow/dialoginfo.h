#pragma once

#include <QCoreApplication>

#include <QDialog>

#include <functional>

class KxStateEngine;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
struct CActiveSession;

namespace Ui {

class DialogInfoClass
{
    Q_DECLARE_TR_FUNCTIONS(DialogInfoClass)

public:
    QVBoxLayout* layoutForm = nullptr;
    QGridLayout* layout = nullptr;
    QLabel* lblMeetingTitle = nullptr;
    QLabel* editTitle = nullptr;
    QLabel* lblAccessCode = nullptr;
    QPushButton* btnCopyAccessCode = nullptr;
    QLabel* editAccessCode = nullptr;
    QFrame* sep1 = nullptr;
    QFrame* sep2 = nullptr;
    QFrame* sep3 = nullptr;
    QLabel* lblTeleconferenceOptions = nullptr;
    QLabel* lblNumber1 = nullptr;
    QLabel* lblTeleconferencingNumbers = nullptr;
    QLabel* lblDialNow = nullptr;
    QPushButton* btnDialNow = nullptr;
    QLabel* lblDialNowExplain = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

} // namespace Ui

// The "Call Information" window: the meeting's title and access code (with a copy button) and how
// to join its audio by telephone. Made once by the main window; closing only hides it.
class DialogInfo : public QDialog
{
    Q_OBJECT

public:
    DialogInfo(QObject* receiver, QWidget* parent);

    void ShowOver(QWidget* parent);
    void Retranslate();
    // The dial-in table as rich text; sets the telephone instruction as it goes. Every text the
    // server sent is escaped: a label is shown as written, never as markup.
    QString BuildDialInText();
    static QString BuildDialInText(const CActiveSession& session, const QString& backupNumber, QString* instruction);
    const Ui::DialogInfoClass& Form() const { return ui; }
    // Where the current session's dial-in entries come from: the session client unless replaced.
    void SetSessionReader(std::function<CActiveSession()> reader) { m_sessionReader = std::move(reader); }

public slots:
    void on_btnCopyAccessCode_clicked();
    void SlotSessionAccessCode(const QString& code);
    void SlotSessionTitle(const QString& title);
    void SlotSessionDialInNumbers(const QString& number1, const QString& number2);
    void SlotConnectedData(bool connected, bool outgoing, bool encrypted);
    void SlotConnectedVoip(bool connected, bool outgoing, bool encrypted);
    void SlotConnectedCall(bool connected);

private:
    QObject* m_receiver;
    Ui::DialogInfoClass ui;
    KxStateEngine* m_stateEngine;
    bool m_inCall = false;
    std::function<CActiveSession()> m_sessionReader;
};
