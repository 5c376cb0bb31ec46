// Codecs, DTMF, in-dialog requests and sound devices of the liblinphone stack.
#include "voip/siplinphone.h"

#include <QRegularExpression>
#include <QtMath>

#include <algorithm>

namespace {

QString codecName(const LinphonePayloadType* pt)
{
    return QStringLiteral("%1/%2")
        .arg(QString::fromUtf8(linphone_payload_type_get_mime_type(pt)))
        .arg(linphone_payload_type_get_clock_rate(pt));
}

void freePayloadTypes(bctbx_list_t* list)
{
    bctbx_list_free_with_data(list, reinterpret_cast<bctbx_list_free_func>(linphone_payload_type_unref));
}

} // namespace

void LinphoneEngine::SetCodecPriority(const QString& prefix, int priority)
{
    codecPriorities.append({prefix, priority});
    ApplyCodecs();
}

void LinphoneEngine::ApplyCodecs()
{
    if (!core)
        return;
    bctbx_list_t* all = linphone_core_get_audio_payload_types(core);
    struct Entry
    {
        LinphonePayloadType* pt;
        int priority;
        int position;
    };
    std::vector<Entry> entries;
    const bool first = defaultCodecOrder.isEmpty();
    for (bctbx_list_t* it = all; it; it = bctbx_list_next(it)) {
        auto* pt = static_cast<LinphonePayloadType*>(bctbx_list_get_data(it));
        const QString name = codecName(pt);
        if (first)
            defaultCodecOrder << name;
        const int position = defaultCodecOrder.indexOf(name);
        // Telephone events carry DTMF and are no voice codec: always offered.
        int priority = name.startsWith(QLatin1String("telephone-event"), Qt::CaseInsensitive) ? 1 : 0;
        for (const auto& p : qAsConst(codecPriorities)) {
            if (name.startsWith(p.first, Qt::CaseInsensitive))
                priority = p.second;
        }
        entries.push_back({pt, priority, position});
    }
    if (!codecPriorities.isEmpty()) {
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.priority != b.priority ? a.priority > b.priority : a.position < b.position;
        });
        bctbx_list_t* ordered = nullptr;
        for (const Entry& e : entries) {
            linphone_payload_type_enable(e.pt, e.priority > 0);
            ordered = bctbx_list_append(ordered, e.pt);
        }
        linphone_core_set_audio_payload_types(core, ordered);
        bctbx_list_free(ordered);
    }
    freePayloadTypes(all);
}

QStringList LinphoneEngine::EnabledCodecs()
{
    QStringList names;
    if (!core)
        return names;
    bctbx_list_t* all = linphone_core_get_audio_payload_types(core);
    for (bctbx_list_t* it = all; it; it = bctbx_list_next(it)) {
        auto* pt = static_cast<LinphonePayloadType*>(bctbx_list_get_data(it));
        if (linphone_payload_type_enabled(pt))
            names << codecName(pt);
    }
    freePayloadTypes(all);
    return names;
}

bool LinphoneEngine::PeerOffersTelephoneEvents(LinphoneCall* call)
{
    // The library sends key presses inside the audio when the peer has no telephone events; the
    // agent then uses SIP INFO instead, so it must know. The library shows the first value of each
    // media attribute of the peer's description: telephone events are seen when that rtpmap names
    // them, or when that fmtp is an event list ("101 0-16") rather than codec settings (which
    // always hold "="). A peer whose description shows neither gets INFO.
    const LinphoneCallParams* remote = linphone_call_get_remote_params(call);
    if (!remote)
        return false;
    const char* rtpmap = linphone_call_params_get_custom_sdp_media_attribute(remote, LinphoneStreamTypeAudio, "rtpmap");
    if (rtpmap && QString::fromUtf8(rtpmap).contains(QLatin1String("telephone-event"), Qt::CaseInsensitive))
        return true;
    const char* fmtp = linphone_call_params_get_custom_sdp_media_attribute(remote, LinphoneStreamTypeAudio, "fmtp");
    static const QRegularExpression events(QStringLiteral(R"(^\s*\d+\s+\d+(-\d+)?(,\d+(-\d+)?)*\s*$)"));
    return fmtp && events.match(QString::fromUtf8(fmtp)).hasMatch();
}

int LinphoneEngine::DialDtmf(int callId, const QString& digits)
{
    LinphoneCall* call = CallOf(callId);
    if (!call || !HasMedia(callId) || !PeerOffersTelephoneEvents(call))
        return -1;
    return linphone_call_send_dtmfs(call, digits.toUtf8().constData()) == 0 ? 0 : -2;
}

int LinphoneEngine::SendRequest(int callId, const QString& method, const QString& contentType, const QString& body)
{
    LinphoneCall* call = CallOf(callId);
    if (!call || method != QLatin1String("INFO") || !IsActive(callId))
        return -1;
    LinphoneInfoMessage* info = linphone_core_create_info_message(core);
    LinphoneContent* content = linphone_core_create_content(core);
    linphone_content_set_type(content, contentType.section(QLatin1Char('/'), 0, 0).toUtf8().constData());
    linphone_content_set_subtype(content, contentType.section(QLatin1Char('/'), 1).toUtf8().constData());
    linphone_content_set_utf8_text(content, body.toUtf8().constData());
    linphone_info_message_set_content(info, content);
    const LinphoneStatus s = linphone_call_send_info_message(call, info);
    linphone_content_unref(content);
    linphone_info_message_unref(info);
    return s == 0 ? 0 : -2;
}

// The media-active event is posted; by the time the switch runs here the call may have
// ended and its streams gone, and the library's switches do not check for that. The caller
// keeps the wanted state and applies it again when media next runs.
int LinphoneEngine::SetCapture(int callId, bool connected)
{
    LinphoneCall* call = CallOf(callId);
    if (!call || !HasMedia(callId))
        return -1;
    // The library's microphone switch needs a sound card to act on; file input stays as it is.
    if (config.useFiles)
        return 0;
    linphone_call_set_microphone_muted(call, connected ? FALSE : TRUE);
    return 0;
}

int LinphoneEngine::SetPlayback(int callId, bool connected)
{
    LinphoneCall* call = CallOf(callId);
    if (!call || !HasMedia(callId))
        return -1;
    linphone_call_set_speaker_muted(call, connected ? FALSE : TRUE);
    return 0;
}

int LinphoneEngine::Levels(int callId, float* captureDb, float* playbackDb)
{
    LinphoneCall* call = CallOf(callId);
    if (!call || !HasMedia(callId))
        return -1;
    if (captureDb)
        *captureDb = linphone_call_get_record_volume(call);
    if (playbackDb)
        *playbackDb = linphone_call_get_play_volume(call);
    return 0;
}

void LinphoneEngine::FreeDevices()
{
    for (LinphoneAudioDevice* d : qAsConst(devices))
        linphone_audio_device_unref(d);
    devices.clear();
}

void LinphoneEngine::RefreshDevices()
{
    FreeDevices();
    if (!core || config.useFiles)
        return;
    linphone_core_reload_sound_devices(core);
    bctbx_list_t* list = linphone_core_get_extended_audio_devices(core);
    for (bctbx_list_t* it = list; it; it = bctbx_list_next(it))
        devices.append(linphone_audio_device_ref(static_cast<LinphoneAudioDevice*>(bctbx_list_get_data(it))));
    bctbx_list_free_with_data(list, reinterpret_cast<bctbx_list_free_func>(linphone_audio_device_unref));
}

int LinphoneEngine::DeviceCount()
{
    // Without sound hardware the stack plays and records files: two devices stand for them.
    return config.useFiles ? 2 : devices.size();
}

int LinphoneEngine::DeviceInfo(int index, SipAudioDevInfo* info)
{
    if (!info || index < 0 || index >= DeviceCount())
        return -1;
    if (config.useFiles) {
        const bool in = index == 0;
        info->name = in ? QStringLiteral("Audio file input") : QStringLiteral("Audio file output");
        info->driver = QStringLiteral("file");
        info->inputCount = in ? 1 : 0;
        info->outputCount = in ? 0 : 1;
        info->caps = in ? 8u : 16u;
        return 0;
    }
    LinphoneAudioDevice* d = devices.at(index);
    info->name = QString::fromUtf8(linphone_audio_device_get_device_name(d));
    info->driver = QString::fromUtf8(linphone_audio_device_get_driver_name(d));
    const bool record = linphone_audio_device_has_capability(d, LinphoneAudioDeviceCapabilityRecord);
    const bool play = linphone_audio_device_has_capability(d, LinphoneAudioDeviceCapabilityPlay);
    info->inputCount = record ? 1 : 0;
    info->outputCount = play ? 1 : 0;
    // Gains are applied by the stack to the call's streams, so every device can take one.
    info->caps = (record ? 8u : 0u) | (play ? 16u : 0u);
    return 0;
}

int LinphoneEngine::SetDevices(int capture, int playback)
{
    if (!core)
        return -1;
    if (config.useFiles)
        return 0;
    if (capture < 0 || capture >= devices.size() || playback < 0 || playback >= devices.size())
        return -2;
    linphone_core_set_input_audio_device(core, devices.at(capture));
    linphone_core_set_output_audio_device(core, devices.at(playback));
    return 0;
}

int LinphoneEngine::SetRinger(int index)
{
    if (!core)
        return -1;
    if (config.useFiles)
        return 0;
    if (index < 0 || index >= devices.size())
        return -2;
    return linphone_core_set_ringer_device(core, linphone_audio_device_get_id(devices.at(index))) == 0 ? 0 : -3;
}

int LinphoneEngine::SetVolume(bool input, int percent)
{
    if (!core || percent < 0 || percent > 100)
        return -1;
    // Percent of full scale as a gain in decibels; 0 % is as good as silent.
    const float db = percent == 0 ? -100.0f : float(20.0 * std::log10(percent / 100.0));
    if (input)
        linphone_core_set_mic_gain_db(core, db);
    else
        linphone_core_set_playback_gain_db(core, db);
    return 0;
}

int LinphoneEngine::GetVolume(bool input, int* percent)
{
    if (!core || !percent)
        return -1;
    const float db = input ? linphone_core_get_mic_gain_db(core) : linphone_core_get_playback_gain_db(core);
    *percent = db <= -99.0f ? 0 : qRound(100.0 * std::pow(10.0, db / 20.0));
    return 0;
}
