#include "prefs/setup.h"

#include "ui_setup.h"

#include "prefs/kxcombobox.h"
#include "prefs/pref.h"
#include "prefs/servicehosts.h"
#include "prefs/skin.h"

#include "server/xps.h"

#include "core/services/platformutils.h"
#include "core/services/settingsstore.h"

#include <QUuid>

// The registered preferences: key, storage, default, widget and page group, in registration order.

namespace {

constexpr int kProxyAbsent = 999;
const QString kEmpty;

} // namespace

void Setup::RegisterPreferences()
{
    auto& f = *ui;
    const QString proxyConfig = QStringLiteral("pref_proxyConfig");
    if (settingsGetInt(proxyConfig, kProxyAbsent, false) == kProxyAbsent)
        settingsSetValue(proxyConfig, QStringLiteral("-1")); // never configured
    if (isMacOsAfter6())
        Pref::SetValue(QStringLiteral("pref_useGdiCapture2"), false, false);
    const QString loginGuid = QStringLiteral("pref_loginGuid");
    if (settingsGetEncoded(loginGuid, kEmpty).isEmpty())
        settingsSetEncoded(loginGuid, QUuid::createUuid().toString());
    if (Xps* client = Client())
        client->SetLocationKey(settingsGetEncoded(loginGuid, kEmpty));

    Pref::RegisterEncoded(QStringLiteral("pref_acctEMail"), kEmpty);
    Pref::RegisterPlain(QStringLiteral("pref_voipTcp"), true);
    Pref::RegisterPlain(QStringLiteral("pref_voipServerAddress_Pz5"), QLatin1String(ServiceHosts::kVoiceServerHost));
    Pref::RegisterEncoded(QStringLiteral("pref_voipCallerid"), kEmpty);
    Pref::RegisterPlain(QStringLiteral("custom_debug"), false);
    Pref::RegisterPlain(QStringLiteral("custom_debug_console"), false);
    Pref::RegisterPlain(QStringLiteral("custom_debug_to_log"), false);
    Pref::RegisterPlain(QStringLiteral("pz5_pref_dockPostition"), 5);
    Pref::RegisterPlain(QStringLiteral("custom_colorTolerance"), 0);
    Pref::RegisterPlain(QStringLiteral("pref_useHighQuality"), true);
    Pref::RegisterPlain(QStringLiteral("pref_useGoodQuality"), true);
    Pref::RegisterPlain(QStringLiteral("pref_useMediumQuality"), true);
    Pref::RegisterPlain(QStringLiteral("pref_useLowQuality"), true);
    Pref::RegisterWidget(QStringLiteral("pref_miscUpdateLevel2"), 1, f.cmbUpdateLevel, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_miscLogLevel"), 99, f.cmbLogLevel, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_watchdog"), 0, f.cmbWatchdog, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_calleridLookupUrl"), QLatin1String(ServiceHosts::kCallerIdLookupUrl),
                         f.editCalleridUrl, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_quickAccessUrl"), kEmpty, f.editQuickAccess, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_startMinimized"), false, f.chkStartMinimized, Pref::NoGroup);
    Pref::RegisterPlain(QStringLiteral("pref_closeOption"), 1);
    Pref::RegisterWidget(QStringLiteral("pref_closeAsk"), true, f.chkExitAsk, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_autoShare_pz5"), false, f.chkAutoShare, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_encryption"), false, f.chkEncrypt, Pref::NoGroup);
    const bool school = Skin::IsEdition(Skin::FileSkinKey(), QStringLiteral("wrf"));
    Pref::RegisterWidget(QStringLiteral("pref_autoShareRecordings_pz5"), school, f.chkAutoShareRecording,
                         Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_privChatMix"), true, f.chkPrivateChatWithPublicChat, Pref::NoGroup);
    // Every start begins without a log file.
    Pref::SetValue(QStringLiteral("pref_saveLogs"), false, false);
    Pref::RegisterWidget(QStringLiteral("pref_saveLogs"), false, f.chkSaveLogs, Pref::NoGroup);

    // The field always shows the server in use.
    Pref::SetValue(QStringLiteral("custom_webserver_url"), GetWebServerUrl(), false);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_acctUsername"), kEmpty, f.editUserName, Pref::AccountGroup);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_acctPassword"), kEmpty, f.editPassword, Pref::AccountGroup);
    Pref::RegisterWidget(QStringLiteral("custom_webserver_url"), DefaultWebServerUrl(), f.editAuthenticationServer,
                         Pref::AccountGroup);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_acctFirstname"), kEmpty, f.editFirstname, Pref::AccountGroup);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_acctLastname"), kEmpty, f.editLastname, Pref::AccountGroup);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_acctAlias"), QStringLiteral("Guest"), f.editAlias,
                                Pref::AccountGroup);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_acctCompany"), kEmpty, f.editCompany, Pref::AccountGroup);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_acctTitle"), kEmpty, f.editTitle, Pref::AccountGroup);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_acctPhone"), kEmpty, f.editPhone, Pref::AccountGroup);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_locationDescription"), kEmpty, f.editLocation,
                                Pref::AccountGroup);
    Pref::RegisterWidget(QStringLiteral("pref_voipRegister"), true, f.chkInComingCalls, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_voiceInputdevice"), kEmpty, f.cmbMic, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_voiceInputdeviceSP"), kEmpty, f.cmbMicSP, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_voiceOutputdevice"), kEmpty, f.cmbSpeaker, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_voiceOutputdeviceSP"), kEmpty, f.cmbSpeakerSP, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_voiceRingdevice"), kEmpty, f.cmbRinger, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_voiceRingPcSpeaker"), true, f.chkRingSpeaker, Pref::NoGroup);
    Pref::RegisterWidget(proxyConfig, 0, f.cmbProxyType, Pref::ProxyGroup);
    Pref::RegisterWidget(QStringLiteral("pref_proxyHttpAddress"), kEmpty, f.editProxyHttpAddress, Pref::ProxyGroup);
    Pref::RegisterWidget(QStringLiteral("pref_proxyHttpPort"), 0, f.editProxyHttpPort, Pref::ProxyGroup);
    Pref::RegisterWidget(QStringLiteral("pref_proxyHttpsAddress"), kEmpty, f.editProxyHttpsAddress, Pref::ProxyGroup);
    Pref::RegisterWidget(QStringLiteral("pref_proxyHttpsPort"), 0, f.editProxyHttpsPort, Pref::ProxyGroup);
    Pref::RegisterWidget(QStringLiteral("pref_voipPort"), 0, f.editUdpPort, Pref::NoGroup);

    f.cmbSIPDestPort->hide();
    f.lblDestPort->hide();
    f.gridAdvanced->removeWidget(f.cmbSIPDestPort);
    f.gridAdvanced->removeWidget(f.lblDestPort);

    Pref::RegisterWidget(QStringLiteral("pref_networkSpeedIndex"), 0, f.cmbNetSpeed, Pref::NoGroup);

    // The visible list keeps the servers added at run time; re-translating the form refills a spare.
    m_dataServerBox = f.cmbDataServer;
    auto* spare = new KxComboBox;
    m_spareDataServerBox.reset(spare);
    f.cmbDataServer = spare;

    Pref::RegisterWidget(QStringLiteral("pref_location"), kEmpty, m_dataServerBox, Pref::NoGroup);
    Pref::RegisterEncoded(QStringLiteral("pref_locationId"), 0);
    Pref::RegisterPlain(QStringLiteral("pref_locationDesc"), kEmpty);
    Pref::RegisterWidget(QStringLiteral("pref_locationForce"), false, f.chkDataServerForce, Pref::NoGroup);
}
