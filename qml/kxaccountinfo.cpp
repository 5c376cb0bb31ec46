/*
 * Links the account views to the preferences, to Xps and to the window's host object. Typed
 * credentials wait in pending members until validateAccount stores them and starts the validation;
 * the outcome comes back through the host signals connected in the constructor. The outcome slots
 * update the state held here before they tell the views. Without a host, no outcome arrives and
 * the window actions do nothing.
 */
#include "qml/kxaccountinfo.h"

#include "prefs/pref.h"
#include "prefs/setup.h"
#include "prefs/skin.h"
#include "qml/iqmlwindowmanager.h"
#include "qml/kxqmlhost.h"
#include "server/xps.h"

namespace KX {

KxAccountInfo::KxAccountInfo(QObject* parent)
    : QObject(parent)
    , m_host(KxQmlHost::Instance())
{
    if (!m_host)
        return;
    connect(m_host, &KxQmlHost::SignalAccountInfoBeforeValidation, this,
            &KxAccountInfo::SlotInfoLoadedBeforeValidation);
    connect(m_host, &KxQmlHost::SignalValidateFail, this, &KxAccountInfo::SlotValidateFailed);
    connect(m_host, &KxQmlHost::SignalValidateSuccess, this, &KxAccountInfo::SlotValidateSuccess);
    connect(m_host, &KxQmlHost::SignalAccountInfoClearFailSwitch, this, &KxAccountInfo::SlotProfileSwitchValidateFail);
}

KxAccountInfo::~KxAccountInfo() = default;

void KxAccountInfo::setDisplayName(const QString& name)
{
    if (name.isEmpty())
        return;
    Pref::SetValue(QStringLiteral("pref_acctAlias"), name, true);
    m_account.fixedAlias = name;
}

// The view's write reaches the window's flag; the notification is the validation's alone.
void KxAccountInfo::setCanWb(bool can)
{
    if (m_host)
        m_host->SetWhiteboardEnabled(can);
}

bool KxAccountInfo::canWb() const
{
    // Worked out afresh on each read; the edition, the account's wb or the window's flag is enough
    // on its own. m_canWhiteboard plays no part here.
    const Skin* skin = Skin::Instance();
    if ((skin && skin->WhiteboardAlways()) || (Xps::Instance() && Xps::Instance()->GetAccount().wb))
        return true;
    return m_host && m_host->WhiteboardEnabled();
}

void KxAccountInfo::setCanWhiteboard(bool b)
{
    // m_canWhiteboard is the last result announced, kept so that two successful validations in a
    // row with the same result emit canWbChanged at most once.
    if (b == m_canWhiteboard)
        return;
    m_canWhiteboard = b;
    emit canWbChanged();
}

void KxAccountInfo::SlotInfoLoadedBeforeValidation()
{
    if (Xps::Instance())
        m_account = Xps::Instance()->GetAccount();
    emit infoUpdatedBeforeValidate();
}

// The preferences validate when asked to, not on each change of a credential, so the typed
// values can be stored one after the other.
void KxAccountInfo::validateAccount()
{
    Setup* setup = Setup::Instance();
    if (!setup)
        return;
    // A known user name selects its profile; only an unknown one is written as the user name. The
    // typed server and password are stored after this step, so they come last.
    const int profile = setup->FindProfile(m_pendingUserName);
    if (profile >= 0)
        setup->SelectProfile(profile);
    else
        Pref::SetValue(QStringLiteral("pref_acctUsername"), m_pendingUserName, true, Pref::LeaveEnabled, true);
    setup->SetWebServer(m_pendingServer);
    setup->EmitAccountProfiles();
    Pref::SetValue(QStringLiteral("pref_acctPassword"), m_pendingPassword, true, Pref::LeaveEnabled, true);
    // The typed password is dropped once stored, so setPassword must be called before each
    // validation; the user name and server stay for the next one.
    m_pendingPassword.clear();
    setup->SlotValidateAccount();
}

void KxAccountInfo::clearAccount()
{
    if (Setup* setup = Setup::Instance())
        setup->SlotClearAccount();
    emit clearInfo();
}

void KxAccountInfo::SlotValidateFailed()
{
    m_validated = false;
    emit validateFail();
    setCanWhiteboard(false);
    if (Setup* setup = Setup::Instance())
        setup->UpdatePhoneWidgets();
}

void KxAccountInfo::SlotValidateSuccess()
{
    if (m_host) {
        m_host->CloseLogin();
        if (IQmlWindowManager* manager = m_host->WindowManager())
            manager->showAll();
    }
    m_validated = true;
    // The record is refreshed before the signal, so a handler that reads userName() or
    // isHostAccount() gets the new account.
    if (Xps::Instance())
        m_account = Xps::Instance()->GetAccount();
    emit validateSuccess();
    const Skin* skin = Skin::Instance();
    setCanWhiteboard((skin && skin->WhiteboardAlways()) || m_account.st);
}

void KxAccountInfo::SlotProfileSwitchValidateFail()
{
    Setup* setup = Setup::Instance();
    const QVariantMap profile = setup ? setup->ProfileCredentials(setup->CurrentProfileIndex()) : QVariantMap();
    m_account.username = profile.value(QStringLiteral("username")).toString();
    m_account.password = profile.value(QStringLiteral("password")).toString();
    const QString server = profile.value(QStringLiteral("server")).toString();
    // A profile without a server keeps the authUrl already held, while user name and password are
    // overwritten even by empty values, as happens without a Setup.
    if (!server.isEmpty())
        m_account.authUrl = server;
    emit infoUpdatedBeforeValidate();
}

bool KxAccountInfo::isPZAccount() const
{
    // AccountSkinKey returns the normalized form, so comparing with lower case is enough; a blank
    // stored key counts as "pz".
    return Skin::AccountSkinKey() == QLatin1String("pz");
}

bool KxAccountInfo::isWRFAccount() const
{
    return Skin::AccountSkinKey() == QLatin1String("wrf");
}

QString KxAccountInfo::installedUserType() const
{
    return Skin::HostGuestLabel();
}

void KxAccountInfo::logout()
{
    if (m_host)
        m_host->LogoutAction();
}

void KxAccountInfo::showJoinMeeting()
{
    if (m_host)
        m_host->ShowJoinMeeting();
}

} // namespace KX
