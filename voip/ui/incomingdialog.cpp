#include "voip/ui/incomingdialog.h"

#include "core/desktop/pictures.h"

#include "core/desktop/fileutils.h"
#include "core/services/logwindow.h"
#include "prefs/pref.h"
#include "prefs/setup.h"
#include "voip/iphonehost.h"
#include "voip/pzphone.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kMaxLookupLength = 20;

// lupdate reads IncomingFormTexts::tr as the context the texts are looked up in.
struct IncomingFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(InComingDialogClass)
};

} // namespace

InComingDialog::InComingDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    SetupUi();
    hide();
}

void InComingDialog::SetupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("InComingDialogClass"));
    resize(365, 78);
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    vboxLayout = new QVBoxLayout(this);
    vboxLayout->setSpacing(6);
    vboxLayout->setContentsMargins(9, 9, 9, 9);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    lblFrom = new QLabel(this);
    lblFrom->setObjectName(QStringLiteral("lblFrom"));
    lblFrom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Names come from the caller: never rich text.
    lblFrom->setTextFormat(Qt::PlainText);
    vboxLayout->addWidget(lblFrom);
    hboxLayout = new QHBoxLayout();
    hboxLayout->setSpacing(6);
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        hboxLayout->addWidget(b);
        return b;
    };
    btnLookupCallerid = button("btnLookupCallerid");
    btnInComingReject = button("btnInComingReject");
    btnInComingIgnore = button("btnInComingIgnore");
    btnInComingAnswer = button("btnInComingAnswer");
    btnInComingAnswer->setDefault(true);
    vboxLayout->addLayout(hboxLayout);
    setTabOrder(btnLookupCallerid, btnInComingReject);
    setTabOrder(btnInComingReject, btnInComingIgnore);
    setTabOrder(btnInComingIgnore, btnInComingAnswer);
    Retranslate();
    QMetaObject::connectSlotsByName(this);
}

void InComingDialog::Retranslate()
{
    setWindowTitle(IncomingFormTexts::tr("Answer Incoming Call?"));
    lblFrom->setText(IncomingFormTexts::tr("from"));
    btnLookupCallerid->setText(IncomingFormTexts::tr("Lookup"));
    btnInComingReject->setText(IncomingFormTexts::tr("Reject"));
    btnInComingIgnore->setText(IncomingFormTexts::tr("Ignore"));
    btnInComingAnswer->setText(IncomingFormTexts::tr("Answer"));
}

QString InComingDialog::LabelText() const
{
    return lblFrom->text();
}

void InComingDialog::ShowCall(int call, bool ringing, QString remoteName, QString remoteAddress, QString localName,
                              QString localAddress)
{
    m_callId = call;
    if (!ringing) {
        hide();
        return;
    }
    m_callerNumber = remoteAddress;
    const int colon = remoteName.indexOf(QLatin1Char(':'));
    m_callerPrefix = colon >= 0 ? remoteName.left(colon + 1).toUpper() : QString();
    if (remoteAddress.size() <= kMaxLookupLength) {
        if (IPhoneHost* host = phoneHost()) {
            host->CallerIdLookup(remoteAddress, true, this);
            host->CallerIdLookup(remoteAddress, false, this);
        }
    }
    QString text;
    if (!m_callerPrefix.isEmpty())
        text += m_callerPrefix + QLatin1Char(' ');
    text += tr("InComing Call: ");
    if (!remoteName.isEmpty() || !remoteAddress.isEmpty()) {
        text += QLatin1Char(' ') + tr("from");
        if (!remoteName.isEmpty())
            text += QStringLiteral(" '") + remoteName + QLatin1Char('\'');
        if (!remoteAddress.isEmpty())
            text += QStringLiteral(" [") + tr("caller-id") + QLatin1Char(' ') + remoteAddress + QLatin1Char(']');
    }
    if (!localName.isEmpty() || !localAddress.isEmpty()) {
        text += QLatin1Char(' ') + tr("to");
        if (!localName.isEmpty())
            text += QStringLiteral(" '") + localName + QLatin1Char('\'');
        if (!localAddress.isEmpty())
            text += QStringLiteral(" [") + localAddress + QLatin1Char(']');
    }
    LogWindow::Log(text, 0);
    lblFrom->setText(text);
    if (isMinimized())
        activateWindow();
    m_lookupUrl = Pref::GetString(QStringLiteral("pref_calleridLookupUrl"));
    btnLookupCallerid->setEnabled(true);
    showNormal();
}

void InComingDialog::SlotCallerIdLookup(bool ok, QString key, QString show)
{
    if (!ok || key != m_callerNumber || show.isEmpty())
        return;
    lblFrom->setText(tr("%1 InComing call from '%2'").arg(m_callerPrefix, show));
}

void InComingDialog::RejectCall(int call)
{
    hide();
    if (pzphone* phone = pzphone::Instance())
        phone->Reject(call);
}

void InComingDialog::on_btnInComingAnswer_clicked()
{
    hide();
    emit SignalAcceptCall(m_callId);
}

void InComingDialog::on_btnInComingReject_clicked()
{
    RejectCall(m_callId);
}

void InComingDialog::on_btnInComingIgnore_clicked()
{
    LogWindow::Log(QStringLiteral("InComing Call: Ignore Call and let it Ring Without Hearing It"), 0);
    hide();
    if (pzphone* phone = pzphone::Instance())
        phone->Ignore(m_callId);
}

QString InComingDialog::LookupAddress() const
{
    if (m_callerNumber.isEmpty())
        return QString();
    const QString number = QString::fromLatin1(QUrl::toPercentEncoding(m_callerNumber));
    QString address;
    if (m_lookupUrl.contains(QLatin1String("%1")))
        address = QString(m_lookupUrl).replace(QLatin1String("%1"), number);
    else if (!m_lookupUrl.isEmpty())
        address = m_lookupUrl + number;
    else
        address = QStringLiteral("%1/tools?number=%2").arg(Setup::GetWebServerUrl(), number);
    // The caller controls the number, the setting the rest: only a well-formed https page opens.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty())
        return QString();
    return address;
}

void InComingDialog::on_btnLookupCallerid_clicked()
{
    if (m_callerNumber.isEmpty())
        return;
    const QString address = LookupAddress();
    if (address.isEmpty()) {
        LogWindow::Log(QStringLiteral("InComing Call: caller lookup address is not https; not opened"), 0);
        return;
    }
    shellOpen(address);
}
