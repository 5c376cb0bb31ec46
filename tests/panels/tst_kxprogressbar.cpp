// The transfer progress window: sequences of the transfer's callbacks and what the window shows,
// confirms to the server and tells its owner; and real uploads to the stand-in file server.
#include "panels/kxprogressbar.h"

#include "ui_kxprogressbar.h"

#include "core/services/servicelinks.h"
#include "tests/server/xpsfilesupport.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/boxanswerer.h"
#include "tests/support/fulldisk.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/recordingtransport.h"

#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// The "begin" and "confirmed" steps both use this handle, so a confirmation names the transfer
// that the window is following.
const QString kHandle = QStringLiteral("/upload/h1");
const QString kLocal = QStringLiteral("/tmp/a.bin");

// Records what the window tells its owner.
QStringList Completes(const QSignalSpy& spy)
{
    QStringList lines;
    // One line per report, such as "1 up" for a finished upload or "0 down" for a failed download:
    // argument 0 is the success and argument 3 the direction.
    for (const QList<QVariant>& c : spy)
        lines << QStringLiteral("%1 %2").arg(c.at(0).toBool() ? 1 : 0).arg(c.at(3).toBool() ? "up" : "down");
    return lines;
}

} // namespace

// Feeds the progress window the calls a transfer would make, first by hand with a recording
// transport and then through real transfers to a local server. What counts is that the window
// reports each transfer's end to its owner once and, for an upload that has begun, tells the
// server how it ended.
class TestKxProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void callbacks_data();
    void callbacks();
    void ownerHidesInfoAndOk();
    void buttonsFollowTheLanguage();
    void failureTellsTheReason_data();
    void failureTellsTheReason();
    void servesTheLogWindow();
    void realUpload_data();
    void realUpload();
    void aLongNameStaysOnTheScreen();
    void aFullDiskIsTheReason();

private:
    // Kept for the whole run, because initTestCase and each test bed use the same authority.
    TestCa m_ca;
};

void TestKxProgressBar::initTestCase()
{
    XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestProgressBar"));
}

void TestKxProgressBar::callbacks_data()
{
    // Each row is a small script for callbacks(). "updates" holds one digit per "update" step, 1
    // when the window lets the transfer go on and 0 when it refuses. "confirmed" holds the last
    // parameter of each message to the server, b=1 for success and b=0 for failure. "completes"
    // uses the format of Completes.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("updates");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("confirmed");
    QTest::addColumn<QStringList>("completes");

    const QStringList none;
    // Bytes that arrive before the size are still counted: 300 + 200 = 500, which is shown as 50%
    // once the size of 1000 is known.
    QTest::newRow("counted before the size, shown after it")
        << QStringList{"start down", "update 300", "update 200", "begin 1000", "size 1000"} << "11" << 50
        << "50% Downloaded" << none << none;
    QTest::newRow("an upload shows its progress as it goes")
        << QStringList{"start up", "begin 1000", "update 250"} << "1" << 25 << "25% Uploaded" << none << none;
    // 400 + 600 reach the full 1000, but 100% waits for the ok reply. That reply sends b=1, and
    // the owner is told only after the server's answer.
    QTest::newRow("all bytes wait for the ok, then the server confirms")
        << QStringList{"start up", "begin 1000", "update 400", "update 600", "reply ok", "confirmed 1"} << "11" << 100
        << "100% Uploaded" << QStringList{"b=1"} << QStringList{"1 up"};
    // The second update brings the count to 1000 of 1000, yet the bar keeps the 40 of the first:
    // without the ok, a full count is not shown as done.
    QTest::newRow("all bytes without the ok stay at the last value")
        << QStringList{"start up", "begin 1000", "update 400", "update 600"} << "11" << 40 << "40% Uploaded" << none
        << none;
    // A download has no confirmation to the server, so the ok reply alone completes it.
    QTest::newRow("a download completes with the ok")
        << QStringList{"start down", "size 1000", "begin 1000", "update 400", "update 600", "reply ok"} << "11" << 100
        << "100% Downloaded" << none << QStringList{"1 down"};
    // 700 + 400 = 1100 is more than the announced 1000. The count may pass the size, the bar may
    // not pass 100.
    QTest::newRow("more bytes than announced still complete")
        << QStringList{"start up", "begin 1000", "update 700", "update 400", "reply ok", "confirmed 1"} << "11" << 100
        << "100% Uploaded" << QStringList{"b=1"} << QStringList{"1 up"};
    // Closing after the ok reports success without waiting for the server; the late confirmation
    // must not report it a second time.
    QTest::newRow("closed before the confirmation: reported once, as done")
        << QStringList{"start up", "begin 10", "update 10", "reply ok", "close", "confirmed 1"} << "1" << 100
        << "100% Uploaded" << QStringList{"b=1"} << QStringList{"1 up"};
    // All bytes went and the bar is full, but the server's answer decides: the owner hears of a
    // failure.
    QTest::newRow("the server refuses the confirmation")
        << QStringList{"start up", "begin 10", "update 10", "reply ok", "confirmed 0"} << "1" << 100 << "100% Uploaded"
        << QStringList{"b=1"} << QStringList{"0 up"};
    // The update after the stop is answered with 0, which ends the transfer, and its 10 bytes are
    // not added, so the bar stays at 30. The later close adds no second report.
    QTest::newRow("stopped: further progress refused, told once")
        << QStringList{"start down", "size 100", "begin 100", "update 30", "stop", "update 10", "close"} << "10" << 30
        << "30% Downloaded" << none << QStringList{"0 down"};
    // Stopping sends b=0, and the server's "success" only means that it took this message.
    // Treating it as the upload's success would report a stopped file as sent.
    QTest::newRow("a stopped upload: the answer to its failure report is no success")
        << QStringList{"start up", "begin 100", "update 30", "stop", "confirmed 1"} << "1" << 30 << "30% Uploaded"
        << QStringList{"b=0"} << QStringList{"0 up"};
    QTest::newRow("a failed exchange") << QStringList{"start up", "begin 100", "update 30", "fail"} << "1" << 30
                                       << "Upload Failed" << QStringList{"b=0"} << QStringList{"0 up"};
    // The single update brings all 10 bytes at once and is held back for an ok that never comes,
    // so the bar is still at 0 when the failure arrives.
    QTest::newRow("an error reply, then the failure")
        << QStringList{"start up", "begin 10", "update 10", "reply error", "fail"} << "1" << 0 << "Upload Failed"
        << QStringList{"b=0"} << QStringList{"0 up"};
    // A result of 0 is not enough for success: with 50 of 100 bytes the transfer was cut short and
    // is reported as failed, without the "Failed" title.
    QTest::newRow("finished early counts as stopped") << QStringList{"start down", "size 100", "begin 100", "update 50",
                                                                     "finish 0"}
                                                      << "1" << 50 << "50% Downloaded" << none << QStringList{"0 down"};
    // No "begin" step ran, so the window has no handle to name to the server. The owner is told
    // all the same, and the title stays as it was.
    QTest::newRow("a failure before the upload began tells no server")
        << QStringList{"start up", "finish -1"} << "" << 0 << "0% Uploaded" << none << QStringList{"0 up"};
    // Without a size there is no total to measure 50 bytes against, so the bar stays at 0 and even
    // the ok completes nothing.
    QTest::newRow("no size: never complete") << QStringList{"start down", "update 50", "reply ok"} << "1" << 0
                                             << "0% Downloaded" << none << none;
    // The count and the stopped state of the first transfer must both be gone: the second update
    // is accepted, and 10 of 10 gives 100%. Each transfer makes its own report.
    QTest::newRow("the window is reused: the next transfer starts afresh")
        << QStringList{"start down", "size 10", "begin 10", "update 4", "stop", "start down", "size 10", "begin 10",
                       "update 10", "reply ok"}
        << "11" << 100 << "100% Downloaded" << none << QStringList{"0 down", "1 down"};
}

void TestKxProgressBar::callbacks()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, updates);
    QFETCH(int, bar);
    QFETCH(QString, title);
    QFETCH(QStringList, confirmed);
    QFETCH(QStringList, completes);
    // Stands in for the network and keeps the last command. It is declared before the Xps that
    // uses it and the window, so it is destroyed after both.
    KxTest::RecordingTransport transport;
    QStringList sent;
    Xps xps(&transport);
    KxProgressBar window;
    QSignalSpy complete(&window, &KxProgressBar::SignalFileComplete);
    QString results;
    int calls = 0;
    for (const QString& step : steps) {
        // The first word is the verb; the argument is everything after the first blank.
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString arg = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("start")) {
            window.StartTransfer(QStringLiteral("Moving a.bin"), kLocal, arg == QLatin1String("up"), nullptr);
            QVERIFY(window.isVisible());
            // Only a downloaded file can be opened from the window, and the button has to change
            // with each start because the window is reused.
            QCOMPARE(window.Form().btnOpen->isVisibleTo(&window), arg == QLatin1String("down"));
        } else if (verb == QLatin1String("begin")) {
            window.ProgressStart(arg.toLongLong(), kLocal, kHandle);
        } else if (verb == QLatin1String("size")) {
            window.ProgressSize(arg.toLongLong());
        } else if (verb == QLatin1String("update")) {
            results += window.ProgressUpdate(arg.toLongLong()) ? QLatin1Char('1') : QLatin1Char('0');
        } else if (verb == QLatin1String("reply")) {
            // The window judges the reply by its content, so the two forms differ in more than the
            // status word.
            window.ProgressMessage(arg == QLatin1String("ok") ? QStringLiteral("<kestrix><status>ok</status></kestrix>")
                                                             : QStringLiteral("<error>error</error>"));
        } else if (verb == QLatin1String("fail")) {
            // The failure opens a message box, so the answer has to be arranged before the call
            // that shows it.
            KxTest::answerWith(QMessageBox::Ok);
            window.ProgressFinished(1);
        } else if (verb == QLatin1String("finish")) {
            window.ProgressFinished(arg.toInt());
        } else if (verb == QLatin1String("stop")) {
            // Goes through the button the user would press, so the connection from the button is
            // covered too.
            window.Form().btnCancel->click();
        } else if (verb == QLatin1String("close")) {
            window.close();
        } else if (verb == QLatin1String("confirmed")) {
            CProgressInfo info;
            info.handle = kHandle;
            window.SlotXpsUploadFileSuccess(arg == QLatin1String("1"), info);
        }
        // The transport keeps just the latest call, so it is read after every step. Comparing the
        // counter tells a new call from one already noted, and the last parameter is the b= value
        // the rows expect.
        if (transport.calls > calls) {
            calls = transport.calls;
            QCOMPARE(transport.command, QStringLiteral("file.uploadSuccess"));
            sent << transport.parameters.section(QLatin1Char('&'), -1);
        }
    }
    QCOMPARE(results, updates);
    QCOMPARE(window.Form().barProgress->value(), bar);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(sent, confirmed);
    QCOMPARE(Completes(complete), completes);
}

void TestKxProgressBar::ownerHidesInfoAndOk()
{
    QDialog owner;
    KxProgressBar inline_(&owner);
    KxProgressBar alone;
    // Neither window has been shown, so isVisible would be false for all of these; isVisibleTo
    // tells whether a widget was hidden on its own account.
    QVERIFY(!inline_.Form().lblInfo->isVisibleTo(&inline_) && !inline_.Form().btnOK->isVisibleTo(&inline_));
    QVERIFY(alone.Form().lblInfo->isVisibleTo(&alone) && alone.Form().btnOK->isVisibleTo(&alone));
    QVERIFY(!alone.isVisible());
    QVERIFY(alone.windowFlags() & Qt::WindowStaysOnTopHint);
    // A bar inside another dialog can be driven by value alone: anything short of 100 counts as
    // running, and 100 ends it.
    inline_.SetValue(50);
    QVERIFY(inline_.IsRunning());
    inline_.SetValue(100);
    QVERIFY(!inline_.IsRunning());
}

// Support's bars are made with the dialog: a language switch afterwards reaches their buttons.
void TestKxProgressBar::buttonsFollowTheLanguage()
{
    class Portuguese : public QTranslator
    {
    public:
        // A QTranslator with no file loaded calls itself empty, and Qt announces no language
        // change for an empty one, so the buttons would never be updated.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            // A null string means "no translation" and makes Qt fall back to the source text,
            // which keeps this translator away from every other context.
            if (qstrcmp(context, "KxProgressBarClass") != 0)
                return QString();
            return qstrcmp(source, "Stop") == 0 ? QStringLiteral("Parar")
                   : qstrcmp(source, "Open File") == 0 ? QStringLiteral("Abrir ficheiro") : QString();
        }
    } portuguese;
    QDialog owner;
    auto* layout = new QVBoxLayout(&owner);
    auto* inline_ = new KxProgressBar(&owner);
    layout->addWidget(inline_);
    owner.show();
    QCOMPARE(inline_->Form().btnCancel->text(), QStringLiteral("Stop"));
    QCoreApplication::installTranslator(&portuguese);
    // The language change reaches the widgets through the event loop, so the first text has to be
    // waited for. The second button is updated in the same pass and can be compared directly.
    QTRY_COMPARE(inline_->Form().btnCancel->text(), QStringLiteral("Parar"));
    QCOMPARE(inline_->Form().btnOpen->text(), QStringLiteral("Abrir ficheiro"));
    // Removing the translator announces another language change, which brings the source texts
    // back and leaves later tests without it.
    QCoreApplication::removeTranslator(&portuguese);
    QTRY_COMPARE(inline_->Form().btnCancel->text(), QStringLiteral("Stop"));
}

void TestKxProgressBar::servesTheLogWindow()
{
    KxProgressBar::InstallAsProgressWindow();
    const auto make = serviceLinks().newProgressWindow;
    QVERIFY(make);
    // The link returns a plain pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<IProgressWindow> window(make());
    QVERIFY(dynamic_cast<KxProgressBar*>(window.get()));
    // Clears the link again so that the tests after this one do not start with a progress window
    // installed.
    updateServiceLinks([](ServiceLinks& links) { links.newProgressWindow = nullptr; });
}

void TestKxProgressBar::failureTellsTheReason_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("box");
    // A reply in plain words is appended to the box after the general message. Markup, as in the
    // next row, is meant for the program and is left out.
    QTest::newRow("the service's reason in words")
        << "The file has 9000000000 bytes; this service takes files of up to 8589934592 bytes."
        << "E3010706: Upload Failed: The file has 9000000000 bytes; this service takes files of up to 8589934592 bytes.";
    QTest::newRow("a file server's markup") << "<error>error</error>"
                                            << "E3010706: Upload Failed";
    QTest::newRow("no reply") << "" << "E3010706: Upload Failed";
}

// A refused upload's box says why when the service said so in words, before any byte went.
void TestKxProgressBar::failureTellsTheReason()
{
    QFETCH(QString, reply);
    QFETCH(QString, box);
    KxTest::RecordingTransport transport;
    Xps xps(&transport);
    KxProgressBar window;
    window.StartTransfer(QStringLiteral("Uploading a.bin"), kLocal, true, nullptr);
    QSignalSpy complete(&window, &KxProgressBar::SignalFileComplete);
    // Sent before any ProgressStart or ProgressUpdate, as by a service that refuses the file at
    // once.
    if (!reply.isEmpty())
        window.ProgressMessage(reply);
    // The transfer's end tells it without waiting: the owner hears of the failure at once, and
    // the box stays for the user.
    const KxTest::OpenedDialog opened = KxTest::dialogOpenedBy([&window] { window.ProgressFinished(1); });
    QVERIFY2(!opened.waitedInside, "the transfer's end waited for its box");
    auto* message = qobject_cast<QMessageBox*>(opened.dialog.data());
    QVERIFY(message);
    // U+200B is a zero-width space, which would make texts that look the same compare as
    // different, so it is taken out first.
    QCOMPARE(message->text().remove(QChar(0x200B)), box);
    QCOMPARE(window.windowTitle(), QStringLiteral("Upload Failed"));
    // Checked while the box is still open: the owner must not have to wait for the user's click.
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.first().at(0).toBool(), false);
    message->button(QMessageBox::Ok)->click();
    // The dialog pointer becomes null when the box is deleted, which happens some time after the
    // click and shows that it does not linger.
    QTRY_VERIFY(!opened.dialog);
}

void TestKxProgressBar::realUpload_data()
{
    QTest::addColumn<int>("failStatus");
    QTest::addColumn<int>("cutAt");
    QTest::addColumn<bool>("ok");
    // 0 and -1 switch the two faults off; each of the other rows turns on exactly one of them.
    QTest::newRow("accepted") << 0 << -1 << true;
    QTest::newRow("HTTP error") << 500 << -1 << false;
    QTest::newRow("connection dropped") << 0 << 10 << false;
}

// The window follows a real upload to the end the server confirms, and the server hears of each
// transfer's end exactly once.
void TestKxProgressBar::realUpload()
{
    QFETCH(int, failStatus);
    QFETCH(int, cutAt);
    QFETCH(bool, ok);
    XpsTestBed bed(m_ca);
    StandInControlApi::Behaviour behaviour;
    behaviour.failStatus = failStatus;
    behaviour.cutAt = cutAt;
    bed.api.SetFileServer(behaviour);
    KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("notes.bin"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64 * 1024, 'x'));
    // Closing writes the buffered bytes out, so the upload finds all 65536 of them when it opens
    // the file.
    file.close();

    KxProgressBar window;
    QSignalSpy complete(&window, &KxProgressBar::SignalFileComplete);
    // Only the failing rows open a box, so the answer is arranged for them alone.
    if (!ok)
        KxTest::answerWith(QMessageBox::Ok);
    window.StartTransfer(QStringLiteral("Uploading notes.bin"), source, true, nullptr);
    // The window is itself the receiver of the transfer's callbacks, so StartTransfer has to come
    // first to reset it for this file.
    QVERIFY(KX::Succeeded(bed.xps->FileUpload(QString(), QString(), {}, source, &window)));
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, XpsTestBed::kWaitMs);
    // Waits on after the first report, because a second one would come late and the count of 1
    // above would not notice it.
    QTest::qWait(XpsTestBed::kSilenceMs);
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.first().at(0).toBool(), ok);
    // The confirmation names the upload as the transfer did, and goes once. It is sent as the
    // transfer completes, so the stand-in may not have read it yet.
    const auto confirmations = [&bed] {
        QStringList lines;
        // Other commands go to the same server during an upload, so only the confirmations are
        // picked out. Each becomes a line of handle and result, such as "/upload/h1 b=1".
        for (const RecordedRequest& request : bed.Commands())
            if (StandInControlApi::Command(request) == QLatin1String("file.uploadSuccess"))
                lines << StandInControlApi::Value(request, QStringLiteral("h")) + QStringLiteral(" b=")
                             + StandInControlApi::Value(request, QStringLiteral("b"));
        return lines;
    };
    // Argument 1 of the report is the handle the server gave. Using it for the expected line
    // proves that the owner and the server were told of the same upload.
    const QString remote = complete.first().at(1).toString();
    QVERIFY(remote.startsWith(QStringLiteral("/upload/h")));
    const QStringList expected{remote + (ok ? " b=1" : " b=0")};
    QTRY_COMPARE_WITH_TIMEOUT(confirmations(), expected, XpsTestBed::kWaitMs);
    // The same wait as for the owner's report, now for a confirmation sent twice.
    QTest::qWait(XpsTestBed::kSilenceMs);
    QCOMPARE(confirmations(), expected);
    QCOMPARE(window.IsComplete(), ok);
    if (ok) {
        QCOMPARE(window.Form().barProgress->value(), 100);
        QCOMPARE(window.windowTitle(), QStringLiteral("100% Uploaded"));
    }
}

// A file's name can be longer than the screen is wide: the window still fits on the screen with
// its buttons, shows the name cut in the middle (the whole name as its tip), and the next transfer
// of a short name is a small window again.
void TestKxProgressBar::aLongNameStaysOnTheScreen()
{
    KxProgressBar window;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 277 characters without a single blank after the first word, so wrapping cannot make it fit.
    // The different letters before and after the dash show which part was cut.
    const QString longName = QStringLiteral("Downloading ") + QString(130, QLatin1Char('a')) + QStringLiteral("-")
                             + QString(130, QLatin1Char('b')) + QStringLiteral(".pdf");
    window.StartTransfer(longName, kLocal, false, nullptr);
    QTRY_VERIFY(window.isVisible());
    const QLabel* caption = window.Form().lblInfo;
    // The frame is measured, not only the contents, since the window system's border has to fit on
    // the screen too.
    QVERIFY2(window.frameGeometry().width() <= screen.width(), qPrintable(QString::number(window.width())));
    QVERIFY(screen.contains(window.frameGeometry()));
    // The casts give both buttons one common type, which the braced list needs. Their corners are
    // mapped to screen coordinates because the check is against the screen.
    for (const QWidget* button : {static_cast<QWidget*>(window.Form().btnCancel),
                                  static_cast<QWidget*>(window.Form().btnOpen)})
        QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
    // U+2026 is the ellipsis. With the start and the end of the name both kept, as checked next,
    // the cut has to be in the middle, and the file's extension stays readable.
    QVERIFY(caption->text().contains(QChar(0x2026)));
    QVERIFY(caption->text().startsWith(QStringLiteral("Downloading aaa")));
    QVERIFY(caption->text().endsWith(QStringLiteral("bbb.pdf")));
    // An ellipsis alone does not prove a fit: a text still wider than its label would lose its end
    // when drawn.
    QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width());
    QCOMPARE(caption->toolTip(), longName);
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(window.grab().save(QDir(dir).filePath(QStringLiteral("progress-long-name.png"))));
    const int wide = window.width();

    window.StartTransfer(QStringLiteral("Uploading a.bin"), kLocal, true, nullptr);
    QCOMPARE(caption->text(), QStringLiteral("Uploading a.bin"));
    // A tip left over from the long name would describe the wrong file.
    QVERIFY(caption->toolTip().isEmpty());
    // Being narrower than before is not enough, as the window could have shrunk only a little; it
    // must also be no wider than its contents ask for.
    QVERIFY2(window.width() < wide && window.width() <= window.sizeHint().width(),
             qPrintable(QStringLiteral("%1 after %2").arg(window.width()).arg(wide)));
}

// A download that meets a full disk stops, and its box says why rather than only that it failed.
void TestKxProgressBar::aFullDiskIsTheReason()
{
    QTemporaryDir dir;
    KxTest::FullDisk disk(dir.filePath(QStringLiteral("disk")));
    // The small disk has to be mounted, which not every machine allows; the test is then skipped
    // with the reason instead of failing.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    XpsTestBed bed(m_ca);
    // The handles and the id have to agree with the download below, which asks for id 12 and key
    // "f1".
    bed.api.SetVariable(QStringLiteral("HANDLE"), QStringLiteral("/upload/f1"));
    bed.api.SetVariable(QStringLiteral("DL_HANDLE"), QStringLiteral("f1"));
    bed.api.SetVariable(QStringLiteral("DID"), QStringLiteral("12"));
    KxConnection::SetTimeouts(XpsTestBed::kWaitMs, XpsTestBed::kSilenceMs);
    const QString source = dir.filePath(QStringLiteral("report.bin"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(200 * 1024, 'x'));
    file.close();
    // The file is first uploaded so that the server has something to send back. A plain recording
    // sink takes these callbacks, which keeps the window's counts free of the upload.
    RecordingSink up;
    QVERIFY(KX::Succeeded(bed.xps->FileUpload(QString(), QString(), {}, source, &up)));
    QTRY_COMPARE_WITH_TIMEOUT(up.messages, 1, XpsTestBed::kWaitMs + 400);
    // Filled only after the upload is done and before the download starts. The source lies outside
    // this disk, so only the download's target meets the lack of space.
    QVERIFY(disk.fill(8 * 1024));

    KxProgressBar window;
    QSignalSpy complete(&window, &KxProgressBar::SignalFileComplete);
    QStringList shown;
    // Set up before the transfer starts, since the box opens in the middle of it. The text is
    // noted first and the box then closed, so nothing waits for a user.
    KxTest::whenBoxShown([&shown](QMessageBox* message) {
        shown << message->text();
        message->button(QMessageBox::Ok)->click();
    });
    const QString target = disk.filePath(QStringLiteral("report.bin"));
    window.StartTransfer(QStringLiteral("Downloading report.bin"), target, false, nullptr);
    FileReceiver receiver;
    QVERIFY(KX::Succeeded(bed.xps->FileGetDownloadKey(12, QStringLiteral("f1"), target, &window, &receiver)));
    QTRY_COMPARE_WITH_TIMEOUT(complete.size(), 1, XpsTestBed::kWaitMs);
    // The owner's report and the box need not come in the same moment, so each is waited for
    // separately.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, XpsTestBed::kWaitMs);
    QVERIFY(!complete.first().at(0).toBool());
    // The box shows the path in the platform's own notation, so the expected text has to be
    // converted the same way.
    QCOMPARE(shown.first(), QStringLiteral("E3010706: Download Failed: %1 could not be written: the disk is full")
                                .arg(QDir::toNativeSeparators(target)));
    // A failed download leaves no partial file behind that could be taken for the whole one.
    QVERIFY(!QFile::exists(target));
}

KX_TEST_MAIN_ISOLATED(TestKxProgressBar)
#include "tst_kxprogressbar.moc"
