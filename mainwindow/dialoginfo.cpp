// The call information window and its dial-in table.
#include "mainwindow/dialoginfo.h"

#include "core/desktop/pictures.h"

#include "prefs/setup.h"
#include "server/caccountinfo.h"
#include "server/cactivesession.h"
#include "session/kxevent.h"
#include "session/kxstateengine.h"
#include "session/panoptixclient.h"

#include "core/services/dialoghelpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kDialWithPhone = "1) Dial Teleconference Number with Phone";
const char* const kAskTheHost = "Please contact the host for audio options for the session.";
const char* const kTollFree = "Toll Free";

QFrame* separator(QDialog* dialog, const char* name)
{
    auto* line = new QFrame(dialog);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The meeting's title, code and numbers come from the service and its participants: every label
// shows its text as written, except the dial-in table, which escapes what it puts in.
QLabel* label(QDialog* dialog, const char* name)
{
    auto* item = new QLabel(dialog);
    item->setObjectName(QLatin1String(name));
    item->setTextFormat(Qt::PlainText);
    return item;
}

} // namespace

void Ui::DialogInfoClass::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DialogInfoClass"));
    dialog->resize(554, 380);
    dialog->setMinimumSize(500, 380);
    dialog->setMaximumSize(600, 380);
    dialog->setBaseSize(450, 200);
    dialog->setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    layoutForm = new QVBoxLayout(dialog);
    layoutForm->setObjectName(QStringLiteral("layoutForm"));
    layoutForm->setSpacing(6);
    layoutForm->setContentsMargins(11, 11, 11, 11);
    layout = new QGridLayout();
    layout->setObjectName(QStringLiteral("layout"));
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(4);

    lblMeetingTitle = label(dialog, "lblMeetingTitle");
    editTitle = label(dialog, "editTitle");
    lblAccessCode = label(dialog, "lblAccessCode");
    btnCopyAccessCode = new QPushButton(dialog);
    btnCopyAccessCode->setObjectName(QStringLiteral("btnCopyAccessCode"));
    btnCopyAccessCode->setMaximumSize(24, 24);
    btnCopyAccessCode->setIcon(KX::Picture(QStringLiteral("copy.png")));
    editAccessCode = label(dialog, "editAccessCode");
    sep1 = separator(dialog, "sep1");
    sep2 = separator(dialog, "sep2");
    sep3 = separator(dialog, "sep3");
    lblTeleconferenceOptions = label(dialog, "lblTeleconferenceOptions");
    QFont heading = lblTeleconferenceOptions->font();
    heading.setPointSize(14);
    heading.setBold(true);
    lblTeleconferenceOptions->setFont(heading);
    lblNumber1 = label(dialog, "lblNumber1");
    lblTeleconferencingNumbers = label(dialog, "lblTeleconferencingNumbers");
    lblDialNow = label(dialog, "lblDialNow");
    btnDialNow = new QPushButton(dialog);
    btnDialNow->setObjectName(QStringLiteral("btnDialNow"));
    lblDialNowExplain = label(dialog, "lblDialNowExplain");

    layout->addWidget(lblMeetingTitle, 0, 0);
    layout->addWidget(editTitle, 0, 2);
    layout->addWidget(lblAccessCode, 1, 0);
    layout->addWidget(btnCopyAccessCode, 1, 1);
    layout->addWidget(editAccessCode, 1, 2);
    layout->addWidget(sep1, 2, 0);
    layout->addWidget(sep2, 2, 1);
    layout->addWidget(sep3, 2, 2);
    // The heading has its row to itself; the instruction, the title and the numbers wrap, so the
    // window's width holds them whole.
    layout->addWidget(lblTeleconferenceOptions, 3, 0, 1, 3);
    layout->addWidget(lblNumber1, 4, 0, Qt::AlignTop);
    layout->addWidget(lblTeleconferencingNumbers, 4, 2);
    layout->addWidget(lblDialNow, 5, 0);
    layout->addWidget(btnDialNow, 5, 2);
    layout->addWidget(lblDialNowExplain, 6, 2);
    for (QLabel* wrapped : {editTitle, lblNumber1, lblTeleconferencingNumbers})
        wrapped->setWordWrap(true);
    layoutForm->addLayout(layout);
    retranslateUi(dialog);
    editTitle->setText(QStringLiteral("xxx"));
    editAccessCode->setText(QStringLiteral("xxx"));
    lblNumber1->setText(QStringLiteral("  1) Dial Teleconference Number with Telephone"));
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::DialogInfoClass::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("Call Information"));
    lblMeetingTitle->setText(tr("Meeting Title"));
    lblAccessCode->setText(tr("Access Code and PIN"));
    btnCopyAccessCode->setToolTip(tr("Copy Access Code to Clipboard"));
    lblTeleconferenceOptions->setText(tr("Teleconference Options"));
    lblDialNow->setText(tr("  2) Connect with PZ5"));
    btnDialNow->setText(tr("Connect with PZ5 Now*"));
    lblDialNowExplain->setText(tr("* No additional charges apply.\n** Only available in \nselect conferences"));
}

DialogInfo::DialogInfo(QObject* receiver, QWidget* parent)
    : QDialog(parent)
    , m_receiver(receiver)
    , m_stateEngine(KxStateEngine::Instance())
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (receiver)
        connect(ui.btnDialNow, SIGNAL(clicked()), receiver, SLOT(SlotAddVoiceToCall()));
    if (KxEvent* hub = m_stateEngine ? m_stateEngine->GetEvent() : nullptr) {
        connect(hub, &KxEvent::SignalSessionAccessCode, this, &DialogInfo::SlotSessionAccessCode);
        connect(hub, &KxEvent::SignalSessionTitle, this, &DialogInfo::SlotSessionTitle);
        connect(hub, &KxEvent::SignalSessionDialInNumbers, this, &DialogInfo::SlotSessionDialInNumbers);
        connect(hub, &KxEvent::SignalConnectedData, this, &DialogInfo::SlotConnectedData);
        connect(hub, &KxEvent::SignalConnectedVoip, this, &DialogInfo::SlotConnectedVoip);
        connect(hub, &KxEvent::SignalConnectedCall, this, &DialogInfo::SlotConnectedCall);
    }
    const QString notAvailable = tr("N/A");
    ui.editAccessCode->setText(m_stateEngine ? m_stateEngine->GetSessionAccessCode() : notAvailable);
    ui.editTitle->setText(m_stateEngine ? m_stateEngine->GetSessionTitle() : notAvailable);
    ui.lblTeleconferencingNumbers->setTextFormat(Qt::RichText);
    ui.lblTeleconferencingNumbers->setText(BuildDialInText());
    ui.btnDialNow->hide();
    ui.lblDialNow->hide();
    ui.lblDialNowExplain->hide();
    hide();
}

void DialogInfo::ShowOver(QWidget* parent)
{
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    if (windowModality() == Qt::ApplicationModal)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::BypassGraphicsProxyWidget);
    show();
    activateWindow();
    setFocus();
}

void DialogInfo::Retranslate()
{
    ui.retranslateUi(this);
}

QString DialogInfo::BuildDialInText()
{
    CActiveSession session;
    if (m_sessionReader)
        session = m_sessionReader();
    else if (PanoptixClient* client = PanoptixClient::Instance())
        session = client->ActiveSession();
    CAccountInfo account;
    Setup::LoadAccountInfo(account);
    QString instruction;
    const QString text = BuildDialInText(session, account.backup, &instruction);
    ui.lblNumber1->setText(instruction);
    return text;
}

QString DialogInfo::BuildDialInText(const CActiveSession& session, const QString& backupNumber, QString* instruction)
{
    QString text = QStringLiteral("<html><body><p align=\"left\"><table>");
    if (!session.calcAllDialIns.isEmpty()) {
        *instruction = QLatin1String(kDialWithPhone);
        if (!backupNumber.isEmpty())
            text += QStringLiteral("<tr><b>Emergency Backup Number:</b></tr><tr><b>%1</b></tr>")
                        .arg(backupNumber.toHtmlEscaped());
        const QStringList entries = session.calcAllDialIns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& entry : entries) {
            const QStringList parts = entry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
            if (parts.size() != 2) {
                text += entry.toHtmlEscaped();
                continue;
            }
            const QString cells = parts.at(1) == QLatin1String(kTollFree) ? QStringLiteral("<td>**%1:</td> <td>%2</td>")
                                                                          : QStringLiteral("<td>%1:</td> <td>%2</td>");
            text += QStringLiteral("<tr>") + cells.arg(parts.at(1).toHtmlEscaped(), parts.at(0).toHtmlEscaped())
                    + QStringLiteral("</tr>");
        }
    } else if (!session.calcCustomDialIn.isEmpty()) {
        text += QStringLiteral("<tr><td>Number:&nbsp;&nbsp;</td><td> %1</td></tr><tr><td>PIN:</td><td> %2</td></tr>")
                    .arg(session.calcCustomDialIn.toHtmlEscaped(), session.calcGuestAc.toHtmlEscaped());
        *instruction = QLatin1String(kDialWithPhone);
    } else {
        *instruction = QLatin1String(kAskTheHost);
    }
    return text + QStringLiteral("</table></p></body></html>");
}

void DialogInfo::on_btnCopyAccessCode_clicked()
{
    if (!ui.editAccessCode)
        return;
    QApplication::clipboard()->setText(ui.editAccessCode->text().trimmed(), QClipboard::Clipboard);
    showInfoDialogDefaultTitle(tr("Access Code was copied to the clipboard."), this);
}

void DialogInfo::SlotSessionAccessCode(const QString& code)
{
    ui.editAccessCode->setText(code);
}

void DialogInfo::SlotSessionTitle(const QString& title)
{
    ui.editTitle->setText(title);
}

// New numbers replace the table the call showed.
void DialogInfo::SlotSessionDialInNumbers(const QString& number1, const QString& number2)
{
    Q_UNUSED(number1)
    Q_UNUSED(number2)
    if (m_inCall)
        ui.lblTeleconferencingNumbers->setText(BuildDialInText());
}

void DialogInfo::SlotConnectedData(bool connected, bool outgoing, bool encrypted)
{
    Q_UNUSED(connected)
    Q_UNUSED(outgoing)
    Q_UNUSED(encrypted)
}

void DialogInfo::SlotConnectedVoip(bool connected, bool outgoing, bool encrypted)
{
    Q_UNUSED(connected)
    Q_UNUSED(outgoing)
    Q_UNUSED(encrypted)
}

void DialogInfo::SlotConnectedCall(bool connected)
{
    m_inCall = connected;
    ui.lblTeleconferencingNumbers->setText(connected ? BuildDialInText() : QString());
}
