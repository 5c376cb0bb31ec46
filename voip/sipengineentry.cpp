// The voice module's entry: what the program calls in it besides the engine itself.
#include "voip/siplinphone.h"

#include <linphone/logging.h>
#include <mediastreamer2/stun.h>

#include <memory>

namespace {

// Its pointers are null until kx_sip_engine_api copies the host's table in, which is why
// libraryLine tests its own before calling.
SipEngineHost g_host{};

void libraryLine(LinphoneLoggingService*, const char* domain, LinphoneLogLevel, const char* message)
{
    if (g_host.libraryLine)
        g_host.libraryLine(domain ? domain : "sip", message ? message : "");
}

void setLibraryLog(bool on)
{
    // The hook goes in on the first call whatever `on` says, and just once: a second registration
    // would deliver each line twice. Later calls only move the level.
    static bool hooked = false;
    LinphoneLoggingService* service = linphone_logging_service_get();
    if (!hooked) {
        LinphoneLoggingServiceCbs* cbs = linphone_factory_create_logging_service_cbs(linphone_factory_get());
        linphone_logging_service_cbs_set_log_message_written(cbs, libraryLine);
        linphone_logging_service_add_callbacks(service, cbs);
        linphone_logging_service_cbs_unref(cbs);
        hooked = true;
    }
    linphone_logging_service_set_log_level(service, on ? LinphoneLogLevelMessage : LinphoneLogLevelFatal);
}

struct StunMessageDeleter
{
    void operator()(MSStunMessage* m) const { ms_stun_message_destroy(m); }
};
using StunMessage = std::unique_ptr<MSStunMessage, StunMessageDeleter>;

// Copies the 96-bit id out as 12 raw bytes, so a request's id and a reply's can be compared with a
// plain !=.
QByteArray transactionOf(const MSStunMessage* m)
{
    const UInt96 id = ms_stun_message_get_tr_id(m);
    return QByteArray(reinterpret_cast<const char*>(id.octet), sizeof id.octet);
}

QByteArray stunBindingRequest(QByteArray* transaction)
{
    StunMessage request(ms_stun_binding_request_create());
    ms_stun_message_set_random_tr_id(request.get());
    char* bytes = nullptr;
    const size_t size = ms_stun_message_encode(request.get(), &bytes);
    // QByteArray copies the bytes here, before the library's buffer is freed.
    const QByteArray encoded(bytes, int(size));
    ms_free(bytes);
    *transaction = transactionOf(request.get());
    return encoded;
}

// A false result leaves *ip and *port untouched. Matching the transaction keeps a late answer to
// an earlier request from being taken for this one.
bool stunMappedAddress(const QByteArray& data, const QByteArray& transaction, QString* ip, int* port)
{
    StunMessage reply(ms_stun_message_create_from_buffer_parsing(reinterpret_cast<const uint8_t*>(data.constData()),
                                                                 data.size()));
    if (!reply || !ms_stun_message_is_success_response(reply.get()) || transactionOf(reply.get()) != transaction)
        return false;
    // Some NATs rewrite plain addresses they find inside a packet; the XORed form escapes that, so
    // it is preferred.
    const MSStunAddress* seen = ms_stun_message_get_xor_mapped_address(reply.get());
    if (!seen)
        seen = ms_stun_message_get_mapped_address(reply.get());
    if (!seen)
        return false;
    char text[64] = {};
    ms_stun_address_to_ip_address(seen, text, sizeof text, port);
    *ip = QString::fromLatin1(text);
    return true;
}

SipEngine* create()
{
    return new LinphoneEngine;
}

const SipEngineApi kApi{&create, &setLibraryLog, &stunBindingRequest, &stunMappedAddress};

} // namespace

const SipEngineHost& EngineHost()
{
    return g_host;
}

// The loader looks this up by its plain name, hence C linkage and default visibility. A null host
// keeps the table given before.
extern "C" __attribute__((visibility("default"))) const SipEngineApi* kx_sip_engine_api(const SipEngineHost* host)
{
    if (host)
        g_host = *host;
    return &kApi;
}
