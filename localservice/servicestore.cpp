/*
 * Holds accounts, meetings, recordings and uploaded files in memory and mirrors them to one JSON
 * file. Open fills the lists and comes before other calls; adding or removing an entry ends in
 * Save, which writes everything again. The Edit methods and file lookups return pointers into the
 * lists, so a caller that changes an entry calls Save itself and should drop the pointer before
 * its list changes. CheckPassword keeps its shortcut for repeated sign-ins in memory only.
 */
#include "localservice/servicestore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

#include <openssl/evp.h>

namespace {

// Sizes in raw bytes. In the JSON file they appear as base64, so a salt takes 24 characters and a
// digest 44. With another digest size, existing accounts could no longer sign in, because
// SameBytes refuses unequal lengths.
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
constexpr int kTokenBytes = 24;
// The leading slash matters: the name is appended directly to the folder.
const QString kStoreFile = QStringLiteral("/service.json");

// A missing key or a value that is no string gives an empty string, so an entry lacking a field
// still loads.
QString Text(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

// The fallback also applies when the value is there but is not a boolean.
bool Flag(const QJsonObject& o, const char* key, bool fallback)
{
    return o.value(QLatin1String(key)).toBool(fallback);
}

// Constant time, so a digest comparison tells nothing through its timing.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all bytes instead of stopping at the first mismatch; a single
    // unequal byte leaves it nonzero for good.
    int difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= a[i] ^ b[i];
    return difference == 0;
}

} // namespace

// 24 random bytes become 48 hex digits. The system generator is used because tokens serve as file
// handles and download keys.
QString ServiceStore::Token()
{
    QByteArray bytes(kTokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex());
}

QByteArray ServiceStore::Digest(const QString& password, const QByteArray& salt) const
{
    // The same PBKDF2-HMAC-SHA256 as QPasswordDigestor's, so stored digests still match; OpenSSL's
    // takes a fraction of the processor time, which every sign-in and every new account paid.
    const QByteArray secret = password.toUtf8();
    QByteArray digest(kDigestBytes, Qt::Uninitialized);
    // OpenSSL returns 1 on success. A failure gives an empty array, which cannot equal a stored
    // digest of 32 bytes. The iteration count goes into the result, so changing it makes every
    // stored digest stop matching.
    if (PKCS5_PBKDF2_HMAC(secret.constData(), secret.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                          salt.size(), kDigestIterations, EVP_sha256(), digest.size(),
                          reinterpret_cast<unsigned char*>(digest.data()))
        != 1)
        return {};
    return digest;
}

bool ServiceStore::Open(const QString& folder, QString* error)
{
    // Set before any return, since Save needs the folder even when there is no store file yet.
    m_folder = folder;
    QFile file(folder + kStoreFile);
    // No file means a new store: the lists stay as they are and ids start at 1.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(file.fileName());
        return false;
    }
    QJsonParseError parse;
    // A failed parse gives an empty object here, so the error can be checked on the next line.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &parse).object();
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1 is damaged: %2").arg(file.fileName(), parse.errorString());
        return false;
    }
    // JSON numbers are read as doubles, which hold whole ids exactly up to 2^53.
    m_nextId = quint64(root.value(QLatin1String("nextId")).toDouble(1));
    for (const QJsonValue& v : root.value(QLatin1String("accounts")).toArray()) {
        const QJsonObject o = v.toObject();
        // The values follow the order of the fields in Account, so a field added there needs its
        // place here too. The keys, short ones included, must match those Save writes.
        m_accounts.append({Text(o, "user"), Text(o, "salt"), Text(o, "digest"), Text(o, "firstName"), Text(o, "alias"),
                           Flag(o, "pu", true), Flag(o, "pr", true), Flag(o, "l", true), Flag(o, "staff", false),
                           Flag(o, "guest", false), o.value(QLatin1String("invitedTo")).toVariant().toStringList()});
    }
    for (const QJsonValue& v : root.value(QLatin1String("meetings")).toArray()) {
        const QJsonObject o = v.toObject();
        Meeting m;
        m.id = quint64(o.value(QLatin1String("id")).toDouble());
        m.accessCode = Text(o, "accessCode");
        m.sessionGuid = Text(o, "sessionGuid");
        m.title = Text(o, "title");
        m.owner = Text(o, "owner");
        m.guestPublicChat = Flag(o, "pu", true);
        m.guestPrivateChat = Flag(o, "pr", true);
        m.guestSeeParticipantList = Flag(o, "l", true);
        m.guestUnmuteSelf = Flag(o, "unmuteSelf", true);
        // Without a stored speed the meeting gets 2, the same default as the struct's.
        m.speed = o.value(QLatin1String("speed")).toInt(2);
        m.voiceOptions = o.value(QLatin1String("voiceOptions")).toInt();
        m.moderatorPin = Text(o, "moderatorPin");
        m.created = Text(o, "created");
        m_meetings.append(m);
    }
    for (const QJsonValue& v : root.value(QLatin1String("recordings")).toArray()) {
        const QJsonObject o = v.toObject();
        // Also in field order. A missing duration becomes -1, the value of a recording that still
        // runs.
        m_recordings.append({Text(o, "key"), Text(o, "accessCode"), Text(o, "owner"), Text(o, "name"),
                             Text(o, "description"), QDateTime::fromString(Text(o, "started"), Qt::ISODate),
                             qint64(o.value(QLatin1String("duration")).toDouble(-1)),
                             o.value(QLatin1String("shares")).toVariant().toStringList()});
    }
    for (const QJsonValue& v : root.value(QLatin1String("files")).toArray()) {
        const QJsonObject o = v.toObject();
        File f;
        f.id = quint64(o.value(QLatin1String("id")).toDouble());
        f.handle = Text(o, "handle");
        f.key = Text(o, "key");
        f.owner = Text(o, "owner");
        f.name = Text(o, "name");
        f.fileName = Text(o, "fileName");
        f.description = Text(o, "description");
        f.size = qint64(o.value(QLatin1String("size")).toDouble());
        f.uploaded = QDateTime::fromString(Text(o, "uploaded"), Qt::ISODate);
        f.complete = Flag(o, "complete", false);
        f.guest = Text(o, "guest");
        f.meetings = o.value(QLatin1String("meetings")).toVariant().toStringList();
        f.archived = Flag(o, "archived", false);
        m_files.append(f);
    }
    return true;
}

// Writes the whole store, not just the changed entry. A field added to one of the structs must be
// written here and read in Open under the same key, or it is lost at the next start.
bool ServiceStore::Save()
{
    QJsonArray accounts;
    for (const Account& a : qAsConst(m_accounts))
        accounts.append(QJsonObject{{"user", a.user}, {"salt", a.salt}, {"digest", a.digest}, {"firstName", a.firstName},
                                    {"alias", a.alias}, {"pu", a.guestPublicChat}, {"pr", a.guestPrivateChat},
                                    {"l", a.guestSeeParticipantList}, {"staff", a.staff}, {"guest", a.guest},
                                    {"invitedTo", QJsonArray::fromStringList(a.invitedTo)}});
    QJsonArray meetings;
    for (const Meeting& m : qAsConst(m_meetings))
        meetings.append(QJsonObject{{"id", double(m.id)}, {"accessCode", m.accessCode}, {"sessionGuid", m.sessionGuid},
                                    {"title", m.title}, {"owner", m.owner}, {"pu", m.guestPublicChat},
                                    {"pr", m.guestPrivateChat}, {"l", m.guestSeeParticipantList},
                                    {"unmuteSelf", m.guestUnmuteSelf}, {"speed", m.speed},
                                    {"voiceOptions", m.voiceOptions}, {"moderatorPin", m.moderatorPin},
                                    {"created", m.created}});
    QJsonArray recordings;
    // The ISO format keeps whole seconds only, so a start time read back has lost its
    // milliseconds.
    for (const Recording& r : qAsConst(m_recordings))
        recordings.append(QJsonObject{{"key", r.key}, {"accessCode", r.accessCode}, {"owner", r.owner}, {"name", r.name},
                                      {"description", r.description}, {"started", r.started.toString(Qt::ISODate)},
                                      {"duration", double(r.durationSecs)},
                                      {"shares", QJsonArray::fromStringList(r.shares)}});
    QJsonArray files;
    for (const File& f : qAsConst(m_files))
        files.append(QJsonObject{{"id", double(f.id)}, {"handle", f.handle}, {"key", f.key}, {"owner", f.owner},
                                 {"name", f.name}, {"fileName", f.fileName}, {"description", f.description},
                                 {"size", double(f.size)}, {"uploaded", f.uploaded.toString(Qt::ISODate)},
                                 {"complete", f.complete}, {"guest", f.guest},
                                 {"meetings", QJsonArray::fromStringList(f.meetings)}, {"archived", f.archived}});
    const QJsonObject root{{"nextId", double(m_nextId)}, {"accounts", accounts}, {"meetings", meetings},
                           {"recordings", recordings}, {"files", files}};
    // QSaveFile writes to a temporary file and replaces the old one on commit, so a stop halfway
    // leaves the previous store whole. It does not create the folder, which must exist.
    QSaveFile file(m_folder + kStoreFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Narrowed to the owner before the content is written, since the file holds password digests,
    // moderator pins and download keys.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The result needs no check of its own: QSaveFile remembers a failed write and commit then
    // returns false.
    file.write(QJsonDocument(root).toJson());
    return file.commit();
}

bool ServiceStore::AddAccount(const QString& user, const QString& password, const QString& firstName)
{
    // FindAccount ignores case and outer blanks, so "Anna" is refused while "anna" exists.
    if (user.trimmed().isEmpty() || password.isEmpty() || FindAccount(user))
        return false;
    // A fresh salt for each account, so two people with the same password get different digests.
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    Account account;
    account.user = user.trimmed();
    account.salt = QString::fromLatin1(salt.toBase64());
    account.digest = QString::fromLatin1(Digest(password, salt).toBase64());
    account.firstName = firstName;
    account.alias = firstName;
    m_accounts.append(account);
    return Save();
}

bool ServiceStore::CheckPassword(const QString& user, const QString& password) const
{
    const Account* account = FindAccount(user);
    if (!account || password.isEmpty())
        return false;
    const QByteArray salt = QByteArray::fromBase64(account->salt.toLatin1());
    // Only the password that passed last skips the derivation, and only while the account keeps
    // the digest it passed against; any other is checked in full.
    const QByteArray quick = QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
    // Taken from the stored name in lower case, so every spelling of the user name shares one
    // entry.
    const QString key = account->user.toLower();
    // The entry counts only while its digest is the account's present one. After a new digest is
    // stored, the old password misses here and goes through the full derivation, where it fails.
    const auto passed = m_passed.constFind(key);
    if (passed != m_passed.cend() && passed->digest == account->digest && SameBytes(quick, passed->quick))
        return true;
    if (!SameBytes(Digest(password, salt), QByteArray::fromBase64(account->digest.toLatin1())))
        return false;
    // Reached only after a full match, so a wrong password never replaces the remembered one.
    m_passed.insert(key, {account->digest, quick});
    return true;
}

const ServiceStore::Account* ServiceStore::FindAccount(const QString& user) const
{
    for (const Account& account : m_accounts) {
        // Only the argument is trimmed, because AddAccount stores names already trimmed.
        if (account.user.compare(user.trimmed(), Qt::CaseInsensitive) == 0)
            return &account;
    }
    return nullptr;
}

ServiceStore::Account* ServiceStore::EditAccount(const QString& user)
{
    return const_cast<Account*>(FindAccount(user));
}

QList<ServiceStore::Meeting> ServiceStore::MeetingsFor(const Account& account) const
{
    if (!account.guest)
        return MeetingsOf(account.user);
    QList<Meeting> found;
    for (const Meeting& meeting : m_meetings) {
        // Walks the meetings rather than the invitations, so a code whose meeting was removed is
        // passed over and the result keeps the store's order.
        if (account.invitedTo.contains(meeting.accessCode))
            found.append(meeting);
    }
    return found;
}

QString ServiceStore::NewAccessCode() const
{
    for (;;) {
        // The upper bound is exclusive: the first digit is 1 to 9 and the others 0 to 9, so a code
        // has exactly nine digits and no leading zero.
        QString code = QString::number(QRandomGenerator::system()->bounded(1, 10));
        for (int i = 1; i < kAccessCodeDigits; ++i)
            code += QString::number(QRandomGenerator::system()->bounded(10));
        // A code already in use is drawn again. With 900 million possible codes, a second round is
        // rare.
        if (!MeetingByCode(code))
            return code;
    }
}

ServiceStore::Meeting& ServiceStore::AddMeeting(const QString& owner, const QString& title)
{
    Meeting meeting;
    // Meetings and files draw from the same counter, and Save stores it, so ids of removed entries
    // are not handed out again after a restart.
    meeting.id = m_nextId++;
    meeting.accessCode = NewAccessCode();
    meeting.sessionGuid = QUuid::createUuid().toString().toUpper();
    meeting.title = title;
    meeting.owner = owner;
    meeting.created = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The owner's chat and list settings are copied once; later changes to the account do not
    // reach this meeting. An unknown owner leaves the struct's defaults, all true.
    if (const Account* account = FindAccount(owner)) {
        meeting.guestPublicChat = account->guestPublicChat;
        meeting.guestPrivateChat = account->guestPrivateChat;
        meeting.guestSeeParticipantList = account->guestSeeParticipantList;
    }
    m_meetings.append(meeting);
    Save();
    // The reference points into the list, so use it before meetings are added or removed. Changes
    // made through it need another Save.
    return m_meetings.last();
}

const ServiceStore::Meeting* ServiceStore::MeetingByCode(const QString& accessCode) const
{
    for (const Meeting& meeting : m_meetings) {
        if (meeting.accessCode == accessCode)
            return &meeting;
    }
    return nullptr;
}

const ServiceStore::Meeting* ServiceStore::MeetingBySession(const QString& sessionGuid) const
{
    for (const Meeting& meeting : m_meetings) {
        // Hex digits may arrive in either case, while AddMeeting stores them in upper case. The
        // braces that QUuid puts around the text are part of the comparison.
        if (meeting.sessionGuid.compare(sessionGuid, Qt::CaseInsensitive) == 0)
            return &meeting;
    }
    return nullptr;
}

ServiceStore::Meeting* ServiceStore::EditMeeting(quint64 id)
{
    for (Meeting& meeting : m_meetings) {
        if (meeting.id == id)
            return &meeting;
    }
    return nullptr;
}

bool ServiceStore::RemoveMeeting(quint64 id)
{
    for (int i = 0; i < m_meetings.size(); ++i) {
        // Returning straight after the removal means the shifted indexes are never used. False
        // stands for an unknown id as well as for a failed write.
        if (m_meetings.at(i).id == id) {
            m_meetings.removeAt(i);
            return Save();
        }
    }
    return false;
}

QList<ServiceStore::Meeting> ServiceStore::MeetingsOf(const QString& owner) const
{
    QList<Meeting> found;
    for (const Meeting& meeting : m_meetings) {
        if (meeting.owner.compare(owner, Qt::CaseInsensitive) == 0)
            found.append(meeting);
    }
    return found;
}

ServiceStore::Recording& ServiceStore::StartRecording(const QString& accessCode, const QString& owner,
                                                      const QString& name, const QString& description)
{
    // In the field order of Recording: the start is in UTC, -1 marks it as running and the list of
    // shares begins empty. The number is drawn before the entry is added, so it is compared with
    // the others only.
    m_recordings.append({NewRecordingNumber(), accessCode, owner, name, description, QDateTime::currentDateTimeUtc(), -1, {}});
    Save();
    return m_recordings.last();
}

ServiceStore::Recording* ServiceStore::EditRecording(const QString& key)
{
    for (Recording& recording : m_recordings) {
        if (recording.key == key)
            return &recording;
    }
    return nullptr;
}

bool ServiceStore::RemoveRecording(const QString& key)
{
    for (int i = 0; i < m_recordings.size(); ++i) {
        if (m_recordings.at(i).key == key) {
            // The path is worked out while the entry still exists. An empty path means there is no
            // usable file name, and then only the entry goes.
            const QString frames = RecordingPath(m_recordings.at(i));
            if (!frames.isEmpty())
                QFile::remove(frames);
            m_recordings.removeAt(i);
            return Save();
        }
    }
    return false;
}

QList<ServiceStore::Recording> ServiceStore::RecordingsOf(const QString& owner, const QString& accessCode) const
{
    QList<Recording> found;
    for (const Recording& recording : m_recordings) {
        // An empty access code selects all of the owner's recordings; otherwise only those made in
        // that meeting.
        if (recording.owner.compare(owner, Qt::CaseInsensitive) == 0
            && (accessCode.isEmpty() || recording.accessCode == accessCode))
            found.append(recording);
    }
    return found;
}

ServiceStore::File& ServiceStore::AddFile(const QString& owner, const QString& name, const QString& fileName,
                                          const QString& description)
{
    File file;
    file.id = m_nextId++;
    // Two separate tokens: the handle names the file on disk, and knowing it does not reveal the
    // key.
    file.handle = Token();
    file.key = Token();
    file.owner = owner;
    file.name = name;
    file.fileName = fileName;
    file.description = description;
    file.uploaded = QDateTime::currentDateTime();
    m_files.append(file);
    // The entry is saved with size 0 and complete still false, so FilesOf leaves it out until the
    // caller sets the flag.
    Save();
    return m_files.last();
}

ServiceStore::File* ServiceStore::FileByHandle(const QString& handle)
{
    for (File& file : m_files) {
        if (file.handle == handle)
            return &file;
    }
    return nullptr;
}

ServiceStore::File* ServiceStore::FileById(quint64 id)
{
    for (File& file : m_files) {
        if (file.id == id)
            return &file;
    }
    return nullptr;
}

bool ServiceStore::RemoveFile(quint64 id)
{
    for (int i = 0; i < m_files.size(); ++i) {
        if (m_files.at(i).id == id) {
            // The file on disk goes first, while its entry can still name it. The result is not
            // looked at, so an entry whose upload never arrived can be removed too.
            QFile::remove(FilePath(m_files.at(i)));
            m_files.removeAt(i);
            return Save();
        }
    }
    return false;
}

QList<ServiceStore::File> ServiceStore::FilesOf(const QString& owner) const
{
    QList<File> found;
    for (const File& file : m_files) {
        // Unfinished uploads are left out here, but FileById and FileByHandle still find them.
        if (file.complete && file.owner.compare(owner, Qt::CaseInsensitive) == 0)
            found.append(file);
    }
    return found;
}

// Only builds the path. Unlike RecordingPath it does not create its folder, so that must be there
// before a file is written.
QString ServiceStore::FilePath(const File& file) const
{
    // The handle is ours (hex digits), never a name a peer chose.
    return m_folder + QStringLiteral("/files/") + file.handle;
}

QString ServiceStore::NewRecordingNumber() const
{
    for (;;) {
        QString number = QString::number(QRandomGenerator::system()->bounded(1, 10));
        for (int i = 1; i < kRecordingNumberDigits; ++i)
            number += QString::number(QRandomGenerator::system()->bounded(10));
        // Compared with recordings only. A meeting's code cannot be mistaken for one, having nine
        // digits where a number has eight.
        const bool taken = std::any_of(m_recordings.cbegin(), m_recordings.cend(),
                                       [&number](const Recording& r) { return r.key == number; });
        if (!taken)
            return number;
    }
}

QString ServiceStore::RecordingPath(const Recording& recording) const
{
    // Keys are the store's own, but a path is built only from letters and digits all the same.
    for (const QChar c : recording.key) {
        // Refuses separators and dots, so a key such as "../x" gives an empty path. A character
        // outside Latin-1 turns into 0 and falls outside both letter ranges.
        if (!(c.isDigit() || (c.toLatin1() >= 'a' && c.toLatin1() <= 'z') || (c.toLatin1() >= 'A' && c.toLatin1() <= 'Z')))
            return QString();
    }
    // Asking for the path also creates the "recordings" folder; mkpath succeeds when it already
    // exists. Callers must treat an empty result as having no file.
    if (recording.key.isEmpty() || !QDir(m_folder).mkpath(QStringLiteral("recordings")))
        return QString();
    return m_folder + QStringLiteral("/recordings/") + recording.key + QStringLiteral(".kxrec");
}
