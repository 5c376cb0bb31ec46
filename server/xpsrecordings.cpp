/*
 * Sends the recorder commands to the web server and turns their replies into signals. The request
 * methods pack their parameters, pick a request id and store as user data what the reply will
 * need. HandleRecordingReply works from that data and not from members, so requests under way at
 * the same time do not mix their answers. For start, stop, delete and update the whole recording
 * makes the round trip and comes back with its key brought up to date. ParseRecordings serves both
 * list requests.
 */
#include "server/xps.h"

#include "server/xpsfields.h"
#include "server/xpslinks.h"

#include "core/desktop/fileutils.h"

using namespace KX;

namespace {

QString TrueFalse(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Yields a default recording when the user data holds something else, as after RestoreRecording,
// which sends an empty QVariant.
CRecordedSession SentRecording(const QVariant& userData)
{
    return userData.userType() == qMetaTypeId<CRecordedSession>() ? userData.value<CRecordedSession>()
                                                                   : CRecordedSession();
}

} // namespace

HRESULT Xps::StartRecording(const CRecordedSession& recording, QObject* requester)
{
    // Without a number nothing is sent, so no signal follows this return value.
    if (recording.number.isEmpty())
        return E_INVALIDARG;
    return SendCommand(QStringLiteral("recorder.record"),
                       QStringLiteral("&p=%1&d=%2&n=%3")
                           .arg(PercentEncode(recording.number), PercentEncode(recording.description),
                                PercentEncode(recording.name)),
                       kStartRecordingId, requester, QVariant::fromValue(recording));
}

// Uses the same command as StartRecording. The recordingkey parameter takes the place of
// description and name, and the request id keeps the two replies apart.
HRESULT Xps::StopRecording(const CRecordedSession& recording, QObject* requester)
{
    return SendCommand(QStringLiteral("recorder.record"),
                       QStringLiteral("&p=%1&recordingkey=%2")
                           .arg(PercentEncode(recording.number), PercentEncode(recording.key)),
                       kStopRecordingId, requester, QVariant::fromValue(recording));
}

HRESULT Xps::DeleteRecording(const CRecordedSession& recording, QObject* requester)
{
    if (recording.key.isEmpty())
        return E_INVALIDARG;
    return SendCommand(QStringLiteral("recorder.deleteRecording"), QStringLiteral("&k=") + PercentEncode(recording.key),
                       kDeleteRecordingId, requester, QVariant::fromValue(recording));
}

// The delete command with bDelete=false, under the delete's own id. With no requester and no user
// data, its reply reaches listeners as SignalXpsDeleteRecording, carrying a default recording with
// at most the key named in the reply.
HRESULT Xps::RestoreRecording(const CRecordedSession& recording)
{
    if (recording.key.isEmpty())
        return E_INVALIDARG;
    return SendCommand(QStringLiteral("recorder.deleteRecording"),
                       QStringLiteral("&bDelete=false&k=") + PercentEncode(recording.key), kDeleteRecordingId, nullptr,
                       QVariant());
}

HRESULT Xps::UpdateRecording(const CRecordedSession& recording, QObject* requester)
{
    if (recording.key.isEmpty())
        return E_INVALIDARG;
    // Name and description are sent together even if only one has changed, so the caller has to
    // pass a recording with both filled in as wanted.
    return SendCommand(QStringLiteral("recorder.updateRecording"),
                       QStringLiteral("&k=%1&n=%2&d=%3")
                           .arg(PercentEncode(recording.key), PercentEncode(recording.name),
                                PercentEncode(recording.description)),
                       kUpdateRecordingId, requester, QVariant::fromValue(recording));
}

HRESULT Xps::UpdateRecordingDurations(bool all, QObject* requester)
{
    return SendCommand(QStringLiteral("recorder.updateDurations"), QStringLiteral("&all=") + TrueFalse(all),
                       kUpdateDurationsId, requester, QVariant(all));
}

HRESULT Xps::PlayRecording(const QString& accessCode, const QString& key, QObject* requester)
{
    if (accessCode.isEmpty() || key.isEmpty())
        return E_INVALIDARG;
    // The access code is kept as user data because the signal repeats it; the key in that signal
    // is read from the reply.
    return SendCommand(QStringLiteral("recorder.play"),
                       QStringLiteral("&p=%1&k=%2").arg(PercentEncode(accessCode), PercentEncode(key)),
                       kPlayRecordingId, requester, QVariant(accessCode));
}

HRESULT Xps::ShareRecording(const QString& accessCode, const QString& key, bool share)
{
    // The three values are kept in the order code, key, flag. The reply case takes them out by
    // position and ignores a list of another length, so both places have to change together.
    return SendCommand(QStringLiteral("recorder.shareRecording"),
                       QStringLiteral("&ac=%1&key=%2&b=%3").arg(PercentEncode(accessCode), PercentEncode(key), TrueFalse(share)),
                       kShareRecordingId, nullptr, QVariantList{accessCode, key, share});
}

HRESULT Xps::GetVideos(QObject* requester)
{
    return SendCommand(QStringLiteral("getVideos"), QString(), kGetVideosId, requester, QVariant(0));
}

HRESULT Xps::GetRecordings(QObject* requester, const QString& accessCode)
{
    // The account's recordings; with an access code, those of that session only.
    const QString parameters = accessCode.isEmpty() ? QString() : QStringLiteral("&ac=") + PercentEncode(accessCode);
    // The user data 0 is a filler; the list cases do not read it.
    return SendCommand(QStringLiteral("recorder.getRecordings"), parameters, kGetRecordingsId, requester, QVariant(0));
}

HRESULT Xps::RefreshRecordings(QObject* requester)
{
    return GetRecordings(requester, QString());
}

HRESULT Xps::OpenRecordingsPage()
{
    // Opens a page outside the program and sends no command, so no signal follows, and S_OK does
    // not tell whether the page opened.
    const XpsLinks links = xpsLinks();
    const QString language = links.language ? links.language() : QStringLiteral("en");
    shellOpen(QStringLiteral("%1/recordings?pz4=true&locale=%2&eMail=%3")
                  .arg(m_webServerUrl.toString(QUrl::StripTrailingSlash), PercentEncode(language),
                       PercentEncode(m_account.username)));
    return S_OK;
}

// Appends to the caller's vector without clearing it. Returns 0 if at least one record was read
// and 1 for none, so 1 may simply mean an empty list.
int Xps::ParseRecordings(const QString& body, CRecordedSessionVector& recordings)
{
    // Taken raw, so that each field is decoded once.
    const QString records = ReadTag(QStringLiteral("records"), body);
    int appended = 0;
    for (const XpsFields& fields : XpsFields::Entries(records, QStringLiteral("record"))) {
        // Both helpers refer to the current entry, so they are made anew in each pass.
        auto text = [&fields](const char* tag) { return fields.Text(QLatin1String(tag)); };
        auto flag = [&fields](const char* tag, bool defaultValue) { return fields.Bool(QLatin1String(tag), defaultValue); };
        CRecordedSession r;
        r.key = text("h");
        r.name = text("n");
        // A missing t is read as 0, and text that is no number becomes 0 as well.
        r.duration = fields.Text(QStringLiteral("t"), QStringLiteral("0")).toLongLong();
        r.pw = text("pw");
        r.description = text("d");
        r.u = text("u");
        r.number = text("ac");
        r.isInTrashCan = flag("trash", false);
        r.isLocked = flag("locked", false);
        // A record is taken to have data and voice unless the server says otherwise; the other
        // flags count as off when missing.
        r.hasData = flag("hd", true);
        r.hasVoice = flag("hv", true);
        r.au = flag("au", false);
        r.createdDate = text("cr");
        r.isMine = flag("o", false);
        r.mayPlayIntoSession = flag("mp", false);
        // The text a,b gives two entries. An empty text gives one empty entry, so the size of the
        // list alone does not show that there are shares.
        r.shares = text("shares").split(QLatin1Char(','));
        recordings.append(r);
        ++appended;
    }
    return appended > 0 ? 0 : 1;
}

void Xps::HandleRecordingReply(int requestId, const Reply& reply)
{
    const bool ok = reply.success;
    switch (requestId) {
    case kGetVideosId:
    case kGetRecordingsId: {
        CRecordedSessionVector recordings;
        // The return value is not used: a successful reply without records is still a success,
        // delivered with an empty vector.
        if (ok)
            ParseRecordings(reply.body, recordings);
        if (requestId == kGetVideosId)
            Deliver(reply.requester, SIGNAL(SignalXpsGetVideos(bool, CRecordedSessionVector)),
                    [&] { emit SignalXpsGetVideos(ok, recordings); });
        else
            Deliver(reply.requester, SIGNAL(SignalXpsGetRecordings(bool, CRecordedSessionVector)),
                    [&] { emit SignalXpsGetRecordings(ok, recordings); });
        break;
    }
    case kStartRecordingId:
    case kStopRecordingId:
    case kDeleteRecordingId:
    case kUpdateRecordingId: {
        CRecordedSession recording = SentRecording(reply.userData);
        // A failure says nothing about the recording: it keeps the key it had. So does a rename
        // or delete whose reply names no key, so that the lists can still find the recording.
        const QString replied = ok ? ReadTagText(QStringLiteral("key"), reply.body) : QString();
        // Start and stop take the key exactly as replied, even an empty one. Example: a recording
        // has key K7 and the successful reply names none; after a stop its key is empty, after an
        // update it is still K7.
        const bool keyed = requestId == kStartRecordingId || requestId == kStopRecordingId;
        if (ok && (keyed || !replied.isEmpty()))
            recording.key = replied;
        if (requestId == kStartRecordingId)
            Deliver(reply.requester, SIGNAL(SignalXpsStartRecording(bool, CRecordedSession)),
                    [&] { emit SignalXpsStartRecording(ok, recording); });
        else if (requestId == kStopRecordingId)
            Deliver(reply.requester, SIGNAL(SignalXpsStopRecording(bool, CRecordedSession)),
                    [&] { emit SignalXpsStopRecording(ok, recording); });
        else if (requestId == kDeleteRecordingId)
            Deliver(reply.requester, SIGNAL(SignalXpsDeleteRecording(bool, CRecordedSession)),
                    [&] { emit SignalXpsDeleteRecording(ok, recording); });
        else
            Deliver(reply.requester, SIGNAL(SignalXpsUpdateRecording(bool, CRecordedSession)),
                    [&] { emit SignalXpsUpdateRecording(ok, recording); });
        break;
    }
    case kUpdateDurationsId: {
        const bool all = reply.userData.toBool();
        Deliver(reply.requester, SIGNAL(SignalXpsUpdateRecordingDurations(bool, bool)),
                [&] { emit SignalXpsUpdateRecordingDurations(ok, all); });
        break;
    }
    case kPlayRecordingId: {
        const QString accessCode = reply.userData.toString();
        const QString key = ReadTagText(QStringLiteral("key"), reply.body);
        Deliver(reply.requester, SIGNAL(SignalXpsPlayRecordingIntoSession(bool, QString, QString)),
                [&] { emit SignalXpsPlayRecordingIntoSession(ok, accessCode, key); });
        break;
    }
    case kShareRecordingId: {
        // What was asked: the reply itself carries only its status.
        const QVariantList asked = reply.userData.toList();
        if (asked.size() == 3)
            emit SignalXpsShareRecording(ok, asked.at(0).toString(), asked.at(1).toString(), asked.at(2).toBool());
        break;
    }
    default:
        break;
    }
}
