/*
 * Puts movie items on slides and checks what their player is asked to do, which video commands
 * leave the window and what their maps hold. In most tests the player is a recorder that appends
 * each call to the fixture's list, while outgoing commands are read from the host's messages.
 * Incoming commands are packed as on the wire and delivered under a chosen sender id, so that
 * presenter and stranger can be compared. The player factory is global: it is saved before the
 * first test, replaced by each fixture and put back after each test.
 */
#include "tests/support/isolatedhome.h"
#include "tests/whiteboard/wbwindowsupport.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/shapecommands.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/itemfactory.h"
#include "whiteboard/media/movie.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"

#include <QAction>
#include <QGraphicsView>
#include <QPushButton>
#include <QTemporaryFile>
#include <QToolBar>
#include <QtTest>

using namespace KX;
using KxTest::HostedWindow;

namespace {

// A player that only records what it is asked.
class RecordingPlayer : public MoviePlayer
{
public:
    // Static because the factory makes the players and the tests never hold one. While it is null,
    // calls are dropped.
    static inline QStringList* log = nullptr;
    // Nothing here changes the state: play() and stop() are only noted. Tests that need a state
    // change call mediaStateChanged() on the movie themselves.
    State current = LoadingState;
    QString source;
    qint64 time = 0;

    void note(const QString& line)
    {
        if (log)
            *log << line;
    }
    void setSource(const QString& s) override
    {
        source = s;
        note(QStringLiteral("source ") + s);
    }
    // A name is given only for an absolute local path: "/tmp/clip.mp4" comes back as it is, a web
    // link gives an empty string.
    QString sourceFileName() const override { return source.startsWith(QLatin1Char('/')) ? source : QString(); }
    void play() override { note(QStringLiteral("play")); }
    void pause() override { note(QStringLiteral("pause")); }
    void stop() override { note(QStringLiteral("stop")); }
    void seek(qint64 ms) override { note(QStringLiteral("seek %1").arg(ms)); }
    qint64 currentTime() const override { return time; }
    State state() const override { return current; }
    QString errorString() const override { return QString(); }
    // A new widget without a parent at each call; the player keeps no pointer to it, so the caller
    // has to take it over.
    QWidget* videoWidget() override { return new QWidget; }
    QWidget* seekSlider() override { return new QWidget; }
};

// Use one at a time, as the log is a single pointer. Movies must be made after the fixture, or
// they get the player of the earlier factory.
struct Fixture : HostedWindow
{
    QStringList calls;
    QUuid presenterId = QUuid::createUuid();

    Fixture()
    {
        RecordingPlayer::log = &calls;
        Movie::playerFactory() = [] { return new RecordingPlayer; };
    }
    // The body runs before the list and the window base are destroyed, so a player that goes down
    // with the window cannot write to a dead list.
    ~Fixture() { RecordingPlayer::log = nullptr; }

    // The link is set before the add command is made, so the command already finds it on the item.
    // Take the id from the returned movie's itemId.
    Movie* movieOn(Document* slide, const QString& url = QStringLiteral("https://media.example/clip.mp4"))
    {
        auto* movie = new Movie(-1, slide, QString());
        movie->setUrl(url);
        new AddShapeCommand(slide, movie, false);
        return movie;
    }
    // A viewer's copy of the presenter's slide.
    Document* viewerCopy()
    {
        // The role has to be known before the slide arrives, since the delivery below is made in
        // the presenter's name.
        host.presenter = presenterId;
        host.callState(true, false, true, false);
        WbSave2Array out(nullptr);
        out.sendSlideMap(3, 2, {{"slideRect", QRectF(0, 0, 800, 600)}, {"name", "Shared"}});
        host.deliver(presenterId, out.takeData());
        // The slide is sent as workbook 3, slide 2, and found under the remote form of that id.
        // command() addresses the same pair.
        return window.document(WhiteboardNetworkCallback::remoteId(3), 2);
    }
    // The ids travel as text, and the command is a name and a time in milliseconds joined by a
    // comma, such as "pause,12500".
    void command(const QUuid& sender, int itemId, const QString& text)
    {
        WbSave2Array out(nullptr);
        out.sendControlMap({{"itemId", QString::number(itemId)}, {"workbookId", "3"}, {"sceneId", "2"}, {"videoCommand", text}});
        host.deliver(sender, out.takeData());
    }
};

void shoot(QWidget* widget, const QString& name)
{
    // Pictures are written only when the variable names a directory, so a normal run leaves no
    // files.
    const QByteArray dir = qgetenv("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(widget->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name));
}

} // namespace

class TestWbMovie : public QObject
{
    Q_OBJECT

private slots:
    // Has to run before any fixture exists; later the factory would already be the recorder's.
    void initTestCase() { m_defaultFactory = Movie::playerFactory(); }
    void cleanup() { Movie::playerFactory() = m_defaultFactory; }
    void receivedCommands_data();
    void receivedCommands();
    void deleteIsUndoableAndPresenterOnly();
    void ticksSendSeeks_data();
    void ticksSendSeeks();
    void playSendsCommand();
    void loadsOnlyWebLinksOnRequest_data();
    void loadsOnlyWebLinksOnRequest();
    void addMovieShape();
    void mapRoundTrip();
    void panelAndTime();
    void downloadedFilePlays();
    void phononNullBackEnd();

private:
    std::function<MoviePlayer*()> m_defaultFactory;
};

void TestWbMovie::receivedCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("play") << "play,0" << QStringList{"play", "seek 0"};
    // The action comes first and the seek to the sent time second, and the list is compared in
    // that order.
    QTest::newRow("pause,12500") << "pause,12500" << QStringList{"pause", "seek 12500"};
    QTest::newRow("stop") << "stop,3000" << QStringList{"stop", "seek 3000"};
    QTest::newRow("seek,60000") << "seek,60000" << QStringList{"seek 60000"};
    // A time that is not a number counts as 0 and the seek still happens, whereas an unknown name
    // below causes no call at all, not even a seek.
    QTest::newRow("seek,abc") << "seek,abc" << QStringList{"seek 0"};
    QTest::newRow("unknown") << "rewind,5" << QStringList{};
}

// The presenter's video commands reach the viewer's copy of the item.
void TestWbMovie::receivedCommands()
{
    QFETCH(QString, command);
    QFETCH(QStringList, calls);
    Fixture f;
    Document* copy = f.viewerCopy();
    QVERIFY(copy);
    Movie* movie = f.movieOn(copy);
    // Drops whatever adding the movie has logged, as the whole list is compared below.
    f.calls.clear();
    f.command(f.presenterId, movie->itemId, command);
    QCOMPARE(f.calls, calls);
    // A viewer's own commands go nowhere: it does not present.
    QVERIFY(f.host.messages().filter(QStringLiteral("videoCommand")).isEmpty());
}

// "delete" from the presenter removes the item as an undoable command; from anyone else nothing.
void TestWbMovie::deleteIsUndoableAndPresenterOnly()
{
    Fixture f;
    Document* copy = f.viewerCopy();
    Movie* movie = f.movieOn(copy);
    // Kept separately, because the lookups go on after the item has left the slide.
    const int id = movie->itemId;
    f.command(QUuid::createUuid(), id, QStringLiteral("delete"));
    QCOMPARE(copy->itemById(id), movie);
    f.command(QUuid::createUuid(), id, QStringLiteral("play,0"));
    QVERIFY(f.calls.filter(QStringLiteral("play")).isEmpty());

    f.command(f.presenterId, id, QStringLiteral("delete"));
    QVERIFY(!copy->itemById(id));
    // Undo must bring back the same object and not a copy, which the pointer comparison below
    // checks.
    copy->getUndoStack()->stack()->undo();
    QCOMPARE(copy->itemById(id), movie);
    copy->getUndoStack()->stack()->redo();
    QVERIFY(!copy->itemById(id));
}

void TestWbMovie::ticksSendSeeks_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<QString>("sent");
    // A step of 1000 ms counts as steady playing; the rows below jump 56000 ms forwards and back.
    QTest::newRow("4000 -> 5000: none") << qint64(4000) << qint64(5000) << "";
    QTest::newRow("4000 -> 60000") << qint64(4000) << qint64(60000) << "seek,60000";
    QTest::newRow("60000 -> 4000") << qint64(60000) << qint64(4000) << "seek,4000";
}

// A jump in the presenter's media time goes to the participants; steady playing does not.
void TestWbMovie::ticksSendSeeks()
{
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(QString, sent);
    Fixture f;
    f.host.callState(true, true, true, true);
    Movie* movie = f.movieOn(f.slide());
    movie->updateTime(first);
    // The first update only sets the time to measure from. It may count as a jump itself, so what
    // it sent is thrown away.
    f.host.sent.clear();
    movie->updateTime(second);
    const QStringList commands = f.host.messages().filter(QStringLiteral("videoCommand"));
    if (sent.isEmpty()) {
        QVERIFY2(commands.isEmpty(), qPrintable(commands.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(commands.size(), 1);
        QVERIFY2(commands.first().contains(sent), qPrintable(commands.first()));
        // The id is looked for in quotes, as the control map carries it as text.
        QVERIFY(commands.first().contains(QStringLiteral("\"%1\"").arg(movie->itemId)));
    }
}

void TestWbMovie::playSendsCommand()
{
    Fixture f;
    f.host.callState(true, true, true, true);
    Movie* movie = f.movieOn(f.slide());
    f.host.sent.clear();
    // Triggering a disabled action does nothing, and the recorder never reports a state that would
    // enable it.
    movie->playAction()->setEnabled(true);
    movie->playAction()->trigger();
    // Keeps the event loop running until the call is logged, so it need not happen within
    // trigger().
    QTRY_VERIFY(f.calls.contains(QStringLiteral("play")));
    const QStringList commands = f.host.messages().filter(QStringLiteral("videoCommand"));
    QCOMPARE(commands.size(), 1);
    QVERIFY(commands.first().contains(QStringLiteral("play,0")));
}

void TestWbMovie::loadsOnlyWebLinksOnRequest_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loads");
    QTest::newRow("https") << "https://media.example/clip.mp4" << true;
    QTest::newRow("http") << "http://media.example/clip.mp4" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("smb") << "smb://server/share/clip.mp4" << false;
    QTest::newRow("plain path") << "/tmp/clip.mp4" << false;
}

// A peer's (or a file's) video waits for the local user's "Load video", and only web links load.
void TestWbMovie::loadsOnlyWebLinksOnRequest()
{
    QFETCH(QString, url);
    QFETCH(bool, loads);
    Fixture f;
    QString error;
    Item* item = ItemFactory::fromMap(7, {{"type", 19}, {"o", 1.0}, {"p", QPointF(5, 5)}, {"url", url}}, f.slide(), &error);
    auto* movie = dynamic_cast<Movie*>(item);
    QVERIFY2(movie, qPrintable(error));
    // The item was never added to the slide, so the test frees it. Being declared after the
    // fixture, it goes before the window does.
    std::unique_ptr<Movie> owned(movie);
    // A refused link is still kept on the item; only loading it is blocked.
    QCOMPARE(movie->url(), url);
    QVERIFY(f.calls.filter(QStringLiteral("source")).isEmpty());
    // The panel is not on screen here, so isVisible() would be false for every row. This asks
    // whether the button would show along with its panel.
    QCOMPARE(movie->loadButton()->isVisibleTo(movie->widget()), loads);
    // Called for the refused links too: asking to load must not get a file or share path to the
    // player.
    movie->allowLoading();
    QCOMPARE(f.calls.filter(QStringLiteral("source")), loads ? QStringList{QStringLiteral("source ") + url} : QStringList());
}

void TestWbMovie::addMovieShape()
{
    Fixture f;
    f.host.callState(true, true, true, true);
    // Answers the request for a link in place of the user. The spaces around it must be gone by
    // the time the player gets it, and no separate permission to load is needed.
    SharedWhiteBoard::movieUrlRunner() = [](QWidget*, QString* url) {
        *url = QStringLiteral(" https://media.example/talk.mp4 ");
        return true;
    };
    const int before = f.slide()->getUndoStack()->count();
    f.window.form()->actionAdd_Movie_Shape->trigger();
    QCOMPARE(f.slide()->getUndoStack()->count(), before + 1);
    QCOMPARE(f.calls, QStringList{QStringLiteral("source https://media.example/talk.mp4")});
    // Its add command reaches the session with the link.
    QVERIFY(!f.host.messages().filter(QStringLiteral("talk.mp4")).isEmpty());
    // False means the user cancelled: no command may be added, so the count stays at before + 1.
    SharedWhiteBoard::movieUrlRunner() = [](QWidget*, QString*) { return false; };
    f.window.form()->actionAdd_Movie_Shape->trigger();
    QCOMPARE(f.slide()->getUndoStack()->count(), before + 1);
}

void TestWbMovie::mapRoundTrip()
{
    Fixture f;
    Movie movie(4, nullptr, QString());
    movie.setUrl(QStringLiteral("https://media.example/a.mp4"));
    movie.setPos(QPointF(30, 40));
    movie.setOpacity(1);
    movie.setZValue(2);
    const QVariantMap map = movie.toMap();
    // The maps must be equal key for key, so an added or missing key fails. The id is not in the
    // map, which is why the copy with id 5 gives the same one.
    QCOMPARE(map, (QVariantMap{{"type", 19}, {"o", 1.0}, {"p", QPointF(30, 40)}, {"ro", 0.0}, {"z", 2.0},
                               {"url", "https://media.example/a.mp4"}}));
    Movie copy(5, nullptr, QString());
    copy.fromMap(map);
    QCOMPARE(copy.toMap(), map);
    std::unique_ptr<Item> cloned(movie.clone());
    QCOMPARE(cloned->toMap(), map);
    // Unlike a copy through the map, a clone takes over the id.
    QCOMPARE(cloned->itemId, 4);
}

void TestWbMovie::panelAndTime()
{
    Fixture f;
    f.window.resize(900, 700);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    Movie* movie = f.movieOn(f.slide());
    QCOMPARE(movie->widget()->size(), Movie::kPanelSize);
    movie->updateTime(3661000);
    QCOMPARE(movie->timeText(), QStringLiteral("01:01"));
    // Stopping sets the shown time back to zero and leaves Play, but not Pause, available.
    movie->mediaStateChanged(MoviePlayer::StoppedState);
    QCOMPARE(movie->timeText(), QStringLiteral("00:00"));
    QVERIFY(movie->playAction()->isEnabled());
    QVERIFY(!movie->pauseAction()->isEnabled());
    movie->mediaStateChanged(MoviePlayer::PlayingState);
    QVERIFY(!movie->playAction()->isEnabled());
    QVERIFY(movie->stopAction()->isEnabled());
    // The toolbar shows while the item is selected.
    movie->setSelected(true);
    QVERIFY(movie->isPanelVisible());
    movie->setDownloadProgress(42.6);
    // Progress is rounded to a whole number, so 42.6 shows as 43.
    QCOMPARE(movie->progress(), 43);
    shoot(&f.window, QStringLiteral("wbmovie-selected.png"));
    movie->setSelected(false);
    QVERIFY(!movie->isPanelVisible());
    // setRect() only resizes the panel, rounding 640.4 to 640 and 480.6 to 481; the item must stay
    // where it was.
    const QPointF at = movie->pos();
    movie->setRect(QRectF(0, 0, 640.4, 480.6));
    QCOMPARE(movie->widget()->size(), QSize(640, 481));
    QCOMPARE(movie->pos(), at);
}

// The downloader's file plays from its own name once Play is pressed.
void TestWbMovie::downloadedFilePlays()
{
    Fixture f;
    Movie* movie = f.movieOn(f.slide());
    QTemporaryFile file;
    // The file gets its name only when opened, and it is removed again when the object goes out of
    // scope.
    QVERIFY(file.open());
    // A null file means there is nothing to play yet, so Play stays disabled.
    movie->setDownloadedFile(nullptr);
    QVERIFY(!movie->playAction()->isEnabled());
    movie->setDownloadedFile(&file);
    QVERIFY(movie->playAction()->isEnabled());
    f.calls.clear();
    movie->play();
    // The source is set only when Play is pressed and has to come before the play call.
    QCOMPARE(f.calls, (QStringList{QStringLiteral("source ") + file.fileName(), QStringLiteral("play")}));
}

// The real player on Phonon's null back-end: made, loaded and torn down without sound hardware.
void TestWbMovie::phononNullBackEnd()
{
    Fixture f;
    // The fixture has just installed the recorder, so the saved factory must go back before the
    // movie is made.
    Movie::playerFactory() = m_defaultFactory;
    Movie* movie = f.movieOn(f.slide());
    QVERIFY(movie->player());
    movie->allowLoading();
    movie->play();
    movie->pause();
    movie->stop();
    // Only "not playing" is required after stop(); which other state the real player reports is
    // left open.
    QVERIFY(movie->player()->state() != MoviePlayer::PlayingState);
}

KX_TEST_MAIN_ISOLATED(TestWbMovie)
#include "tst_wbmovie.moc"
