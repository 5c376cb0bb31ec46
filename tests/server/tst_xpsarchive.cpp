/*
 * Checks the archive's file commands from both ends. For the outgoing side Xps is given a
 * RecordingTransport, which keeps the command, the request number and the parameter string for
 * comparison and needs no server. For the incoming side a prepared reply is either handed straight
 * to the parser or served by a test bed, so that the answer travels through Xps to a FileReceiver.
 */
#include "xpsfilesupport.h"
#include "xpstestbed.h"

#include "tests/support/isolatedhome.h"
#include "tests/support/recordingtransport.h"

#include <QApplication>

using namespace KX;
using KxTest::RecordingTransport;

// Each test builds its own Xps or bed as a local, so the tests share nothing but the certificate
// authority and can run in any order.
class TestXpsArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestXpsArchive")); }
    void parameters_data();
    void parameters();
    void noFileSendsNothing();
    void listReply();
    void listReplies_data();
    void listReplies();
    void editReplyCarriesTheEdit();

private:
    TestCa m_ca;
};

// The operation column picks the call in parameters(), while the command column is the name
// expected on the wire; the "restore" row, for instance, runs the operation "archive". Expected
// strings are compared whole, so the order of the parameters counts as well. A list becomes a
// repeated key with each value encoded on its own: files "1" and "2&3" give did=1&did=2%263.
void TestXpsArchive::parameters_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("requestId");
    QTest::addColumn<QString>("expected");
    QTest::newRow("list, no range") << "list" << "file.list" << 34 << "&t=0&a=1&df=&dt=";
    // A listing writes its dates as year-month-day and sends df and dt even when they are empty,
    // as the row before shows.
    QTest::newRow("list, range") << "list range" << "file.list" << 34 << "&t=0&a=1&df=2024-03-05&dt=2024-03-09";
    QTest::newRow("guest list") << "guest" << "file.list" << 34 << "";
    // This call passes an end date but no start date, and both are left out: sharing sends a
    // complete range or none. Unsharing differs, as it sends df and dt with empty values.
    QTest::newRow("share, no range") << "share" << "file.share" << 32 << "&t=0&a=1&did=1&did=2%263&mid=9&mid=10";
    // Sharing spells its dates as text, unlike the listing: 5 March 2024 goes out as "Tue Mar 5
    // 2024" with each space as %20.
    QTest::newRow("share, range") << "share range" << "file.share" << 32
                                  << "&t=0&a=1&df=Tue%20Mar%205%202024&dt=Sat%20Mar%209%202024&did=1&did=2%263&mid=9&mid=10";
    QTest::newRow("unshare") << "unshare" << "file.unshare" << 33 << "&t=0&a=1&df=&dt=&did=1&did=2%263&mid=9&mid=10";
    QTest::newRow("delete") << "delete" << "file.delete" << 35 << "&t=0&a=1&df=&dt=&did=1&did=2%263";
    QTest::newRow("restore") << "archive" << "file.archive" << 36 << "&t=0&a=1&df=&dt=&b=1&did=1&did=2%263";
    // The id is the largest unsigned 64-bit number; treated as signed it would go out as -1. The
    // empty description is still sent, as "desc=".
    QTest::newRow("edit") << "edit" << "file.edit" << 37 << "&did=18446744073709551615&h=h%201&n=A%26B&desc=";
}

void TestXpsArchive::parameters()
{
    QFETCH(QString, operation);
    QFETCH(QString, command);
    QFETCH(int, requestId);
    QFETCH(QString, expected);
    // Nothing answers here, so the calls below pass no requester; only what Xps hands to the
    // transport is examined.
    RecordingTransport transport;
    Xps xps(&transport);
    const QDate from(2024, 3, 5);
    const QDate to(2024, 3, 9);
    const QStringList files{QStringLiteral("1"), QStringLiteral("2&3")};
    const QStringList meetings{QStringLiteral("9"), QStringLiteral("10")};
    // Starts as a failure so that a row whose operation matches no branch fails at the status
    // check and does not pass unnoticed.
    HRESULT status = E_FAIL;
    if (operation == QLatin1String("list"))
        status = xps.FileList(0, 1, QDate(), QDate(), nullptr);
    else if (operation == QLatin1String("list range"))
        status = xps.FileList(0, 1, from, to, nullptr);
    else if (operation == QLatin1String("guest"))
        status = xps.GuestFileList(nullptr);
    else if (operation == QLatin1String("share"))
        status = xps.FileShare(0, 1, QDate(), to, files, meetings, nullptr);
    else if (operation == QLatin1String("share range"))
        status = xps.FileShare(0, 1, from, to, files, meetings, nullptr);
    else if (operation == QLatin1String("unshare"))
        status = xps.FileUnshare(0, 1, QDate(), QDate(), files, meetings, nullptr);
    else if (operation == QLatin1String("delete"))
        status = xps.FileDelete(0, 1, QDate(), QDate(), files, nullptr);
    else if (operation == QLatin1String("archive"))
        status = xps.FileArchive(0, 1, QDate(), QDate(), true, files, nullptr);
    else if (operation == QLatin1String("edit"))
        status = xps.FileEdit(18446744073709551615ull, QStringLiteral("h 1"), QStringLiteral("A&B"), QString(), nullptr);
    QCOMPARE(status, S_OK);
    QCOMPARE(transport.command, command);
    QCOMPARE(transport.requestId, requestId);
    QCOMPARE(transport.parameters, expected);
}

void TestXpsArchive::noFileSendsNothing()
{
    RecordingTransport transport;
    Xps xps(&transport);
    FileReceiver receiver;
    // A meeting alone is not enough: without a file, both sharing and unsharing fail. The caller
    // learns this from the return value only, since the receiver gets no answer and the transport
    // is not called.
    QVERIFY(Failed(xps.FileShare(0, 0, QDate(), QDate(), {}, {QStringLiteral("9")}, &receiver)));
    QVERIFY(Failed(xps.FileUnshare(0, 0, QDate(), QDate(), {}, {QStringLiteral("9")}, &receiver)));
    QVERIFY(Failed(xps.FileDelete(0, 0, QDate(), QDate(), {}, &receiver)));
    QVERIFY(Failed(xps.FileArchive(0, 0, QDate(), QDate(), false, {}, &receiver)));
    QCOMPARE(transport.calls, 0);
    QCOMPARE(receiver.answers, 0);
}

void TestXpsArchive::listReply()
{
    // The parser is static and gets the bytes of the prepared reply, so no connection or Xps
    // object is involved.
    const CArchiveList files = Xps::ParseArchiveList(StandInControlApi::FixtureBytes(QStringLiteral("file.list"),
                                                                                     QStringLiteral("ok")));
    // Empty records inside the list are skipped, not taken for its end.
    QCOMPARE(files.size(), 3);
    const CArchive& first = files.at(0);
    QCOMPARE(first.id, 101u);
    QCOMPARE(first.h, QStringLiteral("a1b2"));
    QCOMPARE(first.oid, 7u);
    QCOMPARE(first.gid, 0u);
    QCOMPARE(first.on, QStringLiteral("Ann"));
    QCOMPARE(first.of, QStringLiteral("Ann Smith"));
    QCOMPARE(first.ou, QStringLiteral("ann@example.com"));
    // Text fields come out with their entities decoded, unlike the access codes further down,
    // which keep "&amp;".
    QCOMPARE(first.n, QStringLiteral("Plan & budget"));
    QCOMPARE(first.fn, QStringLiteral("plan.pdf"));
    QCOMPARE(first.s, 20480);
    QCOMPARE(first.desc, QStringLiteral("Q3 <draft>"));
    QCOMPARE(first.date, QStringLiteral("2026-12-01 10:00"));
    // Access codes stand as sent: trimmed, entities kept.
    QCOMPARE(first.ms, (QStringList{QStringLiteral("123456"), QStringLiteral("A&amp;B"), QStringLiteral("777")}));

    // Odd fields keep their defaults; an empty access code does not hide the next.
    const CArchive& odd = files.at(1);
    QCOMPARE(odd.id, 0u);
    QCOMPARE(odd.oid, 0u);
    // The full unsigned 64-bit range is read without loss, while the size is signed and takes -5
    // as it stands.
    QCOMPARE(odd.gid, 18446744073709551615u);
    QCOMPARE(odd.s, -5);
    QCOMPARE(odd.n, QStringLiteral("spaced name"));
    QCOMPARE(odd.ou, QString());
    QCOMPARE(odd.ms, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    // Reaching this record shows that neither the odd one before it nor an empty one stops the
    // parser. With no access codes its list is empty.
    QCOMPARE(files.at(2).id, 103u);
    QCOMPARE(files.at(2).fn, QStringLiteral("late.txt"));
    QVERIFY(files.at(2).ms.isEmpty());
}

void TestXpsArchive::listReplies_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("count");
    QTest::newRow("records") << "ok" << true << 3;
    // A reply without the element that holds the records is a success with an empty list, not an
    // error.
    QTest::newRow("no records element") << "norecords" << true << 0;
    // The status decides before the content: records inside a refused reply are not passed on.
    QTest::newRow("refused, records inside") << "refused" << false << 0;
}

void TestXpsArchive::listReplies()
{
    QFETCH(QString, variant);
    QFETCH(bool, success);
    QFETCH(int, count);
    XpsTestBed bed(m_ca);
    bed.api.SetVariant(QStringLiteral("file.list"), variant);
    FileReceiver receiver;
    QVERIFY(Succeeded(bed.xps->FileList(0, 0, QDate(), QDate(), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    // Compares the whole list of calls, so an answer through a second slot would show up here too.
    QCOMPARE(receiver.calls, QStringList(QStringLiteral("list")));
    QCOMPARE(receiver.success, success);
    QCOMPARE(receiver.files.size(), count);
}

void TestXpsArchive::editReplyCarriesTheEdit()
{
    XpsTestBed bed(m_ca);
    FileReceiver receiver;
    QVERIFY(Succeeded(bed.xps->FileEdit(5, QStringLiteral("h5"), QStringLiteral("New"), QStringLiteral("d"), &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(receiver.answers, 1, XpsTestBed::kWaitMs);
    QVERIFY(receiver.success);
    // The record handed over holds the four values given to FileEdit and nothing more. The file
    // name was not part of the edit and stays empty, so a caller cannot take this record as a full
    // replacement for a listed one.
    QCOMPARE(receiver.file.id, 5u);
    QCOMPARE(receiver.file.h, QStringLiteral("h5"));
    QCOMPARE(receiver.file.n, QStringLiteral("New"));
    QCOMPARE(receiver.file.desc, QStringLiteral("d"));
    QCOMPARE(receiver.file.fn, QString());
}

KX_TEST_MAIN_ISOLATED(TestXpsArchive)
#include "tst_xpsarchive.moc"
