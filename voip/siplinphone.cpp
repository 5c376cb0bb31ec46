/*
 * Runs a liblinphone core behind the SipEngine interface: Init configures it, Start opens its
 * transports, and Iterate has to be called again and again, since the library does its network
 * work there. Library callbacks find the engine through the core's user data. Accounts, shared
 * credentials and calls sit in maps that hold library references, given back by AccDel, by a
 * call's Released state or by Destroy. OnCallState translates the library's call states into the
 * SipInvite states passed to config.cb, after refusing incoming calls whose source the host does
 * not allow.
 */
#include "voip/siplinphone.h"


#include <QByteArray>

namespace {

// Null once Destroy has cleared the user data, so both callbacks test the result before using it.
LinphoneEngine* implOf(LinphoneCore* core)
{
    return static_cast<LinphoneEngine*>(linphone_core_get_user_data(core));
}

void callStateChanged(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state, const char*)
{
    if (LinphoneEngine* self = implOf(core))
        self->OnCallState(call, state);
}

void authenticationRequested(LinphoneCore* core, LinphoneAuthInfo* info, LinphoneAuthMethod)
{
    const char* realm = linphone_auth_info_get_realm(info);
    if (LinphoneEngine* self = implOf(core))
        self->OnAuthenticationRequested(QString::fromUtf8(realm ? realm : ""));
}

// Callers pass constData() of the returned temporary straight into a library call. It lives until
// the end of that full expression, so the pointer must not be kept in a variable.
QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

QString text(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// InfoOf passes its invite state as the index, so the order here has to follow the SipInvite
// values: 5 gives "CONFIRMED", while 7 or -1 gives "?".
const char* stateText(int state)
{
    static const char* const kNames[] = {"NULL", "CALLING", "INCOMING", "EARLY", "CONNECTING", "CONFIRMED",
                                         "DISCONNCTD"};
    return state >= 0 && state <= 6 ? kNames[state] : "?";
}

} // namespace

// Returns 0 without looking at cfg while a core exists, -1 when no core could be created, and -2
// when the transports were refused. After -2 the core is still there and Destroy has to release
// it.
int LinphoneEngine::Init(const SipStackConfig& cfg)
{
    if (core)
        return 0;
    config = cfg;
    LinphoneFactory* factory = linphone_factory_get();
    // With no file name the configuration lives in memory only, so each core starts from the
    // values set below.
    LinphoneConfig* lcfg = linphone_factory_create_config(factory, nullptr);
    linphone_config_set_int(lcfg, "video", "capture", 0);
    linphone_config_set_int(lcfg, "video", "display", 0);
    linphone_config_set_int(lcfg, "video", "automatically_initiate", 0);
    linphone_config_set_int(lcfg, "video", "automatically_accept", 0);
    linphone_config_set_int(lcfg, "sip", "sip_random_port", 0);
    linphone_config_set_int(lcfg, "misc", "enable_basic_to_client_group_chat_room_migration", 0);
    linphone_config_set_int(lcfg, "misc", "real_early_media", 0);
    // The voice server's calls are buffered against jitter from 200 ms, nominally 200 ms, up to
    // 3000 ms, growing as the network needs it.
    linphone_config_set_int(lcfg, "rtp", "audio_jitt_comp", SipStack::kJitterNominalMs);
    linphone_config_set_int(lcfg, "rtp", "jitter_buffer_min_size", SipStack::kJitterMinMs);
    linphone_config_set_int(lcfg, "rtp", "jitter_buffer_max_size", SipStack::kJitterMaxMs);
    linphone_config_set_int(lcfg, "rtp", "audio_adaptive_jitt_comp_enabled", 1);
    // Call history and friends stay in memory: the client keeps no library database.
    linphone_config_set_string(lcfg, "storage", "uri", ":memory:");
    linphone_config_set_string(lcfg, "storage", "call_logs_db_uri", ":memory:");
    linphone_config_set_string(lcfg, "storage", "zrtp_secrets_db_uri", ":memory:");
    linphone_config_set_string(lcfg, "misc", "friends_db_uri", ":memory:");
    core = linphone_factory_create_core_with_config_3(factory, lcfg, nullptr);
    linphone_config_unref(lcfg);
    if (!core)
        return -1;
    // The user data and callbacks are in place before Start, so the first event already finds its
    // engine.
    linphone_core_set_user_data(core, this);
    cbs = linphone_factory_create_core_cbs(factory);
    linphone_core_cbs_set_call_state_changed(cbs, callStateChanged);
    linphone_core_cbs_set_authentication_requested(cbs, authenticationRequested);
    linphone_core_add_callbacks(core, cbs);

    // The agent decides about every offered call, so the library neither rings on its own nor
    // refuses a second call itself.
    linphone_core_enable_auto_send_ringing(core, FALSE);
    linphone_core_set_max_calls(core, 4);
    linphone_core_set_ring(core, nullptr);
    linphone_core_set_ringback(core, nullptr);
    linphone_core_enable_ipv6(core, FALSE);
    linphone_core_enable_video_capture(core, FALSE);
    linphone_core_enable_video_display(core, FALSE);
    linphone_core_enable_echo_cancellation(core, TRUE);
    // Digits travel as telephone events in the RTP stream, not as SIP INFO requests.
    linphone_core_set_use_rfc2833_for_dtmf(core, TRUE);
    linphone_core_set_use_info_for_dtmf(core, FALSE);
    if (!cfg.userAgent.isEmpty())
        linphone_core_set_user_agent(core, utf8(cfg.userAgent).constData(), nullptr);

    // SRTP goes with signalling over TLS, where the keys travel protected; over UDP or TCP the
    // offer stays plain RTP, which every voice server answers.
    linphone_core_set_media_encryption(core, LinphoneMediaEncryptionNone);
    // These two are the core's defaults. MakeCall raises the encryption to SRTP for a single call
    // whose address uses TLS.
    linphone_core_set_media_encryption_mandatory(core, FALSE);

    LinphoneTransports* transports = linphone_factory_create_transports(factory);
    // A port of 0 switches a transport off, so exactly one of UDP and TCP is opened. With sipPort
    // 5070 and useTcp set, TCP gets 5070 and UDP 0; with sipPort 0 the chosen transport gets a
    // random port.
    const int port = cfg.sipPort > 0 ? cfg.sipPort : LC_SIP_TRANSPORT_RANDOM;
    linphone_transports_set_udp_port(transports, cfg.useTcp ? 0 : port);
    linphone_transports_set_tcp_port(transports, cfg.useTcp ? port : 0);
    // TLS only ever connects out (to a voice server that asks for it): no listening socket.
    linphone_transports_set_tls_port(transports, LC_SIP_TRANSPORT_DONTBIND);
    // A failure is only remembered here and returned at the end, so the remaining settings are
    // applied either way.
    const LinphoneStatus ts = linphone_core_set_transports(core, transports);
    linphone_transports_unref(transports);

    // -1 leaves the choice of the RTP port to the library.
    linphone_core_set_audio_port(core, cfg.rtpPort > 0 ? cfg.rtpPort : -1);

    // Only the first entry counts: if it is blank, no NAT policy is set, even when later entries
    // are filled.
    if (!cfg.stunServers.isEmpty() && !cfg.stunServers.first().trimmed().isEmpty()) {
        LinphoneNatPolicy* nat = linphone_core_create_nat_policy(core);
        linphone_nat_policy_set_stun_server(nat, utf8(cfg.stunServers.first().trimmed()).constData());
        linphone_nat_policy_enable_stun(nat, TRUE);
        linphone_core_set_nat_policy(core, nat);
        linphone_nat_policy_unref(nat);
    }

    linphone_core_set_use_files(core, cfg.useFiles ? TRUE : FALSE);
    if (cfg.useFiles) {
        linphone_core_set_play_file(core, cfg.playFile.isEmpty() ? nullptr : utf8(cfg.playFile).constData());
        linphone_core_set_record_file(core, cfg.recordFile.isEmpty() ? nullptr : utf8(cfg.recordFile).constData());
    }
    return ts == 0 ? 0 : -2;
}

// The order matters: LocalPort, ApplyCodecs and RefreshDevices work on a started core. A start
// that reports success does not prove that a port was bound, so LocalPort is checked as well.
// After a failure the core stays until Destroy.
int LinphoneEngine::Start()
{
    if (!core)
        return -1;
    const LinphoneStatus s = linphone_core_start(core);
    if (s != 0)
        return -1;
    if (LocalPort() <= 0)
        return -2; // no transport could be opened
    ApplyCodecs();
    RefreshDevices();
    return 0;
}

// The library may run OnCallState and OnAuthenticationRequested inside the iterate call. Calls and
// registrations are looked at afterwards, so the result reflects what that round has changed.
bool LinphoneEngine::Iterate()
{
    if (!core)
        return false;
    linphone_core_iterate(core);
    if (linphone_core_get_calls_nb(core) > 0)
        return true;
    for (const Account& a : qAsConst(accounts)) {
        if (linphone_proxy_config_get_state(a.proxy) == LinphoneRegistrationProgress)
            return true;
    }
    return false;
}

// Does nothing without a core, so it may be called twice. The callbacks, the user data and the
// calls map stay alive until the core has stopped, because ending the calls can still bring states
// to OnCallState.
void LinphoneEngine::Destroy()
{
    if (!core)
        return;
    linphone_core_terminate_all_calls(core);
    for (const Account& a : qAsConst(accounts))
        linphone_proxy_config_unref(a.proxy);
    accounts.clear();
    for (const Credential& c : qAsConst(credentials))
        linphone_auth_info_unref(c.auth);
    credentials.clear();
    FreeDevices();
    linphone_core_stop(core);
    // A call released during the stop has already left the map with its reference. Only those
    // still in it are unreferenced here, so none is given back twice.
    for (const Call& c : qAsConst(calls))
        linphone_call_unref(c.call);
    calls.clear();
    linphone_core_remove_callbacks(core, cbs);
    linphone_core_cbs_unref(cbs);
    cbs = nullptr;
    linphone_core_set_user_data(core, nullptr);
    linphone_core_unref(core);
    // A null core makes the other methods refuse work and lets Init build a new one. The codec
    // maps are emptied so that nothing of the old core carries over.
    core = nullptr;
    codecPriorities.clear();
    defaultCodecOrder.clear();
}

// The minimum and maximum come from the configuration Init filled, the nominal value from the core
// itself. Without a core all three are -1. The pointers must not be null.
void LinphoneEngine::JitterBuffer(int* minMs, int* nominalMs, int* maxMs)
{
    LinphoneConfig* lcfg = core ? linphone_core_get_config(core) : nullptr;
    *minMs = lcfg ? linphone_config_get_int(lcfg, "rtp", "jitter_buffer_min_size", -1) : -1;
    *nominalMs = core ? linphone_core_get_audio_jittcomp(core) : -1;
    *maxMs = lcfg ? linphone_config_get_int(lcfg, "rtp", "jitter_buffer_max_size", -1) : -1;
}

// Takes the first port above zero in the order UDP, TCP, TLS: with TCP in use UDP has none, so
// TCP's is returned. If none is open the result is zero or negative, which Start treats as
// failure. The transports object belongs to the caller and is released here.
int LinphoneEngine::LocalPort() const
{
    if (!core)
        return -1;
    LinphoneTransports* used = linphone_core_get_transports_used(core);
    int port = linphone_transports_get_udp_port(used);
    if (port <= 0)
        port = linphone_transports_get_tcp_port(used);
    if (port <= 0)
        port = linphone_transports_get_tls_port(used);
    linphone_transports_unref(used);
    return port;
}

// Returns -1 without a core, -2 for an identity that does not parse and -3 when the proxy
// configuration is refused. *accId is set to -1 first, so it holds a valid id only after success.
int LinphoneEngine::AccAdd(const SipAccountConfig& acc, int* accId)
{
    if (accId)
        *accId = -1;
    if (!core)
        return -1;
    LinphoneFactory* factory = linphone_factory_get();
    LinphoneAddress* identity = linphone_factory_create_address(factory, utf8(acc.identity).constData());
    if (!identity)
        return -2;
    LinphoneProxyConfig* proxy = linphone_core_create_proxy_config(core);
    // The account's own TLS flag wins over the stack's TCP setting. A serverHost of "sbc:5061"
    // with tls set becomes "sip:sbc:5061;transport=tls".
    const QString transport = acc.tls ? QStringLiteral("tls") : config.useTcp ? QStringLiteral("tcp") : QStringLiteral("udp");
    const QByteArray server = utf8(QStringLiteral("sip:%1;transport=%2").arg(acc.serverHost, transport));
    const bool ok = linphone_proxy_config_set_identity_address(proxy, identity) == 0
        && linphone_proxy_config_set_server_addr(proxy, server.constData()) == 0;
    linphone_address_unref(identity);
    // No REGISTER is sent for the account: it supplies the identity and server for calls.
    linphone_proxy_config_enable_register(proxy, FALSE);
    if (!ok || linphone_core_add_proxy_config(core, proxy) != 0) {
        linphone_proxy_config_unref(proxy);
        return -3;
    }
    // Only the digest of user, realm and password is handed over, tied to the one realm: the
    // library then has nothing to answer a challenge of another realm with.
    // The library refuses to choose between two credentials of one user and realm: one is kept
    // per pair, the newest digest replacing an older one.
    const QString key = acc.user + QLatin1Char('\n') + acc.realm;
    // A new pair gets a fresh entry here, a known pair its shared one. The newline in the key
    // keeps user "ab" with realm "c" apart from user "a" with realm "bc".
    Credential& cred = credentials[key];
    if (cred.auth) {
        linphone_core_remove_auth_info(core, cred.auth);
        linphone_auth_info_unref(cred.auth);
    }
    cred.auth = linphone_factory_create_auth_info_2(factory, utf8(acc.user).constData(), nullptr, nullptr,
                                                    utf8(acc.ha1).constData(), utf8(acc.realm).constData(), nullptr,
                                                    "MD5");
    linphone_core_add_auth_info(core, cred.auth);
    // Counts the accounts that share this credential; AccDel counts them down again. It is raised
    // only after every failure return, so a refused account leaves no count behind.
    ++cred.users;
    // Ids only count upwards, so the id of a deleted account is not given to a later one.
    const int id = nextAccId++;
    accounts.insert(id, Account{proxy, key});
    if (accId)
        *accId = id;
    return 0;
}

// An unknown or already deleted id gives -1. The account is taken out of the map by value, so its
// proxy and key remain usable below.
int LinphoneEngine::AccDel(int accId)
{
    if (!core || !accounts.contains(accId))
        return -1;
    const Account a = accounts.take(accId);
    linphone_core_remove_proxy_config(core, a.proxy);
    linphone_proxy_config_unref(a.proxy);
    auto it = credentials.find(a.authKey);
    // With two accounts on one user and realm, the first deletion lowers users from 2 to 1 and
    // keeps the credential; the second reaches 0 and removes it. Dropping it earlier would leave
    // the other account unable to answer a challenge.
    if (it != credentials.end() && --it->users <= 0) {
        linphone_core_remove_auth_info(core, it->auth);
        linphone_auth_info_unref(it->auth);
        credentials.erase(it);
    }
    return 0;
}

// The user part is set through the library instead of being pasted into the text, so an '@' in it
// cannot be taken for the URI's own separator. Returns an empty string when hostPort does not
// parse or the user is refused.
QString LinphoneEngine::BuildUri(const QString& user, const QString& hostPort, const QString& transport)
{
    LinphoneAddress* a = linphone_factory_create_address(linphone_factory_get(), utf8(QStringLiteral("sip:") + hostPort).constData());
    if (!a)
        return QString();
    QString uri;
    if (linphone_address_set_username(a, utf8(user).constData()) == 0) {
        // Any other transport, "udp" included, adds no parameter to the URI.
        if (transport == QLatin1String("tcp"))
            linphone_address_set_transport(a, LinphoneTransportTcp);
        else if (transport == QLatin1String("tls"))
            linphone_address_set_transport(a, LinphoneTransportTls);
        // The library allocates this string; text() copies it before it is freed.
        char* s = linphone_address_as_string_uri_only(a);
        uri = text(s);
        bctbx_free(s);
    }
    linphone_address_unref(a);
    return uri;
}

// Returns -1 for a missing core or unknown account, -2 for a URI that does not parse and -3 when
// the library makes no call. On each of these *callId stays -1.
int LinphoneEngine::MakeCall(int accId, const QString& uri, int* callId)
{
    if (callId)
        *callId = -1;
    if (!core || !accounts.contains(accId))
        return -1;
    LinphoneAddress* to = linphone_factory_create_address(linphone_factory_get(), utf8(uri).constData());
    if (!to)
        return -2;
    LinphoneCallParams* params = linphone_core_create_call_params(core, nullptr);
    linphone_call_params_enable_video(params, FALSE);
    linphone_call_params_set_proxy_config(params, accounts.value(accId).proxy);
    // The transport is read from the URI, so one built by BuildUri with "tls" gets SRTP, and one
    // with "tcp" or "udp" keeps the core's plain RTP.
    if (linphone_address_get_transport(to) == LinphoneTransportTls)
        linphone_call_params_set_media_encryption(params, LinphoneMediaEncryptionSRTP);
    LinphoneCall* call = linphone_core_invite_address_with_params(core, to, params);
    linphone_call_params_unref(params);
    linphone_address_unref(to);
    if (!call)
        return -3;
    // The invite can already have brought a state to OnCallState, which then gave the call its id.
    // IdOf returns that same id, so the program may hear of it through a callback before *callId
    // is set.
    const int id = IdOf(call);
    if (callId)
        *callId = id;
    return 0;
}

// 180 signals ringing, which Init has stopped the library from doing by itself, and 200 accepts.
// Any other code declines: 486 goes out as "Busy Here", a code without a phrase of its own as
// "Decline".
int LinphoneEngine::Answer(int callId, int code)
{
    LinphoneCall* call = CallOf(callId);
    if (!call)
        return -1;
    if (code == 180) {
        linphone_call_notify_ringing(call);
        return 0;
    }
    if (code == 200) {
        // Built from the call, so the parameters start from what the caller offered; only video is
        // then switched off.
        LinphoneCallParams* params = linphone_core_create_call_params(core, call);
        linphone_call_params_enable_video(params, FALSE);
        const LinphoneStatus s = linphone_call_accept_with_params(call, params);
        linphone_call_params_unref(params);
        return s == 0 ? 0 : -2;
    }
    LinphoneErrorInfo* ei = linphone_factory_create_error_info(linphone_factory_get());
    const char* phrase = code == 600 ? "Busy Everywhere" : code == 403 ? "Forbidden" : code == 486 ? "Busy Here" : "Decline";
    linphone_error_info_set(ei, "SIP", LinphoneReasonUnknown, code, phrase, nullptr);
    const int s = linphone_call_decline_with_error_info(call, ei);
    linphone_error_info_unref(ei);
    return s == 0 ? 0 : -2;
}

// Only asks for the end of the calls. Their map entries stay until OnCallState sees each one
// released.
void LinphoneEngine::HangupAll()
{
    if (core)
        linphone_core_terminate_all_calls(core);
}

// An ended call stays in the map until it is released, so the state has to be checked as well as
// the id.
bool LinphoneEngine::IsActive(int callId)
{
    LinphoneCall* call = CallOf(callId);
    if (!call)
        return false;
    const LinphoneCallState s = linphone_call_get_state(call);
    return s != LinphoneCallStateEnd && s != LinphoneCallStateError && s != LinphoneCallStateReleased;
}

bool LinphoneEngine::HasMedia(int callId)
{
    LinphoneCall* call = CallOf(callId);
    if (!call)
        return false;
    switch (linphone_call_get_state(call)) {
    // A call being renegotiated by either side still counts as having media; a paused one does
    // not.
    case LinphoneCallStateStreamsRunning:
    case LinphoneCallStateUpdating:
    case LinphoneCallStateUpdatedByRemote:
        return true;
    default:
        return false;
    }
}

// Only three states come out of here: a live call without media is SipInviteEarly, whether it is
// ringing or paused. The finer steps are seen only through OnCallState.
int LinphoneEngine::GetInfo(int callId, SipCallInfo* info)
{
    LinphoneCall* call = CallOf(callId);
    if (!call || !info)
        return -1;
    const bool end = !IsActive(callId);
    *info = InfoOf(callId, call, end ? SipInviteDisconnected : HasMedia(callId) ? SipInviteConfirmed : SipInviteEarly);
    return 0;
}

// Gives a call its id on first sight and takes a reference, which the Released state or Destroy
// gives back. The id is stored in the call plus one, because null user data has to mean "no id
// yet": id 0 is stored as 1 and read back as 1 - 1 = 0.
int LinphoneEngine::IdOf(LinphoneCall* call)
{
    const auto tag = reinterpret_cast<quintptr>(linphone_call_get_user_data(call));
    if (tag != 0)
        return int(tag - 1);
    const int id = nextCallId++;
    linphone_call_set_user_data(call, reinterpret_cast<void*>(quintptr(id) + 1));
    calls.insert(id, Call{linphone_call_ref(call)});
    return id;
}

// The pointer is borrowed from the map and is good only until the call's Released state; null for
// an unknown id.
LinphoneCall* LinphoneEngine::CallOf(int callId)
{
    auto it = calls.constFind(callId);
    return it == calls.constEnd() ? nullptr : it->call;
}

// The state is the caller's choice, since OnCallState reports steps that GetInfo does not tell
// apart. lastStatus is 200 unless a disconnected call has a better answer.
SipCallInfo LinphoneEngine::InfoOf(int callId, LinphoneCall* call, int inviteState)
{
    SipCallInfo info;
    info.id = callId;
    info.state = inviteState;
    info.stateText = QString::fromLatin1(stateText(inviteState));
    info.outgoing = linphone_call_get_dir(call) == LinphoneCallOutgoing;
    info.lastStatus = 200;
    const int forced = calls.value(callId).endStatus;
    // A status set by OnAuthenticationRequested comes first: the engine ended that call itself, so
    // the library's own reason would hide the missing credential.
    if (inviteState == SipInviteDisconnected && forced > 0) {
        info.lastStatus = forced;
        info.lastStatusText = QStringLiteral("Unauthorized");
    } else if (inviteState == SipInviteDisconnected) {
        const LinphoneErrorInfo* ei = linphone_call_get_error_info(call);
        const int code = ei ? linphone_error_info_get_protocol_code(ei) : 0;
        // A busy callee yields 486 with the server's phrase. Where no response came and the
        // transport failed there is no code, so 408 is reported; with neither, 200 stands.
        if (code > 0) {
            info.lastStatus = code;
            info.lastStatusText = text(linphone_error_info_get_phrase(ei));
        } else if (linphone_call_get_reason(call) == LinphoneReasonIOError) {
            info.lastStatus = 408;
            info.lastStatusText = QStringLiteral("Request Timeout");
        }
    }
    info.mediaStatus = HasMedia(callId) ? SipMediaActive : SipMediaNone;
    if (const LinphoneAddress* remote = linphone_call_get_remote_address(call)) {
        char* s = linphone_address_as_string(remote);
        info.remoteInfo = text(s);
        bctbx_free(s);
    }
    info.connectSeconds = linphone_call_get_duration(call);
    const LinphoneCallParams* current = linphone_call_get_current_params(call);
    const LinphoneAddress* remoteAddress = linphone_call_get_remote_address(call);
    // SRTP alone is not enough: its keys travel in the signalling, so the call counts as encrypted
    // only when that runs over TLS too.
    info.encrypted = current && remoteAddress && linphone_address_get_transport(remoteAddress) == LinphoneTransportTls
        && linphone_call_params_get_media_encryption(current) == LinphoneMediaEncryptionSRTP;
    return info;
}

bool LinphoneEngine::PeerAllowed(LinphoneCall* call)
{
    // The SIP library keeps no source address of a request beyond what its transport writes into
    // the top Via; SipxRules::PossibleSources says what that Via can still prove.
    const LinphoneCallParams* remote = linphone_call_get_remote_params(call);
    // Without remote parameters the host is asked about an empty Via.
    const QString via = remote ? text(linphone_call_params_get_custom_header(remote, "Via")) : QString();
    return EngineHost().fromAllowedPeer(via, config.allowedPeers);
}

void LinphoneEngine::OnAuthenticationRequested(const QString& realm)
{
    // The credential is bound to one realm (see AccAdd), so the library asks only for a challenge
    // of another realm. Nothing will answer it: the call being set up ends as unauthorised
    // instead of waiting for a credential forever.
    EngineHost().write(3, QStringLiteral("sipx: no credential for realm %1").arg(realm));
    // The request names a realm but no call, so every outgoing call still being set up is ended.
    // Incoming and established calls are left alone.
    for (auto it = calls.begin(); it != calls.end(); ++it) {
        const LinphoneCallState s = linphone_call_get_state(it->call);
        if (s == LinphoneCallStateOutgoingInit || s == LinphoneCallStateOutgoingProgress
            || s == LinphoneCallStateOutgoingRinging || s == LinphoneCallStateOutgoingEarlyMedia) {
            // Set before the call is terminated, because the End state may arrive within that call
            // and InfoOf reads the status then.
            it->endStatus = 401;
            linphone_call_terminate(it->call);
        }
    }
}

void LinphoneEngine::OnCallState(LinphoneCall* call, LinphoneCallState state)
{
    // IdOf comes first, so a call seen for the first time, in whatever state, has its entry and
    // reference before anything looks it up.
    const int id = IdOf(call);
    Call& c = calls[id];
    // The library's last state for a call. It is handled before the hidden test so that refused
    // calls are dropped from the map too; c must not be used after the removal.
    if (state == LinphoneCallStateReleased) {
        linphone_call_unref(c.call);
        calls.remove(id);
        return;
    }
    // The program was never told of a refused call, so its later states are kept from it as well.
    if (c.hidden)
        return;
    const SipStackCallbacks& cb = config.cb;
    auto report = [&](int inviteState) {
        if (cb.onCallState)
            cb.onCallState(id, InfoOf(id, call, inviteState));
    };
    switch (state) {
    case LinphoneCallStateIncomingReceived:
        if (!PeerAllowed(call)) {
            // Marked before the refusal goes out, since declining can bring the End state back
            // into this method at once.
            c.hidden = true;
            EngineHost().write(3, QStringLiteral("sipx: INVITE from a host other than the voice server refused"));
            Answer(id, 403);
            return;
        }
        if (cb.onIncomingCall)
            cb.onIncomingCall(-1, id, InfoOf(id, call, SipInviteIncoming));
        break;
    case LinphoneCallStateOutgoingProgress:
        // Progress may be signalled more than once for a call; the program hears SipInviteCalling
        // only the first time.
        if (!c.reportedCalling) {
            c.reportedCalling = true;
            report(SipInviteCalling);
        }
        break;
    case LinphoneCallStateOutgoingRinging:
    case LinphoneCallStateOutgoingEarlyMedia:
        // Not guarded by a flag: a call that rings and then gets early media reports
        // SipInviteEarly twice.
        report(SipInviteEarly);
        break;
    case LinphoneCallStateConnected:
        report(SipInviteConnecting);
        break;
    case LinphoneCallStateStreamsRunning:
        // The streams run again after each renegotiation or resume. SipInviteConfirmed is reported
        // the first time only, before the media callback, which is called each time.
        if (!c.confirmed) {
            c.confirmed = true;
            report(SipInviteConfirmed);
        }
        if (cb.onCallMediaState)
            cb.onCallMediaState(id, InfoOf(id, call, SipInviteConfirmed));
        break;
    case LinphoneCallStateError:
    case LinphoneCallStateEnd:
        // Error and End both mean disconnected; the flag keeps a call that passes through both
        // from being reported twice.
        if (!c.disconnected) {
            c.disconnected = true;
            report(SipInviteDisconnected);
        }
        break;
    default:
        break;
    }
}
