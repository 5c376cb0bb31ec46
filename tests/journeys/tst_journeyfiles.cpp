// Journey of files in a meeting: the staff host uploads a file of more than 2 GiB in its file
// manager, which offers it in the meeting; the guest, signed in with the guest account, finds it
// under Files Available for Download and downloads it; the guest uploads a file of its own into the
// meeting and the host downloads it from its file manager. Both arrive byte for byte, and neither
// client holds the large file in memory on the way.
#include "tests/journeys/journeyfixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

namespace {

constexpr int kShownMs = 40000;
// A file of this size takes about half a minute each way between sanitized clients; more under load.
constexpr int kTransferMs = 300000;
constexpr qint64 kLargeBytes = (qint64(2) << 30) + 3 * 1024 * 1024 + 5;
// What a client may grow by while it moves the large file: far less than the file.
constexpr qint64 kMemoryMarginBytes = 100 * 1024 * 1024;
const QString kHostFiles = QStringLiteral("File Manager");
const QString kGuestFiles = QStringLiteral("Guest File Manager");
// Places in the host's file manager, inside its window.
const QPoint kHostSearch(628, 88);
const QPoint kHostFirstRow(187, 203);
const QPoint kHostSecondRow(187, 221);
const QPoint kHostDownload(49, 507);
const QPoint kHostUpload(400, 507);
// Places in the guest's file manager, inside its window.
const QPoint kGuestDestination(252, 336);
const QPoint kGuestName(252, 367);
const QPoint kGuestDescription(252, 398);
const QPoint kGuestFile(208, 429);
const QPoint kGuestUpload(212, 460);
const QPoint kGuestFirstOffered(698, 80);
const QPoint kGuestDownloadOffered(618, 474);

// Whether the list row at `row` of `window` holds a file: text, or the selection's colour, where an
// empty row is white.
bool RowShows(quint64 window, const QPoint& row)
{
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(WId(window)).toImage();
    for (int x = row.x() - 150; x < row.x() + 150; ++x) {
        for (int y = row.y() - 4; y <= row.y() + 4; ++y) {
            if (shown.valid(x, y) && qGray(shown.pixel(x, y)) < 180)
                return true;
        }
    }
    return false;
}

// Whether the list row at `row` of `window` is selected: it shows the selection's blue.
bool RowSelected(quint64 window, const QPoint& row)
{
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(WId(window)).toImage();
    int blue = 0;
    for (int x = row.x() - 150; x < row.x() + 150; ++x) {
        const QRgb pixel = shown.valid(x, row.y()) ? shown.pixel(x, row.y()) : 0;
        if (qBlue(pixel) > 150 && qRed(pixel) < 100)
            ++blue;
    }
    return blue > 100;
}

// The resident memory of a process in bytes; 0 when it cannot be read.
qint64 ResidentBytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// A file of `size` bytes that holds little on disk: random blocks at its start, its middle and its
// end, holes between, so a transfer that loses or moves a piece shows.
bool MakeSparse(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(size))
        return false;
    QRandomGenerator random(2026);
    for (const qint64 at : {qint64(0), size / 2 - 4099, size - 65536}) {
        QByteArray block(65536, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        if (!file.seek(at) || file.write(block) != block.size())
            return false;
    }
    return true;
}

// Whether both files hold the same bytes, read piece by piece.
bool SameFiles(const QString& a, const QString& b, QString* why)
{
    QFile left(a);
    QFile right(b);
    if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read %1 or %2").arg(a, b);
        return false;
    }
    if (left.size() != right.size()) {
        *why = QStringLiteral("%1 has %2 bytes, %3 %4").arg(a).arg(left.size()).arg(b).arg(right.size());
        return false;
    }
    constexpr qint64 kPiece = 8 * 1024 * 1024;
    for (qint64 at = 0; at < left.size(); at += kPiece) {
        if (left.read(kPiece) != right.read(kPiece)) {
            *why = QStringLiteral("%1 and %2 differ within the piece at byte %3").arg(a, b).arg(at);
            return false;
        }
    }
    return true;
}

} // namespace

class TestJourneyFiles : public JourneyFixture
{
    Q_OBJECT

private slots:
    void filesBetweenHostAndGuest();

private:
    // Opens Help > Files (the menu's last entry) and waits for the window titled `title`.
    quint64 OpenFiles(JourneyClient& client, const QString& title);
    // Types `path` into the open or save dialog titled `title` that the client shows and takes it.
    bool ChooseFile(JourneyClient& client, const QString& title, const QString& path, QString* why);
    // Waits until `done` while the client's resident memory is sampled; the most it grew by.
    qint64 GrowthWhile(const JourneyClient& client, const std::function<bool()>& done, bool* reached);
    // The file the service keeps under the file name `fileName` once its upload completed.
    const ServiceStore::File* Stored(const QString& fileName) const;
};

quint64 TestJourneyFiles::OpenFiles(JourneyClient& client, const QString& title)
{
    QString why;
    if (!client.PressKeys({QStringLiteral("alt+h"), QStringLiteral("Up"), QStringLiteral("Return")}, &why))
        qWarning("%s", qPrintable(why));
    WaitUntil([&] { return client.WindowTitled(title) != 0; }, kShownMs);
    return client.WindowTitled(title);
}

bool TestJourneyFiles::ChooseFile(JourneyClient& client, const QString& title, const QString& path, QString* why)
{
    if (!WaitUntil([&] { return client.WindowTitled(title) != 0; }, kShownMs)) {
        *why = client.Name() + QStringLiteral(" showed no '%1' dialog; it shows: %2").arg(title, client.WindowTitles().join(" | "));
        return false;
    }
    // The file name field has the focus; a save dialog's suggestion is replaced.
    return client.PressKeysIn(title, {QStringLiteral("ctrl+a")}, why) && client.Type(path, why)
           && client.PressKeysIn(title, {QStringLiteral("Return")}, why)
           && WaitUntil([&] { return client.WindowTitled(title) == 0; }, kShownMs);
}

qint64 TestJourneyFiles::GrowthWhile(const JourneyClient& client, const std::function<bool()>& done, bool* reached)
{
    const qint64 start = ResidentBytes(client.ClientPid());
    qint64 most = start;
    *reached = WaitUntil(
        [&] {
            most = qMax(most, ResidentBytes(client.ClientPid()));
            return done();
        },
        kTransferMs, 250);
    return most - start;
}

const ServiceStore::File* TestJourneyFiles::Stored(const QString& fileName) const
{
    for (const ServiceStore::File& file : m_service->Store().Files()) {
        if (file.fileName == fileName && file.complete)
            return &file;
    }
    return nullptr;
}

void TestJourneyFiles::filesBetweenHostAndGuest()
{
    const QString large = m_folder->filePath(QStringLiteral("recording-of-the-week.bin"));
    QVERIFY(MakeSparse(large, kLargeBytes));
    const QString notes = m_folder->filePath(QStringLiteral("notes.txt"));
    {
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("What the guest brought to the meeting.\n");
    }

    // The address checker keeps freed blocks resident (256 MB of them by default) to catch their
    // use: counted, they would measure the checker. With a small quarantine what grows is the client.
    const QByteArray checker = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", checker + (checker.isEmpty() ? "" : ":") + "quarantine_size_mb=16");
    QString why;
    JourneyClient& host = AddClient(QStringLiteral("Host"));
    QVERIFY2(host.Start(m_serviceFolder, JourneyClient::Role::Host, {Link()}, &why), qPrintable(why));
    QVERIFY2(WaitInRoom({QStringLiteral("Host")}, kJoinMs), qPrintable(InRoom().join(',')));
    JourneyClient& guest = AddClient(QStringLiteral("Guest"));
    QVERIFY2(guest.Start(m_serviceFolder, JourneyClient::Role::GuestAccount, {Link()}, &why), qPrintable(why));
    // The guest account's name in the meeting is the account's.
    QVERIFY2(WaitInRoom({QStringLiteral("Host"), QStringLiteral("Guest")}, kJoinMs), qPrintable(InRoom().join(',')));

    // The staff host uploads the large file; its file manager names no meeting, the service offers
    // the file in the host's.
    const quint64 hostFiles = OpenFiles(host, kHostFiles);
    QVERIFY2(hostFiles, qPrintable(host.WindowTitles().join(" | ")));
    QVERIFY2(host.Click(kHostUpload, 1, &why, hostFiles), qPrintable(why));
    QVERIFY2(ChooseFile(host, QStringLiteral("Open File"), large, &why), qPrintable(why));
    host.ScreenshotAsShown(QStringLiteral("files-host-uploading"));
    bool reached = false;
    const qint64 hostGrowth = GrowthWhile(host, [&] { return Stored(QStringLiteral("recording-of-the-week.bin")); }, &reached);
    QVERIFY2(reached, "the host's upload did not complete");
    QVERIFY2(hostGrowth < kMemoryMarginBytes, qPrintable(QStringLiteral("the host grew by %1 bytes").arg(hostGrowth)));
    qInfo("host's upload: %lld s, grew by %lld MB", m_clock.elapsed() / 1000, hostGrowth >> 20);
    QVERIFY(WaitUntil([&] { return host.WindowTitled(QStringLiteral("100% Uploaded")) != 0; }, kShownMs));
    host.ScreenshotAsShown(QStringLiteral("files-host-uploaded"));
    // The progress window stays: a window, not a box, it takes no Escape, and the key given it on a
    // loaded machine reached the file manager behind it and closed that.

    // The guest finds it offered in the meeting and downloads it.
    const quint64 guestFiles = OpenFiles(guest, kGuestFiles);
    QVERIFY2(guestFiles, qPrintable(guest.WindowTitles().join(" | ")));
    QTest::qWait(2000); // the list's reply
    guest.ScreenshotAsShown(QStringLiteral("files-guest-offered"));
    QVERIFY2(guest.Click(kGuestFirstOffered, 1, &why, guestFiles), qPrintable(why));
    QVERIFY2(guest.Click(kGuestDownloadOffered, 1, &why, guestFiles), qPrintable(why));
    const QString fetched = m_folder->filePath(QStringLiteral("guest-got.bin"));
    QVERIFY2(ChooseFile(guest, QStringLiteral("Save File"), fetched, &why), qPrintable(why));
    const qint64 guestGrowth = GrowthWhile(
        guest, [&] { return guest.WindowTitled(QStringLiteral("100% Downloaded")) != 0; }, &reached);
    guest.ScreenshotAsShown(QStringLiteral("files-guest-downloaded"));
    QVERIFY2(reached, qPrintable(guest.WindowTitles().join(" | ")));
    QVERIFY2(guestGrowth < kMemoryMarginBytes, qPrintable(QStringLiteral("the guest grew by %1 bytes").arg(guestGrowth)));
    qInfo("guest's download: %lld s, grew by %lld MB", m_clock.elapsed() / 1000, guestGrowth >> 20);
    QVERIFY2(SameFiles(large, fetched, &why), qPrintable(why));
    QFile::remove(fetched);

    // The guest uploads a file of its own into the meeting.
    QVERIFY2(guest.ClickForPopup(kGuestDestination, 1, &why, guestFiles), qPrintable(why));
    XdotoolKeys({QStringLiteral("Down"), QStringLiteral("Return")});
    QVERIFY2(guest.Click(kGuestName, 1, &why, guestFiles) && guest.Type(QStringLiteral("Notes"), &why), qPrintable(why));
    QVERIFY2(guest.Click(kGuestDescription, 1, &why, guestFiles) && guest.Type(QStringLiteral("From the guest"), &why),
             qPrintable(why));
    QVERIFY2(guest.Click(kGuestFile, 1, &why, guestFiles) && guest.Type(notes, &why), qPrintable(why));
    // The file field's completer may show its list; Escape closes it, not the window.
    XdotoolKeys({QStringLiteral("Escape")});
    guest.ScreenshotAsShown(QStringLiteral("files-guest-upload"));
    QVERIFY2(guest.Click(kGuestUpload, 1, &why, guestFiles), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return Stored(QStringLiteral("notes.txt")); }, kShownMs),
             qPrintable(guest.WindowTitles().join(" | ")));
    QTest::qWait(1000);
    guest.ScreenshotAsShown(QStringLiteral("files-guest-uploaded"));

    // The host finds it in its file manager and downloads it.
    QVERIFY2(host.Click(kHostSearch, 1, &why, hostFiles), qPrintable(why));
    // The search's reply fills the list again, the host's own upload selected: the guest's file is
    // chosen once both rows show.
    QVERIFY2(WaitUntil([&] { return RowShows(hostFiles, kHostSecondRow); }, kShownMs), "the host's search found no second file");
    QTest::qWait(500);
    host.ScreenshotAsShown(QStringLiteral("files-host-found"));
    // Both files may carry the same minute, so their order is not known: the host's own upload
    // stays selected, the guest's file is the other row.
    const bool firstIsHosts = RowSelected(hostFiles, kHostFirstRow);
    QVERIFY2(firstIsHosts != RowSelected(hostFiles, kHostSecondRow), "the host's own upload is not the one row selected");
    QVERIFY2(host.Click(firstIsHosts ? kHostSecondRow : kHostFirstRow, 1, &why, hostFiles), qPrintable(why));
    QVERIFY2(host.Click(kHostDownload, 1, &why, hostFiles), qPrintable(why));
    const QString hostGot = m_folder->filePath(QStringLiteral("host-got.txt"));
    QVERIFY2(ChooseFile(host, QStringLiteral("Save File"), hostGot, &why), qPrintable(why));
    QVERIFY2(WaitUntil([&] { return host.WindowTitled(QStringLiteral("100% Downloaded")) != 0; }, kShownMs),
             qPrintable(host.WindowTitles().join(" | ")));
    host.ScreenshotAsShown(QStringLiteral("files-host-downloaded"));
    QVERIFY2(SameFiles(notes, hostGot, &why), qPrintable(why));
}

QTEST_MAIN(TestJourneyFiles)
#include "tst_journeyfiles.moc"
