/*
 * Records the requests a client makes of the engine as readable lines, and lets a test script a
 * few of the replies. The test fills in the three ids and the state flags, drives the client, and
 * compares Take() with the expected sequence. Lines go to this class's own `log`, not to the
 * base's call list, and no lock guards it, so requests and Take belong on one thread.
 */
#pragma once

#include "tests/session/scriptedpanoptixbase.h"

#include "engine/ipanoptixevents.h"

#include <QUuid>

#include <utility>

// An engine that writes down each presenting, control and media request with its arguments, call
// ids as "own", "peer", "third" or "-", so a case reads as the sequence the client asked for.
class RequestEngine : public ScriptedPanoptixBase
{
public:
    QUuid own;
    QUuid peer;
    QUuid third;
    QStringList log;
    bool sharing = false;
    bool whiteboardShared = false;
    // The reply of StartPresentation alone; the request is logged even when this is an error.
    HRESULT startAnswer = KX::S_OK;

    // The first match wins, so the three ids must be set to distinct values first: while `own` is
    // still null, a null id reads "own" instead of "-".
    QString Name(const QUuid& id) const
    {
        return id == own ? "own" : id == peer ? "peer" : id == third ? "third" : id.isNull() ? "-" : "other";
    }
    static QString B(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
    HRESULT Note(const QString& line, HRESULT answer = KX::S_OK)
    {
        log.append(line);
        return answer;
    }
    // Empties `log` as it returns it, so each call yields just the requests made since the one
    // before.
    QStringList Take() { return std::exchange(log, {}); }

    // The sink is dropped, so this engine raises no events. The set-up and state calls here leave
    // no line, which keeps `log` to requests.
    HRESULT SetEventSink(IPanoptixEvents*) override { return KX::S_OK; }
    HRESULT Start() override { return KX::S_OK; }
    HRESULT Stop() override { return KX::S_OK; }
    HRESULT IsSharing(bool* out) override { return *out = sharing, KX::S_OK; }
    HRESULT IsWhiteboardShared(bool* out) override { return *out = whiteboardShared, KX::S_OK; }
    HRESULT StartPresentation(bool autoShare) override { return Note("AutoShare " + B(autoShare), startAnswer); }
    HRESULT StopSharing() override { return Note("StopSharing"); }
    // The preparation step this engine does not have.
    HRESULT ShowSharingSettings() override { return Note("PrepareShareDialog", KX::E_FAIL); }
    // Some lines carry another name than their method: this one, "AutoShare", "PrepareShareDialog"
    // and "SendText". Expected lists must use the logged name.
    HRESULT ShowShareDialog(bool clean) override { return Note("ShareApplication " + B(clean)); }
    HRESULT RequestPresentation(bool r) override { return Note("RequestPresentation " + B(r)); }
    HRESULT GrantPresentation(const QUuid& c, bool g) override { return Note("GrantPresentation " + Name(c) + ' ' + B(g)); }
    HRESULT RequestControl(bool r) override { return Note("RequestControl " + B(r)); }
    HRESULT GrantControl(const QUuid& c, bool g) override { return Note("GrantControl " + Name(c) + ' ' + B(g)); }
    HRESULT EnableRemoteControl() override { return Note("EnableRemoteControl", KX::E_UNEXPECTED); }
    HRESULT DisableRemoteControl() override { return Note("DisableRemoteControl"); }
    HRESULT RequestMedia(std::uint32_t m, bool r) override
    {
        // The medium is written in hexadecimal without a prefix: 0x20 with `r` true reads
        // "RequestMedia 20 1".
        return Note(QStringLiteral("RequestMedia %1 %2").arg(m, 0, 16).arg(B(r)));
    }
    HRESULT GrantMedia(const QUuid& c, std::uint32_t m, bool g) override
    {
        return Note(QStringLiteral("GrantMedia %1 %2 %3").arg(Name(c)).arg(m, 0, 16).arg(B(g)));
    }
    HRESULT SendCommand(const QUuid& c, const QString& text) override { return Note("SendText " + Name(c) + ' ' + text); }
};
