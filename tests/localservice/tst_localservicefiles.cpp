// The local service's file archive between its accounts, driven by the client's command API
// client: the staff host's files are offered in its meeting, the guest account takes them and puts
// its own there, and each command checks who owns a file and who may fetch it.
#include "localservice/controlapi.h"
#include "localservice/localservice.h"

#include "core/services/iprogressupdate.h"
#include "core/services/settingsstore.h"
#include "net/cprogressinfo.h"
#include "net/kxconnection.h"
#include "server/carchive.h"
#include "server/xps.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;
const QString kLocationKey = QStringLiteral("LK-local");

// Follows one transfer as the progress window would.
class Sink : public IProgressUpdate
{
public:
    void ProgressStart(qint64 size, const QString&, const QString&) override { started = size; }
    void ProgressSize(qint64) override {}
    void ProgressFinished(int code) override { result = code; }
    bool ProgressUpdate(qint64 bytes) override
    {
        moved += bytes;
        return cancelAfter < 0 || moved < cancelAfter;
    }
    void ProgressMessage(const QString& text) override { messages << text; }

    qint64 started = -1;
    qint64 moved = 0;
    // The user presses Stop once this many bytes went; never when negative.
    qint64 cancelAfter = -1;
    int result = -100;
    QStringList messages;
};

// Hears the replies of one command API client.
class Replies : public QObject
{
    Q_OBJECT

public:
    int validations = 0;
    CAccountInfo account;
    int lists = 0;
    bool listed = false;
    CArchiveList files;
    int downloads = 0;
    bool downloaded = false;
    int changes = 0;
    bool changed = false;

public slots:
    void SlotXpsValidateAccount(int, int, const CAccountInfo& info, const QString&)
    {
        ++validations;
        account = info;
    }
    void SlotXpsListMyFiles(bool ok, const CArchiveList& list) { Took(&lists, &listed, ok, list); }
    void SlotXpsFileDelete(bool ok, const CArchiveList& list) { Took(&changes, &changed, ok, list); }
    void SlotXpsFileArchive(bool ok, const CArchiveList& list) { Took(&changes, &changed, ok, list); }
    void SlotXpsFileVisibleTo(bool ok, const CArchiveList& list) { Took(&changes, &changed, ok, list); }
    void SlotXpsFileHiddenFrom(bool ok, const CArchiveList& list) { Took(&changes, &changed, ok, list); }
    void SlotXpsDownloadFile(bool ok, const CProgressInfo&)
    {
        ++downloads;
        downloaded = ok;
    }

private:
    void Took(int* count, bool* ok, bool success, const CArchiveList& list)
    {
        ++*count;
        *ok = success;
        files = list;
    }
};

// Waits as the client's event loop runs: QTest's waits sleep between rounds, and an upload, one
// piece per round, would crawl.
template <typename Predicate>
bool WaitFor(Predicate done, int ms = kWaitMs)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick; // wakes the wait when nothing else happens
    tick.start(50);
    while (!done()) {
        if (clock.hasExpired(ms))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

const CArchive* Named(const CArchiveList& files, const QString& fileName)
{
    for (const CArchive& file : files) {
        if (file.fn == fileName)
            return &file;
    }
    return nullptr;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLocalServiceFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void accountsSignInAsStaffAndGuest();
    void filesPassBetweenHostAndGuest();
    void onlyTheOwnerChangesAFile();
    void archivedFilesAreOfferedNoMore();
    void aGuestKeepsItsArchivedUpload();
    void refusedSizeIsToldBeforeAByte();
    void cancelledUploadLeavesNothing();

private:
    struct Party
    {
        std::unique_ptr<Xps> xps;
        Replies replies;
    };
    // Signs `user` in with the password kept in `passwordFile`; an empty user stays a guest.
    void SignIn(Party& party, const QString& user, const QString& passwordFile);
    // Uploads `bytes` as `fileName` into the meetings given; the file server's answer.
    QString Upload(Party& party, const QString& fileName, const QByteArray& bytes, const QStringList& meetings);
    CArchiveList List(Party& party, bool guestList, int location = 0);
    bool Download(Party& party, const CArchive& file, QByteArray* bytes);
    QString MeetingId() const;

    QTemporaryDir m_folder;
    QTemporaryDir m_work;
    std::unique_ptr<LocalService> m_service;
    LocalService::Welcome m_welcome;
    Party m_host;
    Party m_guest;
};

void TestLocalServiceFiles::initTestCase()
{
    QVERIFY(m_folder.isValid() && m_work.isValid());
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestLocalServiceFiles")), KX::S_OK);
    QCOMPARE(settingsSetValue(QStringLiteral("pref_encryption"), true), KX::S_OK);
    m_service = std::make_unique<LocalService>();
    LocalService::Options options;
    options.folder = m_folder.path();
    QString error;
    QVERIFY2(m_service->Start(options, &error), qPrintable(error));
    QVERIFY2(m_service->Provision(&m_welcome, &error), qPrintable(error));
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.setCaCertificates({m_service->CaCertificate()});
    QSslConfiguration::setDefaultConfiguration(trust);
    KxConnection::SetTimeouts(0, 0);
    SignIn(m_host, m_welcome.user, m_welcome.passwordFile);
    SignIn(m_guest, m_welcome.guestUser, m_welcome.guestPasswordFile);
}

void TestLocalServiceFiles::cleanupTestCase()
{
    m_host.xps.reset();
    m_guest.xps.reset();
    m_service.reset();
    KxConnection::DestroyAll();
    KxConnection::PurgeFinished();
}

void TestLocalServiceFiles::SignIn(Party& party, const QString& user, const QString& passwordFile)
{
    party.xps = std::make_unique<Xps>();
    party.xps->SetWebServerQUrl(QUrl(m_service->WebUrl()));
    party.xps->SetLocationKey(kLocationKey);
    if (user.isEmpty())
        return;
    const QString password = QString::fromUtf8(ReadAll(passwordFile)).trimmed();
    QVERIFY(!password.isEmpty());
    QVERIFY(KX::Succeeded(party.xps->ValidateLogin(user, password, &party.replies, QString())));
    QTRY_COMPARE_WITH_TIMEOUT(party.replies.validations, 1, kWaitMs);
}

QString TestLocalServiceFiles::MeetingId() const
{
    const ServiceStore::Meeting* meeting = m_service->Store().MeetingByCode(m_welcome.accessCode);
    return meeting ? QString::number(meeting->id) : QString();
}

QString TestLocalServiceFiles::Upload(Party& party, const QString& fileName, const QByteArray& bytes,
                                      const QStringList& meetings)
{
    const QString path = m_work.filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QStringLiteral("not written");
    file.close();
    Sink sink;
    if (KX::Failed(party.xps->FileUpload(QString(), QStringLiteral("for the meeting"), meetings, path, &sink)))
        return QStringLiteral("not sent");
    if (!WaitFor([&sink] { return !sink.messages.isEmpty() || sink.result != -100; }, kWaitMs))
        return QStringLiteral("no answer");
    return sink.messages.join(QLatin1Char('|'));
}

CArchiveList TestLocalServiceFiles::List(Party& party, bool guestList, int location)
{
    const int before = party.replies.lists;
    const KX::HRESULT sent = guestList ? party.xps->GuestFileList(&party.replies)
                                       : party.xps->FileList(0, location, QDate(), QDate(), &party.replies);
    if (KX::Failed(sent) || !WaitFor([&] { return party.replies.lists > before; }, kWaitMs))
        return {};
    return party.replies.files;
}

bool TestLocalServiceFiles::Download(Party& party, const CArchive& file, QByteArray* bytes)
{
    const QString target = m_work.filePath(QStringLiteral("fetched-") + file.fn);
    QFile::remove(target);
    Sink sink;
    const int before = party.replies.downloads;
    if (KX::Failed(party.xps->FileGetDownloadKey(file.id, file.h, target, &sink, &party.replies))
        || !WaitFor([&] { return party.replies.downloads > before; }, kWaitMs))
        return false;
    *bytes = ReadAll(target);
    return party.replies.downloaded;
}

// The host account is staff, so its Help menu has the file manager; the guest account signs in
// as a guest account, which has the guest file manager.
void TestLocalServiceFiles::accountsSignInAsStaffAndGuest()
{
    QVERIFY(m_host.replies.account.validated);
    QVERIFY(m_host.replies.account.isHost);
    QVERIFY(m_host.replies.account.st);
    QVERIFY(m_guest.replies.account.validated);
    QVERIFY(!m_guest.replies.account.isHost);
    QVERIFY(!m_guest.replies.account.st);
}

void TestLocalServiceFiles::filesPassBetweenHostAndGuest()
{
    QByteArray agenda(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(agenda.data()), agenda.size() / 4);
    // The host's file manager names no meeting: the file is offered in the host's meeting.
    const QString answer = Upload(m_host, QStringLiteral("agenda.bin"), agenda, {});
    QVERIFY2(answer.contains(QLatin1String("<status>ok</status>")), qPrintable(answer));
    const CArchive* offered = Named(List(m_guest, true), QStringLiteral("agenda.bin"));
    QVERIFY(offered);
    QCOMPARE(offered->gid, quint64(0));
    QCOMPARE(offered->ms, QStringList{m_welcome.accessCode});
    QCOMPARE(offered->s, qint64(agenda.size()));
    QByteArray got;
    QVERIFY(Download(m_guest, *offered, &got));
    QVERIFY(got == agenda);

    // The guest's file goes into the host's archive, marked as a guest's.
    const QByteArray notes = "notes of the guest\n";
    QVERIFY(Upload(m_guest, QStringLiteral("notes.txt"), notes, {MeetingId()}).contains(QLatin1String("<status>ok</status>")));
    const CArchive* fromGuest = Named(List(m_host, false), QStringLiteral("notes.txt"));
    QVERIFY(fromGuest);
    QVERIFY(fromGuest->gid != 0);
    QCOMPARE(fromGuest->ou, m_welcome.guestUser);
    QVERIFY(Download(m_host, *fromGuest, &got));
    QCOMPARE(got, notes);
    // The guest sees it among its own uploads.
    const CArchive* mine = Named(List(m_guest, true), QStringLiteral("notes.txt"));
    QVERIFY(mine && mine->gid != 0);

    // A guest account puts no file into a meeting it is not in.
    QVERIFY(!Upload(m_guest, QStringLiteral("elsewhere.txt"), notes, {QStringLiteral("999999")})
                 .contains(QLatin1String("<status>ok</status>")));
    QVERIFY(!Named(List(m_host, false), QStringLiteral("elsewhere.txt")));
}

// Deleting, archiving, sharing and fetching are checked against the file's owner and the
// meetings it is offered in, as a real service does.
void TestLocalServiceFiles::onlyTheOwnerChangesAFile()
{
    const CArchive* agenda = Named(List(m_host, false), QStringLiteral("agenda.bin"));
    QVERIFY(agenda);
    const CArchive file = *agenda;
    const QStringList ids{QString::number(file.id)};
    QVERIFY(KX::Succeeded(m_guest.xps->FileDelete(0, 0, QDate(), QDate(), ids, &m_guest.replies)));
    QTRY_COMPARE_WITH_TIMEOUT(m_guest.replies.changes, 1, kWaitMs);
    QVERIFY(!m_guest.replies.changed);
    QVERIFY(Named(List(m_host, false), QStringLiteral("agenda.bin")));

    // Someone without an account fetches nothing, even knowing the file's number and handle.
    Party stranger;
    SignIn(stranger, QString(), QString());
    QByteArray got;
    QVERIFY(!Download(stranger, file, &got));

    // Unshared, the guest no longer sees it nor may fetch it; shared again, it may.
    QVERIFY(KX::Succeeded(m_host.xps->FileUnshare(0, 0, QDate(), QDate(), ids, {MeetingId()}, &m_host.replies)));
    QTRY_COMPARE_WITH_TIMEOUT(m_host.replies.changes, 1, kWaitMs);
    QVERIFY(m_host.replies.changed);
    QVERIFY(Named(m_host.replies.files, QStringLiteral("agenda.bin"))->ms.isEmpty());
    QVERIFY(!Named(List(m_guest, true), QStringLiteral("agenda.bin")));
    QVERIFY(!Download(m_guest, file, &got));
    QVERIFY(KX::Succeeded(m_host.xps->FileShare(0, 0, QDate(), QDate(), ids, {MeetingId()}, &m_host.replies)));
    QTRY_COMPARE_WITH_TIMEOUT(m_host.replies.changes, 2, kWaitMs);
    QCOMPARE(Named(m_host.replies.files, QStringLiteral("agenda.bin"))->ms, QStringList{m_welcome.accessCode});
    QVERIFY(Named(List(m_guest, true), QStringLiteral("agenda.bin")));
}

void TestLocalServiceFiles::archivedFilesAreOfferedNoMore()
{
    const CArchive* agenda = Named(List(m_host, false), QStringLiteral("agenda.bin"));
    QVERIFY(agenda);
    const CArchive file = *agenda;
    const QStringList ids{QString::number(file.id)};
    const int before = m_host.replies.changes;
    // "&b=0" archives: the reply is the refreshed list of current files, without it.
    QVERIFY(KX::Succeeded(m_host.xps->FileArchive(0, 0, QDate(), QDate(), false, ids, &m_host.replies)));
    QTRY_COMPARE_WITH_TIMEOUT(m_host.replies.changes, before + 1, kWaitMs);
    QVERIFY(m_host.replies.changed);
    QVERIFY(!Named(m_host.replies.files, QStringLiteral("agenda.bin")));
    QVERIFY(Named(List(m_host, false, 2), QStringLiteral("agenda.bin")));
    QVERIFY(!Named(List(m_guest, true), QStringLiteral("agenda.bin")));
    QByteArray got;
    QVERIFY(!Download(m_guest, file, &got));
    // Restored ("&b=1"), it is offered again.
    QVERIFY(KX::Succeeded(m_host.xps->FileArchive(0, 2, QDate(), QDate(), true, ids, &m_host.replies)));
    QTRY_COMPARE_WITH_TIMEOUT(m_host.replies.changes, before + 2, kWaitMs);
    QVERIFY(Named(List(m_guest, true), QStringLiteral("agenda.bin")));
}

// The host's download with Auto Archive archives a guest's upload: the guest still sees it among
// its own files and may fetch it; nobody else is offered it.
void TestLocalServiceFiles::aGuestKeepsItsArchivedUpload()
{
    const QByteArray bytes = "minutes of the guest\n";
    QVERIFY(Upload(m_guest, QStringLiteral("minutes.txt"), bytes, {MeetingId()})
                .contains(QLatin1String("<status>ok</status>")));
    const CArchive* uploaded = Named(List(m_host, false), QStringLiteral("minutes.txt"));
    QVERIFY(uploaded);
    const CArchive file = *uploaded;
    const int before = m_host.replies.changes;
    QVERIFY(KX::Succeeded(
        m_host.xps->FileArchive(0, 0, QDate(), QDate(), false, {QString::number(file.id)}, &m_host.replies)));
    QTRY_COMPARE_WITH_TIMEOUT(m_host.replies.changes, before + 1, kWaitMs);
    QVERIFY(Named(List(m_host, false, 2), QStringLiteral("minutes.txt")));
    const CArchive* mine = Named(List(m_guest, true), QStringLiteral("minutes.txt"));
    QVERIFY(mine && mine->gid != 0);
    QByteArray got;
    QVERIFY(Download(m_guest, *mine, &got));
    QCOMPARE(got, bytes);
}

// A file larger than the service takes is refused with its reason when announced: no byte of it
// reaches the file server, and the progress window learns why.
void TestLocalServiceFiles::refusedSizeIsToldBeforeAByte()
{
    const QString path = m_work.filePath(QStringLiteral("too-large.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(ControlApi::kMaxUploadBytes + 1)); // sparse: nothing is written
    file.close();
    Sink sink;
    QVERIFY(KX::Succeeded(m_host.xps->FileUpload(QString(), QString(), {}, path, &sink)));
    QTRY_VERIFY_WITH_TIMEOUT(sink.result != -100, kWaitMs);
    QVERIFY(sink.result > 0);
    QCOMPARE(sink.started, qint64(-1));
    QCOMPARE(sink.moved, qint64(0));
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY2(sink.messages.first().contains(QString::number(ControlApi::kMaxUploadBytes)), qPrintable(sink.messages.first()));
    QVERIFY(!Named(List(m_host, false), QStringLiteral("too-large.bin")));
}

// An upload stopped halfway keeps nothing on the service: no part of the file on its disk, no
// entry in any list once the progress window tells the service it gave up.
void TestLocalServiceFiles::cancelledUploadLeavesNothing()
{
    const QString path = m_work.filePath(QStringLiteral("stopped.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(64 * 1024 * 1024));
    file.close();
    Sink sink;
    sink.cancelAfter = 4 * 1024 * 1024;
    QVERIFY(KX::Succeeded(m_host.xps->FileUpload(QString(), QString(), {}, path, &sink)));
    QVERIFY(WaitFor([&sink] { return sink.result != -100 || !sink.messages.isEmpty(); }));
    QVERIFY(sink.moved < qint64(64) * 1024 * 1024);
    const ServiceStore::File* stored = nullptr;
    for (const ServiceStore::File& kept : m_service->Store().Files()) {
        if (kept.fileName == QLatin1String("stopped.bin"))
            stored = &kept;
    }
    QVERIFY(stored);
    QVERIFY(!stored->complete);
    const QString handle = ControlApi::UploadPath(*stored);
    const QString partFile = m_service->Store().FilePath(*stored) + QStringLiteral(".part");
    QVERIFY(WaitFor([&] { return !QFile::exists(partFile); }));
    QVERIFY(KX::Succeeded(m_host.xps->FileUploadSuccess(handle, false, nullptr)));
    QVERIFY(WaitFor([&] {
        const auto& files = m_service->Store().Files();
        return std::none_of(files.cbegin(), files.cend(),
                            [](const ServiceStore::File& f) { return f.fileName == QLatin1String("stopped.bin"); });
    }));
    QVERIFY(!Named(List(m_host, false), QStringLiteral("stopped.bin")));
}

QTEST_MAIN(TestLocalServiceFiles)
#include "tst_localservicefiles.moc"
