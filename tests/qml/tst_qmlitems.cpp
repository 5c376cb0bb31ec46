// The small QML elements (cursor area, whiteboard combo box, recording options and slider, voice
// mail button) and the remaining proxies of the main window's widgets.
#include "engine/viewer/customframe.h"
#include "engine/viewer/kxviewer.h"
#include "qml/irecordedvideolist.h"
#include "qml/kxcursorarea.h"
#include "qml/kxhandraiselistwidget.h"
#include "qml/kxrecordedvideoslider.h"
#include "qml/kxrecordingoptions.h"
#include "qml/kxsessionlistwidget.h"
#include "qml/wbcombobox.h"
#include "tests/engine-viewer/viewerhost.h"
#include "tests/qml/qmlfixture.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/popupmenu.h"

#include <QSlider>
#include <QTableView>
#include <QTimer>

using namespace KX;
using namespace QmlTest;

namespace {

// The objects the main view creates by name, with the signals the proxies raise on them.
class QmlObjects : public QObject
{
    Q_OBJECT
public:
    // This flag is the whole state behind raiseHand, lowerHand and isHandRaised, so a test can
    // tell from it which call arrived last.
    bool handRaised = false;
    // The assignment is also the return value, so raising reports true. lowerHand negates the
    // false it has just stored and reports true as well, so success looks the same for both.
    Q_INVOKABLE bool raiseHand() { return handRaised = true; }
    Q_INVOKABLE bool lowerHand() { return !(handRaised = false); }
    Q_INVOKABLE bool isHandRaised() { return handRaised; }
signals:
    void participantRaisedHand();
    void participantLoweredHand();
    void raiseHandChanged();
    void raiseHandGrantedChanged();
};

// Stands in for the recorded video list and logs the name of each call in order. Tests compare the
// whole log, so an extra, lost or swapped call shows up, not just a wrong result.
class RecordedList : public IRecordedVideoList
{
public:
    QStringList calls;
    void refreshList() override { calls << QStringLiteral("refreshList"); }
    void playCurrent() override { calls << QStringLiteral("playCurrent"); }
    void stopRecording() override { calls << QStringLiteral("stopRecording"); }
    void stopAndDisconnectPlayback() override { calls << QStringLiteral("stopAndDisconnectPlayback"); }
    void recordSession() override { calls << QStringLiteral("recordSession"); }
    void gotoBeginning() override { calls << QStringLiteral("gotoBeginning"); }
    void lastSection() override { calls << QStringLiteral("lastSection"); }
    void nextSection() override { calls << QStringLiteral("nextSection"); }
    void manageOnline() override { calls << QStringLiteral("manageOnline"); }
    void renameCurrent() override { calls << QStringLiteral("renameCurrent"); }
    void removeSelected() override { calls << QStringLiteral("removeSelected"); }
    // The argument is logged after a space: code 61150203 gives "getRecordingsForSession
    // 61150203".
    void getRecordingsForSession(const QString& code) override { calls << QStringLiteral("getRecordingsForSession ") + code; }
    // The bool is formatted as a number, so true is logged as "setRecordingStopped 1" and false as
    // "setRecordingStopped 0".
    void setRecordingStopped(bool stopped) override { calls << QStringLiteral("setRecordingStopped %1").arg(stopped); }
};

// Answers the proxies' questions from plain public fields, so a test changes what they see by
// assigning a field and then emitting a host signal. The host is shared by the whole run, so a
// test that changes a field puts it back before it ends.
class ItemsHost : public TestHost
{
public:
    // Both pointers start null, the state before the QML side has created its objects.
    // localHandAnnouncements points them at local objects and clears them again before those go
    // out of scope.
    QmlObjects* notifications = nullptr;
    QmlObjects* sessionOptions = nullptr;
    RecordedList list;
    // Turns null by itself when the registered object is deleted, which lets
    // RegisterRecordingOptions accept a new one afterwards.
    QPointer<QObject> recordingOptions;
    KxViewer* viewer = nullptr;
    bool connected = false;
    bool dialogPaused = false;

    QObject* Notifications() override { return notifications; }
    QObject* SessionOptions() override { return sessionOptions; }
    IRecordedVideoList* RecordedVideoList() override { return &list; }
    KxViewer* SharedScreenViewer() override { return viewer; }
    bool IsConnectedCall() override { return connected; }
    bool IsRecordingPlaybackPaused() override { return dialogPaused; }
    void RecordingPauseGo() override { calls << QStringLiteral("PauseGo"); }
    void RecordingPlayGo() override { calls << QStringLiteral("PlayGo"); }
    // The first caller wins: while its object lives, later ones get false and the stored pointer
    // stays as it is.
    bool RegisterRecordingOptions(QObject* options) override
    {
        if (recordingOptions)
            return false;
        recordingOptions = options;
        return true;
    }
    // Gives an empty string when the widget is no QTableView, has no model or has no current cell.
    // The model is tested before currentIndex is used, and the cell's display text is the code.
    QString SessionAccessCode(QWidget* table) override
    {
        auto* view = qobject_cast<QTableView*>(table);
        const QModelIndex current = view && view->model() ? view->currentIndex() : QModelIndex();
        return current.isValid() ? current.data().toString() : QString();
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared here, not the order of the
// definitions below. That order matters: videoSliderFollowsPlayback creates the viewer that
// recordingOptions goes on to use, so the two must not be swapped.
class TestQmlItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cursorAreaPushesAndPops();
    void cursorAreaPictures();
    void comboBoxMenuFollowsItsItems();
    void sessionListAccessCode();
    void localHandAnnouncements();
    void videoSliderFollowsPlayback();
    void recordingOptions();
    void voiceMailButtonIsEmpty();

private:
    // Looks an item up in the loaded view by the name given to it in the QML; without a template
    // argument it is returned as the common proxy base.
    template <typename T = KxProxyItem>
    T* Proxy(const char* name) { return Item<T>(m_view.get(), QString::fromLatin1(name)); }

    // Declared before the viewer, which is constructed with pointers to it, so it is also
    // destroyed after the viewer.
    ViewerHost m_engine;
    std::unique_ptr<KxViewer> m_viewer;
    std::unique_ptr<ItemsHost> m_host;
    std::unique_ptr<QQuickWidget> m_view;
};

// The order is fixed: the QML types must be registered before ItemsView.qml is loaded, and the
// host has its widgets and the session table ready before the proxies in that view are created.
void TestQmlItems::initTestCase()
{
    RegisterProxyWidgetTypes();
    m_host = std::make_unique<ItemsHost>();
    m_host->AddMainWindowWidgets();
    // The host is the model's parent and deletes it; the table merely refers to it. Its single row
    // holds the code that sessionListAccessCode reads back.
    auto* model = new QStandardItemModel(0, 1, m_host.get());
    model->appendRow(new QStandardItem(QStringLiteral("61150203")));
    auto* sessions = m_host->Add(QmlWidget::SessionList, new QTableView);
    sessions->setModel(model);
    m_view = LoadView(QStringLiteral("ItemsView.qml"), QSize(700, 400));
    QVERIFY(m_view);
    m_view->show();
    // The cursor tests send mouse moves to this window, so it has to be on screen before the first
    // one.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

// The view goes first, while the viewer and the host its items work with still exist. The viewer
// follows and the host goes last.
void TestQmlItems::cleanupTestCase()
{
    m_view.reset();
    m_viewer.reset();
    m_host.reset();
}

// Three points are used: (90, 90) lies in the outer area alone, (40, 40) in the inner one, and
// (150, 200) outside both. The pointer ends at the last one, so no cursor override is carried into
// later tests.
void TestQmlItems::cursorAreaPushesAndPops()
{
    auto* outer = Proxy<KxCursorArea>("handArea");
    auto* inner = Proxy<KxCursorArea>("innerHandArea");
    QCOMPARE(outer->shape(), Qt::PointingHandCursor);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QTest::mouseMove(m_view.get(), QPoint(90, 90));
    // The move reaches the item through the event loop, so the state is polled rather than read at
    // once.
    QTRY_VERIFY(outer->hasPushed());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // The inner area shows the same shape: it pushes nothing and pops nothing.
    QTest::mouseMove(m_view.get(), QPoint(40, 40));
    // The expected outcome is that nothing happens, and polling for that would succeed before the
    // move had been handled. The fixed wait gives the event time to arrive first.
    QTest::qWait(50);
    QVERIFY(!inner->hasPushed());
    QTest::mouseMove(m_view.get(), QPoint(90, 90));
    QTest::qWait(50);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    QTest::mouseMove(m_view.get(), QPoint(150, 200));
    QTRY_VERIFY(!outer->hasPushed());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // Hidden under the pointer, an area gives its cursor back.
    QTest::mouseMove(m_view.get(), QPoint(90, 90));
    QTRY_VERIFY(outer->hasPushed());
    // Hiding pops the cursor within the call itself, which is why the next check neither waits nor
    // moves the mouse.
    outer->setVisible(false);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    outer->setVisible(true);
    QTest::mouseMove(m_view.get(), QPoint(150, 200));
}

void TestQmlItems::cursorAreaPictures()
{
    auto* area = Proxy<KxCursorArea>("pictureArea");
    // Hot spots of a shape cursor stay as Qt reports them.
    area->setShape(Qt::OpenHandCursor);
    // Remembers the hot spot Qt reports for the hand, so that the setters below can be shown to
    // have no effect while a standard shape is in use.
    const QPoint hot = area->areaCursor().hotSpot();
    area->setHotX(3);
    area->setHotY(4);
    QCOMPARE(QPoint(area->hotX(), area->hotY()), hot);

    QTemporaryDir dir;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("pointer.png"));
    // The picture is written to disk because setImageShape takes a path. The temporary directory
    // removes it when the test ends.
    QVERIFY(picture.save(file));
    area->setImageShape(file);
    QCOMPARE(area->imageShape(), file);
    QCOMPARE(area->areaCursor().shape(), Qt::BitmapCursor);
    // Without a hot spot of its own a picture gets its centre: 16 by 16 pixels gives (8, 8).
    // Unlike with a standard shape, the setters then take effect.
    QCOMPARE(QPoint(area->hotX(), area->hotY()), QPoint(8, 8));
    area->setHotX(2);
    area->setHotY(5);
    QCOMPARE(QPoint(area->hotX(), area->hotY()), QPoint(2, 5));

    // Neither the path nor the resource of that name loads: nothing changes.
    area->setImageShape(QStringLiteral("/no/such/picture.png"));
    QCOMPARE(area->imageShape(), file);
    QCOMPARE(area->areaCursor().shape(), Qt::BitmapCursor);
    // A path from the root names a resource.
    area->setImageShape(QStringLiteral("/qml/qml/FloatingToolTip.qml"));
    // The resource was accepted as a path but is no picture, so the last image that loaded stays
    // in use.
    QCOMPARE(area->imageShape(), file);
}

void TestQmlItems::comboBoxMenuFollowsItsItems()
{
    WbComboBox box;
    box.addItems({QStringLiteral("Arial"), QStringLiteral("Courier")});
    box.resize(120, 24);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The menu is open once the call returns: it holds the caller in no loop of its own.
    auto pick = [&box](const QString& text, QStringList* seen) {
        // Opens the menu, notes the entries in the order shown, triggers the one with the wanted
        // text and closes the menu again. Triggering the action directly makes the choice
        // independent of where the entry is on screen.
        box.showPopup();
        QVERIFY(box.menu()->isVisible());
        for (QAction* a : box.menu()->actions())
            *seen << a->text();
        // actions() returns the list by value, so the loop walks its own copy even if the
        // triggered entry alters the menu.
        for (QAction* a : box.menu()->actions())
            if (a->text() == text)
                a->trigger();
        box.hidePopup();
    };
    QObject closer; // takes the timer with it when the test ends
    KxTest::closeMenusAfter(&closer);
    QStringList seen;
    pick(QStringLiteral("Courier"), &seen);
    QCOMPARE(box.currentIndex(), 1);
    box.addItem(QStringLiteral("Times"));
    // pick appends to the list, so the entries of the first popup have to go before the second is
    // compared.
    seen.clear();
    pick(QStringLiteral("Times"), &seen);
    // The item added after the first popup must appear, and the older ones must not be listed
    // twice.
    QCOMPARE(seen, (QStringList{QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("Times")}));
    QCOMPARE(box.currentIndex(), 2);
    // An entry that matches no item (letter case counts) changes nothing.
    box.showPopup();
    box.menu()->addAction(QStringLiteral("times"))->trigger();
    box.hidePopup();
    QCOMPARE(box.currentIndex(), 2);
}

void TestQmlItems::sessionListAccessCode()
{
    auto* sessions = Proxy<KxSessionListWidget>("sessionList");
    // The table has a row but no current cell yet, so there is no code to report.
    QCOMPARE(sessions->accessCode(), QString());
    auto* table = m_host->Widget<QTableView>(QmlWidget::SessionList);
    table->setCurrentIndex(table->model()->index(0, 0));
    // Read through the property system, the way a QML binding reads it. The value comes from the
    // table's current cell at (0, 0).
    QCOMPARE(sessions->property("accessCode").toString(), QStringLiteral("61150203"));
    sessions->setProperty("visible", false);
    // Hiding the proxy item hides the real table widget with it.
    QVERIFY(!table->isVisible());
}

void TestQmlItems::localHandAnnouncements()
{
    auto* hands = Proxy<KxHandRaiseListWidget>("handRaiseList");
    QmlObjects notifications;
    QmlObjects options;
    m_host->sessionOptions = &options;
    QStringList heard;
    // Both objects report into one list with a prefix, so the order of signals across the two can
    // be compared. The prefix is captured by value because it ends with each pass of the loop.
    for (QmlObjects* o : {&notifications, &options}) {
        const QString who = o == &notifications ? QStringLiteral("notifications.") : QStringLiteral("options.");
        connect(o, &QmlObjects::participantRaisedHand, this, [&heard, who] { heard << who + "raised"; });
        connect(o, &QmlObjects::participantLoweredHand, this, [&heard, who] { heard << who + "lowered"; });
        connect(o, &QmlObjects::raiseHandChanged, this, [&heard, who] { heard << who + "raiseHandChanged"; });
        connect(o, &QmlObjects::raiseHandGrantedChanged, this, [&heard, who] { heard << who + "raiseHandGrantedChanged"; });
    }
    // Before the notifications object exists nothing is announced.
    emit m_host->SignalLocalParticipantHandGranted(false);
    // The options object is already set, yet it hears nothing either: a missing notifications
    // object holds back the whole announcement.
    QVERIFY(heard.isEmpty());
    m_host->notifications = &notifications;
    emit m_host->SignalLocalParticipantHandGranted(false);
    // The notifications object is told first, then the options object gets its two change signals.
    QCOMPARE(heard, (QStringList{QStringLiteral("notifications.lowered"), QStringLiteral("options.raiseHandChanged"),
                                 QStringLiteral("options.raiseHandGrantedChanged")}));
    heard.clear();
    emit m_host->SignalLocalParticipantHandGranted(true);
    QCOMPARE(heard.first(), QStringLiteral("notifications.raised"));

    // Raising and lowering both return true, so the isHandRaised check after each call is what
    // tells them apart.
    QVERIFY(hands->raiseHand());
    QVERIFY(hands->isHandRaised());
    QVERIFY(hands->lowerHand());
    QVERIFY(!hands->isHandRaised());
    // Both objects are locals of this test; the host outlives them and must not keep their
    // addresses.
    m_host->notifications = nullptr;
    m_host->sessionOptions = nullptr;
}

void TestQmlItems::recordingOptions()
{
    auto* options = Proxy<KxRecordingOptions>("recordingOptions");
    // The item registered itself while the view was being loaded, with no call from the test.
    QCOMPARE(m_host->recordingOptions.data(), options);
    // A second object (another view's) does not replace the registered one.
    {
        KxRecordingOptions second;
        QCOMPARE(m_host->recordingOptions.data(), options);
    }

    QSignalSpy playing(options, &KxRecordingOptions::isPlayingRecordingChanged);
    m_host->list.calls.clear();
    options->playCurrent();
    QVERIFY(options->isPlayingRecording());
    options->stopRecording();
    QVERIFY(!options->isPlayingRecording());
    // Starting and stopping make one change each. The pause and resume calls further down are made
    // after this count is read.
    QCOMPARE(playing.count(), 2);
    options->getRecordingsForSession(QStringLiteral("61150203"));
    options->nextSection();
    // One stopRecording makes two entries: the list is first told that recording has stopped and
    // then asked to stop. The other three calls make one entry each.
    QCOMPARE(m_host->list.calls, (QStringList{QStringLiteral("playCurrent"), QStringLiteral("setRecordingStopped 1"),
                                               QStringLiteral("stopRecording"),
                                               QStringLiteral("getRecordingsForSession 61150203"),
                                               QStringLiteral("nextSection")}));

    // Outside a call the dialog hears nothing; inside it announces pause and play.
    m_host->calls.clear();
    options->pausePlayback();
    // The paused state is kept outside a call too; what depends on the call is whether the host is
    // told.
    QVERIFY(options->isPlaybackPaused());
    options->resumePlayback();
    QVERIFY(m_host->calls.isEmpty());
    m_host->connected = true;
    options->pausePlayback();
    options->resumePlayback();
    QCOMPARE(m_host->calls, (QStringList{QStringLiteral("PauseGo"), QStringLiteral("PlayGo")}));

    // The viewer resuming by itself announces playing even when it was already on.
    m_host->viewer = m_viewer.get();
    // The viewer was built by videoSliderFollowsPlayback. Emitting the loaded signal again makes
    // the options notice the pointer just handed to the host.
    emit m_host->SignalQmlViewFinishedLoaded();
    options->playCurrent();
    options->pausePlayback();
    playing.clear();
    emit m_viewer->SignalPlaybackResume();
    QCOMPARE(playing.count(), 1);
    QVERIFY(!options->isPlaybackPaused());

    // A data call coming up re-announces the dialog's own state.
    m_host->calls.clear();
    m_host->dialogPaused = true;
    emit m_host->SignalConnectedCall(true);
    m_host->dialogPaused = false;
    emit m_host->SignalConnectedCall(true);
    emit m_host->SignalConnectedCall(false);
    // Three signals give two entries: connected with a paused dialog gives PauseGo, connected with
    // a playing one gives PlayGo, and the disconnect adds nothing.
    QCOMPARE(m_host->calls, (QStringList{QStringLiteral("PauseGo"), QStringLiteral("PlayGo")}));
    m_host->connected = false;
    m_host->viewer = nullptr;
}

void TestQmlItems::videoSliderFollowsPlayback()
{
    auto* proxy = Proxy<KxRecordedVideoSlider>("videoSlider");
    // Before the viewer exists the slider stays empty; the next loaded signal tries again.
    emit m_host->SignalQmlViewFinishedLoaded();
    QCOMPARE(proxy->widget(), nullptr);
    // Kept in a member rather than a local because recordingOptions needs the same viewer later.
    m_viewer = std::make_unique<KxViewer>(&m_engine, &m_engine, 0);
    KxViewer* viewer = m_viewer.get();
    m_host->viewer = viewer;
    emit m_host->SignalQmlViewFinishedLoaded();
    auto* slider = qobject_cast<QSlider*>(proxy->widget());
    // The proxy shows the viewer's own slider, not a copy, so values set on either side are the
    // same values.
    QCOMPARE(slider, viewer->PlaySlider());
    QVERIFY(!slider->isEnabled());
    // The item's width; the slider keeps its own height.
    const QRect place = proxy->sceneRect();
    QCOMPARE(slider->geometry(), QRect(place.topLeft(), QSize(place.width(), slider->minimumHeight())));
    emit m_host->SignalPlaybackStarted(true);
    QVERIFY(slider->isEnabled());
    slider->setMaximum(100);
    // Moved away from zero so that the reset on stopping can be seen: stopping disables the slider
    // and takes it from 40 back to 0.
    slider->setValue(40);
    emit m_host->SignalPlaybackStarted(false);
    QVERIFY(!slider->isEnabled());
    QCOMPARE(slider->value(), 0);
    emit viewer->SignalPlayDurationChanged(QStringLiteral("12:00"));
    emit viewer->SignalPlayPositionChanged(QStringLiteral("03:10"));
    QCOMPARE(proxy->playDuration(), QStringLiteral("12:00"));
    QCOMPARE(proxy->playPosition(), QStringLiteral("03:10"));
    // Let go, the slider leaves the view and stays the viewer's, which deletes it (the leak check).
    QCOMPARE(slider->parentWidget(), m_view.get());
    // A guarded pointer turns null if the slider is deleted, which tells letting go apart from
    // destroying.
    QPointer<QSlider> kept = slider;
    proxy->setWidget(nullptr);
    QVERIFY(kept);
    // With no parent left, the view cannot delete the slider when it is destroyed.
    QCOMPARE(slider->parentWidget(), nullptr);
    QVERIFY(slider->isHidden());
    m_host->viewer = nullptr;
}

void TestQmlItems::voiceMailButtonIsEmpty()
{
    auto* button = Proxy("voiceMail");
    // The item exists in the view but carries no widget. The check box proxy below is the
    // contrast, bound to the widget the host holds.
    QCOMPARE(button->widget(), nullptr);
    QCOMPARE(Proxy("autoAccept")->widget(), m_host->Widget(QmlWidget::AutoAcceptCheckBox));
}

KX_TEST_MAIN_ISOLATED(TestQmlItems)
#include "tst_qmlitems.moc"
