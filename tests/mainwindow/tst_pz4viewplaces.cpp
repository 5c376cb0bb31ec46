// What the shipped main view shows of the models and elements it is given, in a meeting on the
// stand-in service: the raised hands' count, the moderator box with its search, selection and
// edited stars, the voice controls with their device menus.
#include "tests/mainwindow/pz4bed.h"

#include "dialogs/invite/wizardinvite.h"
#include "panels/cparticipant.h"
#include "panels/kxtextedit.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "qml/kxaudioslider.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxproxyitem.h"
#include "qml/kxrecordedvideolist.h"
#include "qml/kxwindowmanager.h"
#include "mainwindow/statusline.h"
#include "sessions/dialogrecord.h"
#include "sessions/dialogrecordinfo.h"
#include "sessions/recordedtableview.h"
#include "ui_dialogrecordinfo.h"

#include "tests/mainwindow/pz4suite.h"
#include "tests/server/xpstestbed.h"
#include "tests/sessions/recordingsfixture.h"
#include "tests/support/isolatedhome.h"

#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QQuickItem>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

using namespace KxTest;

namespace {

// Where an item of the view stands, in the view's coordinates.
QRect SceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

const QString kCode = QStringLiteral("123456789");

// The first item of that object name below `root`.
QQuickItem* Item(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    return root->findChild<QQuickItem*>(name);
}

// The items of that object name below `root` that are shown, top to bottom. A list's rows are
// its items' children, not its objects'.
QList<QQuickItem*> Shown(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> shown;
    if (!root)
        return shown;
    for (QQuickItem* item : root->childItems()) {
        if (item->objectName() == name && item->isVisible())
            shown << item;
        shown << Shown(item, name);
    }
    std::sort(shown.begin(), shown.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return shown;
}

QStringList Names(const QList<QQuickItem*>& rows)
{
    QStringList names;
    for (QQuickItem* row : rows)
        names << row->property("name").toString();
    return names;
}

// The widget as shown, once the view has drawn the frame after the change.
void shot(QWidget* widget, const QString& name)
{
    QTest::qWait(300);
    screenshot(widget, name);
}

// Clicks the item's centre in the view that shows it.
void Click(QQuickWidget* view, QQuickItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, modifiers, centre.toPoint());
}

// The texts of the pop-up menu the next step opens, which is closed again.
struct MenuReader
{
    QStringList texts;
    QStringList bold;
    void Arm()
    {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                texts << action->text();
                if (action->font().bold())
                    bold << action->text();
            }
            menu->close();
            timer->deleteLater();
        });
        timer->start();
    }
};

} // namespace

class TestPz4ViewPlaces : public QObject
{
    Q_OBJECT

private:
    TestCa m_ca;
    const QString own = callId("own");
    const QString sam = callId("sam");
    const QString mod = callId("mod");
    CParticipant* m_sam = nullptr;
    CParticipant* m_mod = nullptr;
    // The meeting's title where a case names one.
    QString m_title;

    static std::unique_ptr<Pz4Bed> start(XpsTestBed& stand)
    {
        settingsSetValue(QStringLiteral("custom_webserver_url"), XpsTestBed::Url(true, stand.web.Port()).toString());
        stand.api.SetVariable(QStringLiteral("TEST_HOST"), QStringLiteral("127.0.0.1"));
        stand.api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(connectivityTestPort()));
        BoxCollector startNotices;
        return std::make_unique<Pz4Bed>();
    }

    // The window in a meeting, shown, with Sam, a plain participant, and Mo, a moderator.
    void enter(Pz4Bed& bed, bool host, bool moderator = true, bool guestsSeeList = false)
    {
        BoxCollector setUpNotices;
        CActiveSession record;
        record.requestedAccessCode = record.accessCode = kCode;
        record.dataServerDns = QStringLiteral("127.0.0.1");
        record.isModerator = moderator;
        record.isHost = host;
        record.guestSeeParticipantList = guestsSeeList;
        record.title = m_title;
        record.sessionGuid = QStringLiteral("{5e551011-0000-4000-8000-000000000001}");
        QVERIFY(bed.JoinDataCall(record, own));
        m_sam = bed.AddParticipant(sam, QStringLiteral("Sam"));
        m_mod = bed.AddParticipant(mod, QStringLiteral("Mo"), true);
        QVERIFY(m_sam && m_mod);
        // Known to the service: clients of the meeting, which the hand queue lists.
        m_sam->clientClass = m_mod->clientClass = 1;
        bed.window->resize(1100, 760);
        bed.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bed.window));
    }

    static QQuickItem* Root(Pz4Bed& bed)
    {
        return qobject_cast<QQuickItem*>(bed.window->FindQmlObject(QStringLiteral("mainView"), "QQuickItem"));
    }
    static QQuickWidget* View(Pz4Bed& bed) { return qobject_cast<QQuickWidget*>(bed.window->centralWidget()); }

private slots:
    void initTestCase()
    {
        XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestPz4ViewPlaces"));
        WireEngine::recordModeration = true;
    }
    void init()
    {
        Options::Reset();
        m_title.clear();
    }

    // The raised hands, oldest first, counted in the sidebar's heading and on the mini toolbar.
    void raisedHandsAreCounted()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, false);
        QQuickItem* title = Item(Root(bed), QStringLiteral("handRaiseTitle"));
        QVERIFY(title);
        QTRY_VERIFY(title->isVisible());
        QCOMPARE(title->property("text").toString(), QStringLiteral("Hand Raise"));

        QCOMPARE(bed.window->HandRaisedForCall(m_sam, true), KX::S_OK);
        QCOMPARE(bed.window->HandRaisedForCall(m_mod, true), KX::S_OK);
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Hand Raise (2)"));
        shot(bed.window, QStringLiteral("viewplaces-raised-hands.png"));

        auto* manager = qobject_cast<KX::KxWindowManager*>(bed.window->FindQmlObject(QStringLiteral("windowManager"),
                                                                                     "KX::KxWindowManager"));
        QVERIFY(manager);
        manager->switchToMiniToolbarMode();
        QQuickItem* hands = Item(manager->miniToolbarView()->rootObject(), QStringLiteral("handRaiseButton"));
        QVERIFY(hands);
        QTRY_VERIFY(manager->miniToolbarView()->isVisible());
        QCOMPARE(hands->property("label").toString(), QStringLiteral("Hands (2)"));
        QCOMPARE(bed.window->HandRaisedForCall(m_sam, false), KX::S_OK);
        QTRY_COMPARE(hands->property("label").toString(), QStringLiteral("Hands (1)"));
        shot(manager->miniToolbarView(), QStringLiteral("viewplaces-mini-hands.png"));
        manager->switchToNormalWindowMode();

        QCOMPARE(bed.window->HandRaisedForCall(m_mod, false), KX::S_OK);
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Hand Raise"));
    }

    // A guest told of no moderator picks All Moderators in the sidebar's chat: the input, which
    // takes nothing then, grows to show the whole reason, and the chat's other parts keep their places.
    void theGuestSeesWhyModeratorsTakeNoLine()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, false, false);
        QVERIFY(KX::Succeeded(
            bed.ui().dockParticipants->UpdateParticipantState(m_mod, EParticipantState::moderator, false)));
        QComboBox* targets = bed.ui().cmbChatTo;
        const int moderators = targets->findText(QStringLiteral("All Moderators"));
        QVERIFY(moderators >= 0);
        targets->setCurrentIndex(moderators);
        const QString why = QStringLiteral("No moderator is known in this meeting: write to the presenter or in Public Chat");
        auto* input = bed.ui().editChatInput;
        QTRY_VERIFY(!input->isEnabled());
        QTRY_COMPARE(input->placeholderText(), why);
        QQuickItem* root = Root(bed);
        QQuickItem* side = Item(root, QStringLiteral("sessionSidebar"));
        auto* inputProxy = qobject_cast<KX::KxProxyItem*>(Item(root, QStringLiteral("chatInput")));
        auto* text = qobject_cast<KX::KxProxyItem*>(Item(root, QStringLiteral("chatText")));
        QVERIFY(side && inputProxy && text);
        QTRY_COMPARE(input->geometry(), inputProxy->sceneRect());
        QVERIFY(SceneRect(side).contains(input->geometry()));
        QVERIFY(!text->sceneRect().intersects(input->geometry()));
        shot(bed.window, QStringLiteral("viewplaces-guest-moderators-reason.png"));
        // Back to Public Chat, whose word fits one line: the input is one line high again.
        targets->setCurrentIndex(targets->findText(QStringLiteral("Public Chat")));
        QTRY_COMPARE(input->height(), 25);
    }

    // The sidebar's Hand Raise list grows with the queue: four hands show as four whole rows, with
    // no scroll bar, where a fixed 40 px showed one and a half between two scroll bars.
    void theHandListShowsEveryRaisedHand()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, true);
        QList<CParticipant*> hands{m_sam, m_mod};
        for (const char* name : {"Ann", "Bo"}) {
            CParticipant* p = bed.AddParticipant(callId(name), QLatin1String(name));
            QVERIFY(p);
            p->clientClass = 1;
            hands << p;
        }
        for (CParticipant* p : hands)
            QCOMPARE(bed.window->HandRaisedForCall(p, true), KX::S_OK);
        QQuickItem* title = Item(Root(bed), QStringLiteral("handRaiseTitle"));
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Hand Raise (4)"));
        auto* proxy = qobject_cast<KX::KxProxyItem*>(Item(Root(bed), QStringLiteral("handRaiseList")));
        QVERIFY(proxy);
        auto* list = qobject_cast<QTableView*>(proxy->widget());
        QVERIFY(list);
        QTRY_COMPARE(list->model()->rowCount(), 4);
        QTRY_VERIFY(!list->verticalScrollBar()->isVisible());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        for (int row = 0; row < 4; ++row) {
            const QRect shown = list->visualRect(list->model()->index(row, 1));
            QVERIFY2(shown.top() >= 0 && shown.bottom() < list->viewport()->height(), qPrintable(QString::number(row)));
        }
        shot(bed.window, QStringLiteral("viewplaces-four-hands.png"));
    }

    // The sidebar's participant list fits its names and rows without a scroll bar; undocked, the wider list
    // shows each role whole beside the names. An undocked chat leaves no heading over an empty
    // place, and a guest, told of no moderator, has no moderator box with an empty list.
    void sidebarShowsWhatItHolds_data()
    {
        QTest::addColumn<bool>("host");
        QTest::newRow("host") << true;
        QTest::newRow("guest") << false;
    }
    void sidebarShowsWhatItHolds()
    {
        QFETCH(bool, host);
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        // The meeting shows its lists to guests.
        enter(bed, host, host, true);
        QQuickItem* root = Root(bed);
        auto* proxy = qobject_cast<KX::KxProxyItem*>(Item(root, QStringLiteral("participantList")));
        QVERIFY(proxy);
        QTableView* list = nullptr;
        const auto nameWhole = [&list](const QString& name) {
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, ParticipantListDockWidget::ColumnName);
                if (index.data().toString() == name)
                    return list->visualRect(index).right() <= list->viewport()->width()
                           && list->visualRect(index).width() >= list->fontMetrics().horizontalAdvance(name);
            }
            return false;
        };
        {
            QTRY_VERIFY(proxy->widget() && proxy->widget()->isVisible());
            list = qobject_cast<QTableView*>(proxy->widget());
            QVERIFY(list);
            QTRY_VERIFY(!list->horizontalScrollBar()->isVisible());
            QVERIFY(nameWhole(QStringLiteral("Sam")));
            // Six rows, and room below: every row shows, with no scroll bar.
            QTRY_COMPARE(list->model()->rowCount(), 6);
            QTRY_VERIFY(!list->verticalScrollBar()->isVisible());
            const QModelIndex last = list->model()->index(5, ParticipantListDockWidget::ColumnName);
            QVERIFY(list->visualRect(last).bottom() < list->viewport()->height());
        }
        QQuickItem* box = Item(root, QStringLiteral("moderatorBox"));
        QVERIFY(box);
        QTRY_COMPARE(box->isVisible(), host);
        shot(bed.window, QStringLiteral("viewplaces-sidebar-%1.png").arg(host ? "host" : "guest"));

        auto* manager = qobject_cast<KX::KxWindowManager*>(bed.window->FindQmlObject(QStringLiteral("windowManager"),
                                                                                     "KX::KxWindowManager"));
        QVERIFY(manager);
        if (host) {
            manager->undockParticipantPanel();
            manager->setParticipantPanelSize(420, 220);
            QTRY_VERIFY(manager->participantView()->isVisible());
            QTRY_VERIFY(list->window() == manager->participantView()->window() && list->isVisible());
            QTRY_VERIFY2(!list->isColumnHidden(ParticipantListDockWidget::ColumnRole), qPrintable(QString::number(list->viewport()->width())));
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex role = list->model()->index(row, ParticipantListDockWidget::ColumnRole);
                QVERIFY2(list->visualRect(role).width() >= list->fontMetrics().horizontalAdvance(role.data().toString()),
                         qPrintable(role.data().toString()));
                QVERIFY(list->visualRect(role).right() <= list->viewport()->width());
            }
            QVERIFY(!list->horizontalScrollBar()->isVisible());
            shot(manager->participantView(), QStringLiteral("viewplaces-participants-undocked.png"));
            manager->hideUndockedParticipantPanel();
        }

        QQuickItem* chat = Item(root, QStringLiteral("sidebarChat"));
        QVERIFY(chat && chat->isVisible());
        manager->undockTextChatPanel();
        QTRY_VERIFY(manager->textChatView()->isVisible());
        QTRY_VERIFY(!chat->isVisible());
        shot(bed.window, QStringLiteral("viewplaces-chat-undocked.png"));
        manager->hideUndockedChatPanel();
        QTRY_VERIFY(chat->isVisible());
    }

    // The host's moderator box: the moderators with a search; a selection whose rights he takes
    // back; editing, in which every participant has a star and Done sends what changed.
    void moderatorBoxSearchesSelectsAndEdits()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, true);
        QQuickItem* root = Root(bed);
        QQuickWidget* view = View(bed);
        QQuickItem* box = Item(root, QStringLiteral("moderatorBox"));
        QVERIFY(box && view);
        QTRY_VERIFY(box->isVisible());
        const QString me = bed.ui().dockParticipants->LocalParticipant()->displayName;
        QTRY_COMPARE(Names(Shown(box, QStringLiteral("moderatorRow"))), (QStringList{me, QStringLiteral("Mo")}));

        // The search narrows the list by name and role, in any case.
        QQuickItem* search = Item(box, QStringLiteral("moderatorSearch"));
        QVERIFY(search);
        search->setProperty("text", QStringLiteral("HOST"));
        QTRY_COMPARE(Names(Shown(box, QStringLiteral("moderatorRow"))), QStringList{me});
        search->setProperty("text", QStringLiteral("mo"));
        QTRY_COMPARE(Shown(box, QStringLiteral("moderatorRow")).size(), 2);
        search->setProperty("text", QStringLiteral("MO "));
        QTRY_COMPARE(Names(Shown(box, QStringLiteral("moderatorRow"))), QStringList());
        search->setProperty("text", QString());
        QTRY_COMPARE(Shown(box, QStringLiteral("moderatorRow")).size(), 2);

        // What the box sent from the `from`th command on, its grants and revokes: the rest of the
        // client goes on sending at any moment (the participant list's directory lookups, a dial
        // tried again on a busy machine).
        const auto boxSent = [&stand](int from) {
            QList<RecordedRequest> sent;
            const QList<RecordedRequest> all = stand.Commands();
            for (int i = from; i < all.size(); ++i) {
                if (StandInControlApi::Command(all.at(i)).endsWith(QLatin1String("Moderator")))
                    sent << all.at(i);
            }
            return sent;
        };

        // Mo selected, his rights taken back.
        QQuickItem* revoke = Item(box, QStringLiteral("moderatorRevoke"));
        QVERIFY(revoke && !revoke->isVisible());
        Click(view, Shown(box, QStringLiteral("moderatorRow")).at(1));
        QTRY_VERIFY(revoke->isVisible());
        shot(bed.window, QStringLiteral("viewplaces-moderators-selected.png"));
        const int beforeRevoke = stand.Commands().size();
        QVERIFY(QMetaObject::invokeMethod(revoke, "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(!boxSent(beforeRevoke).isEmpty(), XpsTestBed::kWaitMs);
        const RecordedRequest revoked = boxSent(beforeRevoke).constFirst();
        QCOMPARE(StandInControlApi::Command(revoked), QStringLiteral("removeModerator"));
        QCOMPARE(StandInControlApi::Value(revoked, QStringLiteral("guid")), QUuid::createUuidV5(QUuid(), mod).toString());
        QVERIFY(!revoke->isVisible());

        // Editing: every participant; Sam's star set, Done sends his grant.
        QQuickItem* edit = Item(box, QStringLiteral("moderatorEdit"));
        QVERIFY(edit && edit->isVisible());
        QVERIFY(QMetaObject::invokeMethod(edit, "clicked"));
        // The stand-in's phone callers are participants too.
        QTRY_COMPARE(Names(Shown(box, QStringLiteral("moderatorRow"))).mid(0, 3),
                     (QStringList{me, QStringLiteral("Sam"), QStringLiteral("Mo")}));
        QCOMPARE(edit->property("label").toString(), QStringLiteral("Done"));
        QQuickItem* samRow = nullptr;
        for (QQuickItem* row : Shown(box, QStringLiteral("moderatorRow"))) {
            if (row->property("name").toString() == QLatin1String("Sam"))
                samRow = row;
        }
        QVERIFY(samRow);
        QVERIFY(!samRow->property("star").toBool());
        Click(view, samRow);
        QTRY_VERIFY(samRow->property("star").toBool());
        shot(bed.window, QStringLiteral("viewplaces-moderators-editing.png"));
        const int before = stand.Commands().size();
        QVERIFY(QMetaObject::invokeMethod(edit, "clicked"));
        QTRY_VERIFY_WITH_TIMEOUT(!boxSent(before).isEmpty(), XpsTestBed::kWaitMs);
        const RecordedRequest grant = boxSent(before).constFirst();
        QCOMPARE(StandInControlApi::Command(grant), QStringLiteral("addModerator"));
        QCOMPARE(StandInControlApi::Value(grant, QStringLiteral("guid")), QUuid::createUuidV5(QUuid(), sam).toString());
        QCOMPARE(edit->property("label").toString(), QStringLiteral("Edit"));
        // One grant: the two models that kept it send it once.
        QTest::qWait(XpsTestBed::kSilenceMs);
        QCOMPARE(boxSent(before).size(), 1);
    }

    // The voice controls at the bar's end: the sliders are the tuning wizard's, and the device
    // buttons and a right click on a slider list the devices with the current one in bold.
    void voiceControlsOfferTheDevices()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, false);
        QQuickItem* root = Root(bed);
        auto* speaker = qobject_cast<KX::KxAudioOutputSlider*>(Item(root, QStringLiteral("speakerSlider")));
        auto* mic = qobject_cast<KX::KxAudioInputSlider*>(Item(root, QStringLiteral("micSlider")));
        QVERIFY(speaker && mic);
        for (KX::KxAudioSlider* slider : {static_cast<KX::KxAudioSlider*>(speaker), static_cast<KX::KxAudioSlider*>(mic)}) {
            QVERIFY(slider->widget());
            QTRY_VERIFY(slider->widget()->isVisible());
            QCOMPARE(slider->widget()->geometry(), slider->sceneRect());
            QVERIFY(slider->sceneRect().width() >= 60);
        }
        shot(bed.window, QStringLiteral("viewplaces-voice-controls.png"));

        const QStringList speakers = bed.phone->GetSpeakerDeviceNames().toList();
        const QStringList mics = bed.phone->GetMicDeviceNames().toList();
        const auto current = [](const QStringList& names, int index) {
            return index >= 0 && index < names.size() ? QStringList{names.at(index)} : QStringList();
        };
        MenuReader speakerMenu;
        speakerMenu.Arm();
        Click(View(bed), Item(root, QStringLiteral("speakerButton")));
        QTRY_VERIFY(!speakerMenu.texts.isEmpty());
        QCOMPARE(speakerMenu.texts, speakers + QStringList{QStringLiteral("Volume Control")});
        QCOMPARE(speakerMenu.bold, current(speakers, bed.phone->GetSpeakerDeviceIndex()));

        MenuReader micMenu;
        micMenu.Arm();
        Click(View(bed), Item(root, QStringLiteral("micMenuButton")));
        QTRY_VERIFY(!micMenu.texts.isEmpty());
        QCOMPARE(micMenu.texts.mid(0, mics.size() + 1), mics + QStringList{QStringLiteral("Volume Control")});

        // The right click on the slider itself.
        MenuReader sliderMenu;
        sliderMenu.Arm();
        QWidget* widget = speaker->widget();
        QContextMenuEvent press(QContextMenuEvent::Mouse, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
        QApplication::sendEvent(widget, &press);
        QTRY_VERIFY(!sliderMenu.texts.isEmpty());
        QCOMPARE(sliderMenu.texts, speakers + QStringList{QStringLiteral("Volume Control")});

        // In a narrower window the sliders give way, then the device buttons: the bar's own
        // buttons stay whole.
        QQuickItem* last = Item(root, QStringLiteral("miniToolbarButton"));
        QQuickItem* audio = Item(root, QStringLiteral("audioControls"));
        QVERIFY(last && audio);
        const qreal lastEnd = last->mapToScene(QPointF(last->width(), 0)).x();
        bed.window->resize(qRound(lastEnd) + 200, 600);
        QTRY_VERIFY(!speaker->widget()->isVisible());
        QVERIFY(!mic->widget()->isVisible());
        QVERIFY(audio->isVisible());
        QVERIFY(lastEnd < audio->mapToScene(QPointF()).x());
        shot(bed.window, QStringLiteral("viewplaces-voice-narrow.png"));
        bed.window->resize(800, 600);
        QTRY_VERIFY(!audio->isVisible());
    }

    // At a common laptop width the host keeps the volume sliders as a guest does, and the status
    // line ends its text with an ellipsis where it has no room for all of it; a wide window
    // shows it whole.
    void narrowWindowKeepsVoiceAndEllipsis_data()
    {
        QTest::addColumn<bool>("host");
        QTest::newRow("host") << true;
        QTest::newRow("guest") << false;
    }
    void narrowWindowKeepsVoiceAndEllipsis()
    {
        QFETCH(bool, host);
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        m_title = QStringLiteral("Quarterly planning review of the regional teams");
        enter(bed, host);
        QQuickItem* root = Root(bed);
        auto* speaker = qobject_cast<KX::KxAudioOutputSlider*>(Item(root, QStringLiteral("speakerSlider")));
        auto* mic = qobject_cast<KX::KxAudioInputSlider*>(Item(root, QStringLiteral("micSlider")));
        auto* line = qobject_cast<StatusLine*>(bed.ui().statusBar);
        QVERIFY(speaker && mic && line);
        bed.window->SetUserIdle(true);
        bed.window->resize(1024, 716);
        for (KX::KxAudioSlider* slider : {static_cast<KX::KxAudioSlider*>(speaker), static_cast<KX::KxAudioSlider*>(mic)}) {
            QTRY_VERIFY(slider->widget() && slider->widget()->isVisible());
            QVERIFY(slider->sceneRect().width() >= 40);
        }
        QTRY_VERIFY(line->currentMessage().endsWith(QStringLiteral(" (idle)")));
        QTRY_VERIFY(line->ShownMessage().endsWith(QChar(0x2026)));
        shot(bed.window, QStringLiteral("viewplaces-narrow-%1.png").arg(QLatin1String(host ? "host" : "guest")));
        QVERIFY(line->ShownMessage().size() > 8);

        bed.window->resize(1900, 716);
        QTRY_COMPARE(line->ShownMessage(), line->currentMessage());
    }

    // The controller picker offers the likely choices first: the moderators and the raised
    // hands, marked; "Everybody" lists every participant, and the search narrows either list.
    void controllerPickerSuggestsFirst()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, false);
        // The choices stand in the bar beside its buttons.
        bed.window->resize(1400, 760);
        QQuickItem* bar = Item(Root(bed), QStringLiteral("actionBar"));
        QVERIFY(bar);
        // What the Control button does; it shows once somebody presents, which needs a shared screen.
        bar->setProperty("pickingController", true);
        const QString me = bed.ui().dockParticipants->LocalParticipant()->displayName;
        const auto choices = [bar] { return Names(Shown(bar, QStringLiteral("controllerChoice"))); };
        QTRY_VERIFY(choices().contains(QStringLiteral("Mo")));
        QVERIFY(!choices().contains(QStringLiteral("Sam")));

        QCOMPARE(bed.window->HandRaisedForCall(m_sam, true), KX::S_OK);
        QTRY_VERIFY(choices().contains(QStringLiteral("Sam")));
        for (QQuickItem* choice : Shown(bar, QStringLiteral("controllerChoice")))
            QCOMPARE(choice->property("handRaised").toBool(), choice->property("name").toString() == QLatin1String("Sam"));
        shot(bed.window, QStringLiteral("viewplaces-controller-suggested.png"));
        QCOMPARE(bed.window->HandRaisedForCall(m_sam, false), KX::S_OK);
        QTRY_VERIFY(!choices().contains(QStringLiteral("Sam")));

        QQuickItem* everybody = Item(bar, QStringLiteral("controllerPickAll"));
        QVERIFY(everybody && everybody->isVisible());
        Click(View(bed), everybody);
        QTRY_VERIFY(choices().contains(QStringLiteral("Sam")));
        QVERIFY(choices().contains(QStringLiteral("Mo")));
        Item(bar, QStringLiteral("controllerSearch"))->setProperty("text", QStringLiteral("sA"));
        QTRY_COMPARE(choices(), QStringList{QStringLiteral("Sam")});
        shot(bed.window, QStringLiteral("viewplaces-controller-search.png"));

        // At the width the window opens with and everybody offered, the picker's own Everybody and
        // search field stay whole inside the bar, beside Control.
        Item(bar, QStringLiteral("controllerSearch"))->setProperty("text", QString());
        bed.window->resize(1024, 716);
        QQuickItem* search = Item(bar, QStringLiteral("controllerSearch"))->parentItem();
        QQuickItem* row = everybody->parentItem();
        const auto whole = [bar, row](QQuickItem* item) {
            const QRectF at = item->mapRectToItem(bar, QRectF(0, 0, item->width(), item->height()));
            const QRectF clip = row->mapRectToItem(bar, QRectF(0, 0, row->width(), row->height()));
            return clip.contains(at) && at.right() <= bar->width();
        };
        QTRY_VERIFY(bar->width() <= 1024 && choices().size() >= 3);
        QVERIFY2(whole(everybody), qPrintable(QStringLiteral("Everybody ends at %1 of %2")
                                                  .arg(everybody->mapToItem(bar, QPointF(everybody->width(), 0)).x())
                                                  .arg(bar->width())));
        QVERIFY2(whole(search), qPrintable(QStringLiteral("the search ends at %1 of %2")
                                               .arg(search->mapToItem(bar, QPointF(search->width(), 0)).x())
                                               .arg(bar->width())));
        shot(bed.window, QStringLiteral("viewplaces-controller-everybody.png"));
        bed.window->resize(1400, 760);

        // Closed, the picker leaves the participant list whole.
        bar->setProperty("pickingController", false);
        QTRY_COMPARE(choices(), QStringList());
        bar->setProperty("pickingController", true);
        QTRY_VERIFY(choices().contains(QStringLiteral("Mo")));
        QVERIFY(!choices().contains(QStringLiteral("Sam")));
        QVERIFY(!choices().contains(me) || bed.ui().dockParticipants->LocalParticipant()->moderator);
    }

    // A moderator with a very long name is a choice cut to a button of its own size, its whole name
    // as the tip: the choices after it still stand in the bar.
    void aLongNameLeavesTheOtherChoicesInTheBar()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, false);
        bed.window->resize(1400, 760);
        const QString longName = QStringLiteral("Maximiliana ") + QString(200, QLatin1Char('x'));
        CParticipant* wordy = bed.AddParticipant(callId("wordy"), longName, true);
        QVERIFY(wordy);
        QCOMPARE(bed.window->HandRaisedForCall(m_sam, true), KX::S_OK);
        QQuickItem* bar = Item(Root(bed), QStringLiteral("actionBar"));
        QVERIFY(bar);
        bar->setProperty("pickingController", true);
        const auto choices = [bar] { return Names(Shown(bar, QStringLiteral("controllerChoice"))); };
        QTRY_VERIFY(choices().contains(longName) && choices().contains(QStringLiteral("Mo"))
                    && choices().contains(QStringLiteral("Sam")));
        for (QQuickItem* choice : Shown(bar, QStringLiteral("controllerChoice"))) {
            const QRectF at = choice->mapRectToItem(bar, QRectF(0, 0, choice->width(), choice->height()));
            const QString name = choice->property("name").toString();
            QVERIFY2(choice->width() <= 160, qPrintable(name.left(20)));
            QVERIFY2(at.right() <= bar->width(), qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                                                .arg(name.left(20)).arg(at.right()).arg(bar->width())));
            QCOMPARE(choice->property("tip").toString(), name);
        }
        shot(bed.window, QStringLiteral("viewplaces-controller-long-name.png"));
        bar->setProperty("pickingController", false);
    }

    // The Recordings tab: the user's recordings, all, the meeting's or the trash, a search that
    // narrows the view shown, and a chosen one that the toolbar can play.
    void recordingsListFiltersAndSearches()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, false);
        QQuickItem* root = Root(bed);
        CRecordedSession board = RecordingsTest::Rec(QStringLiteral("R-1"), QStringLiteral("Board review"), QStringLiteral("hv o"));
        board.number = kCode;
        board.createdDate = QStringLiteral("2026-12-01 10:00:00.0");
        CRecordedSession old = RecordingsTest::Rec(QStringLiteral("R-2"), QStringLiteral("Old talk"), QStringLiteral("hv o"));
        old.isInTrashCan = true;
        old.createdDate = QStringLiteral("2026-01-03 10:00:00.0");
        CRecordedSession shared = RecordingsTest::Rec(QStringLiteral("R-3"), QStringLiteral("Ann's demo"), QStringLiteral("hv"));
        shared.shares = QStringList{kCode};
        shared.createdDate = QStringLiteral("2026-11-02 10:00:00.0");
        CRecordedSession other = RecordingsTest::Rec(QStringLiteral("R-4"), QStringLiteral("Elsewhere"), QStringLiteral("hv o"));
        other.number = QStringLiteral("555000111");
        other.createdDate = QStringLiteral("2026-10-02 10:00:00.0");
        QCOMPARE(bed.window->GetRecordingList()->SetRecordings({board, old, shared, other}), KX::S_OK);

        QQuickItem* empty = Item(root, QStringLiteral("recordingsEmpty"));
        // The tab heads are a list's rows.
        QQuickItem* tab = Shown(root, QStringLiteral("recordingsTab")).value(0);
        QQuickItem* panel = Item(root, QStringLiteral("recordingsPanel"));
        QVERIFY(tab && panel && !panel->isVisible());
        Click(View(bed), tab);
        QTRY_VERIFY(panel->isVisible());
        const auto rows = [panel] { return Names(Shown(panel, QStringLiteral("recordingRow"))); };
        QTRY_COMPARE(rows(), (QStringList{QStringLiteral("Board review"), QStringLiteral("Ann's demo"), QStringLiteral("Elsewhere")}));
        QVERIFY(empty && !empty->isVisible());

        Click(View(bed), Item(panel, QStringLiteral("recordingsMeeting")));
        QTRY_COMPARE(rows(), (QStringList{QStringLiteral("Board review"), QStringLiteral("Ann's demo")}));
        Click(View(bed), Item(panel, QStringLiteral("recordingsTrash")));
        QTRY_COMPARE(rows(), QStringList{QStringLiteral("Old talk")});
        QCOMPARE(Item(panel, QStringLiteral("recordingsRemove"))->property("label").toString(), QStringLiteral("Restore"));
        Click(View(bed), Item(panel, QStringLiteral("recordingsAll")));
        QTRY_COMPARE(rows().size(), 3);

        // The search: by name, then by a date; a shorter text widens the view again.
        QQuickItem* search = Item(panel, QStringLiteral("recordingsSearch"));
        search->setProperty("text", QStringLiteral("DEMO"));
        QTRY_COMPARE(rows(), QStringList{QStringLiteral("Ann's demo")});
        search->setProperty("text", QStringLiteral("12/01/2026"));
        QTRY_COMPARE(rows(), QStringList{QStringLiteral("Board review")});
        search->setProperty("text", QStringLiteral("nothing like it"));
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->property("text").toString(), QStringLiteral("No recording matches the search"));
        search->setProperty("text", QStringLiteral("e"));
        QTRY_COMPARE(rows().size(), 3);

        // A click chooses a recording: the toolbar can play it.
        QQuickItem* play = Item(panel, QStringLiteral("recordingPlay"));
        QVERIFY(play && !play->isEnabled());
        Click(View(bed), Shown(panel, QStringLiteral("recordingRow")).at(0));
        QTRY_VERIFY(Shown(panel, QStringLiteral("recordingRow")).at(0)->property("toggled").toBool());
        QVERIFY(play->isEnabled());
        QVERIFY(Item(panel, QStringLiteral("recordingsRemove"))->isEnabled());
        shot(bed.window, QStringLiteral("viewplaces-recordings.png"));

        // The heads are tabs: the Recordings one stays current when clicked again, and another
        // tab takes the panel away.
        const auto current = [root] {
            QStringList dark;
            for (const char* head : {"presentationTab", "overviewTab", "recordingsTab"})
                if (Shown(root, QLatin1String(head)).value(0)->property("color").value<QColor>() == QColor(QStringLiteral("#30343a")))
                    dark << QLatin1String(head);
            return dark;
        };
        QCOMPARE(current(), QStringList{QStringLiteral("recordingsTab")});
        Click(View(bed), tab);
        QTest::qWait(100);
        QVERIFY(panel->isVisible());
        QCOMPARE(current(), QStringList{QStringLiteral("recordingsTab")});
        Click(View(bed), Shown(root, QStringLiteral("presentationTab")).value(0));
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(current(), QStringList{QStringLiteral("presentationTab")});
    }

    // The chosen recording's buttons: the link that plays it on the clipboard, shared with this
    // meeting and unshared again, and renamed; the panel says what the service answered, a
    // refusal too, and a refused share is taken back.
    void recordingsRenameLinkAndShare()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, false);
        QQuickItem* root = Root(bed);
        CRecordedSession board = RecordingsTest::Rec(QStringLiteral("R-1"), QStringLiteral("Board review"), QStringLiteral("hv o"));
        board.number = kCode;
        QCOMPARE(bed.window->GetRecordingList()->SetRecordings({board}), KX::S_OK);
        QQuickItem* panel = Item(root, QStringLiteral("recordingsPanel"));
        Click(View(bed), Shown(root, QStringLiteral("recordingsTab")).value(0));
        QTRY_VERIFY(panel->isVisible());
        QQuickItem* rename = Item(panel, QStringLiteral("recordingRename"));
        QQuickItem* link = Item(panel, QStringLiteral("recordingCopyLink"));
        QQuickItem* share = Item(panel, QStringLiteral("recordingShare"));
        QQuickItem* notice = Item(panel, QStringLiteral("recordingsNotice"));
        QVERIFY(rename && link && share && notice);
        QVERIFY(rename->isVisible() && link->isVisible() && share->isVisible());
        QVERIFY(!rename->isEnabled() && !link->isEnabled() && !share->isEnabled());
        QTRY_COMPARE(Shown(panel, QStringLiteral("recordingRow")).size(), 1);
        Click(View(bed), Shown(panel, QStringLiteral("recordingRow")).at(0));
        QTRY_VERIFY(rename->isEnabled() && link->isEnabled() && share->isEnabled());
        const auto told = [notice] { return notice->isVisible() ? notice->property("text").toString() : QString(); };
        const auto sent = [&stand](const QString& command) {
            QStringList found;
            for (const RecordedRequest& request : stand.Commands())
                if (StandInControlApi::Command(request) == command)
                    found << StandInControlApi::Value(request, QStringLiteral("ac")) + QLatin1Char(' ')
                                 + StandInControlApi::Value(request, QStringLiteral("key")) + QLatin1Char(' ')
                                 + StandInControlApi::Value(request, QStringLiteral("b"));
            return found;
        };

        {
            BoxCollector yes;
            QGuiApplication::clipboard()->clear();
            Click(View(bed), link);
            QTRY_VERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("/play?R-1")));
            QVERIFY(yes.texts.value(0).contains(QGuiApplication::clipboard()->text()));
        }
        QCOMPARE(told(), QStringLiteral("The link is on the clipboard: %1").arg(QGuiApplication::clipboard()->text()));

        QCOMPARE(share->property("label").toString(), QStringLiteral("Share"));
        Click(View(bed), share);
        QTRY_COMPARE(told(), QStringLiteral("\"Board review\" is shared with the meeting %1.").arg(kCode));
        QCOMPARE(sent(QStringLiteral("recorder.shareRecording")), QStringList{kCode + QStringLiteral(" R-1 true")});
        QCOMPARE(share->property("label").toString(), QStringLiteral("Unshare"));
        QTRY_VERIFY(Shown(panel, QStringLiteral("recordingRow")).at(0)->property("shared").toBool());
        shot(bed.window, QStringLiteral("viewplaces-recording-shared.png"));

        // The service refuses the unshare: the row is shared still, and the user reads why.
        StandInControlApi::Behaviour refused;
        refused.failStatus = 500;
        stand.api.Set(QStringLiteral("recorder.shareRecording"), refused);
        Click(View(bed), share);
        QTRY_VERIFY(told().startsWith(QStringLiteral("\"Board review\" could not be unshared: ")));
        QCOMPARE(sent(QStringLiteral("recorder.shareRecording")).size(), 2);
        QTRY_COMPARE(share->property("label").toString(), QStringLiteral("Unshare"));
        QVERIFY(Shown(panel, QStringLiteral("recordingRow")).at(0)->property("shared").toBool());
        shot(bed.window, QStringLiteral("viewplaces-recording-unshare-refused.png"));

        // Rename: the recording's dialog, the name sent, and the answer told.
        DialogRecordInfo* info = bed.window->GetDialogRecord()->InfoDialog();
        QVERIFY(info);
        QTimer::singleShot(0, info, [info] {
            QTRY_VERIFY(info->isVisible());
            QCOMPARE(info->Form()->editName->text(), QStringLiteral("Board review"));
            info->Form()->editName->setText(QStringLiteral("Board notes"));
            info->Form()->btnSave->click();
        });
        // The service answers the rename without a key, as the local service does, and lists the
        // recording again under its new name and shared.
        stand.api.SetVariant(QStringLiteral("recorder.updateRecording"), QStringLiteral("unkeyed"));
        stand.api.SetVariant(QStringLiteral("recorder.getRecordings"), QStringLiteral("renamed"));
        stand.api.SetVariable(QStringLiteral("CODE"), kCode);
        QSignalSpy reloaded(bed.window->RecordedVideoListModel(), &KX::KxRecordedVideoList::listLoaded);
        Click(View(bed), rename);
        QTRY_COMPARE(told(), QStringLiteral("The recording is renamed \"Board notes\"."));
        // Right after the reply and after the list came again: the row has its new name, is still
        // chosen and shared, and the button offers what the row shows.
        const auto rowStays = [&] {
            const auto firstName = [panel] {
                const QList<QQuickItem*> rows = Shown(panel, QStringLiteral("recordingRow"));
                return rows.isEmpty() ? QString() : rows.at(0)->property("name").toString();
            };
            QTRY_COMPARE(firstName(), QStringLiteral("Board notes"));
            const QList<QQuickItem*> rows = Shown(panel, QStringLiteral("recordingRow"));
            QCOMPARE(rows.size(), 1);
            QVERIFY(rows.at(0)->property("toggled").toBool());
            QVERIFY(rows.at(0)->property("shared").toBool());
            QCOMPARE(share->property("label").toString(), QStringLiteral("Unshare"));
            QVERIFY(rename->isEnabled() && share->isEnabled());
        };
        rowStays();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(reloaded.count() > 0);
        rowStays();
        if (QTest::currentTestFailed())
            return;
        shot(bed.window, QStringLiteral("viewplaces-recording-renamed.png"));
        const auto renames = [&stand] {
            QStringList names;
            for (const RecordedRequest& request : stand.Commands())
                if (StandInControlApi::Command(request) == QLatin1String("recorder.updateRecording"))
                    names << StandInControlApi::Value(request, QStringLiteral("k")) + QLatin1Char(' ')
                                 + StandInControlApi::Value(request, QStringLiteral("n"));
            return names;
        };
        QCOMPARE(renames(), QStringList{QStringLiteral("R-1 Board notes")});
        stand.api.Set(QStringLiteral("recorder.updateRecording"), refused);
        QTimer::singleShot(0, info, [info] {
            QTRY_VERIFY(info->isVisible());
            info->Form()->btnSave->click();
        });
        Click(View(bed), rename);
        QTRY_VERIFY(told().startsWith(QStringLiteral("The recording could not be renamed: ")));

        // Removed, the recording leaves the list, and the buttons have nothing to act on.
        stand.api.SetVariant(QStringLiteral("recorder.deleteRecording"), QStringLiteral("unkeyed"));
        {
            BoxCollector yes;
            Click(View(bed), Item(panel, QStringLiteral("recordingsRemove")));
            QTRY_VERIFY(Shown(panel, QStringLiteral("recordingRow")).isEmpty());
        }
        QVERIFY(!rename->isEnabled() && !link->isEnabled() && !share->isEnabled());
        QVERIFY(!Item(panel, QStringLiteral("recordingPlay"))->isEnabled());
        QCOMPARE(share->property("label").toString(), QStringLiteral("Share"));
    }

    // The bar's Invite opens the invitation wizard for the meeting the user is in.
    void inviteOpensTheWizard()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, true);
        QQuickItem* invite = Item(Root(bed), QStringLiteral("inviteButton"));
        QVERIFY(invite);
        QTRY_VERIFY(invite->isVisible() && invite->isEnabled());
        QCOMPARE(invite->property("label").toString(), QStringLiteral("Invite"));
        // The bar keeps it in view beside the meeting's other buttons.
        QQuickItem* bar = Item(Root(bed), QStringLiteral("actionBar"));
        QQuickItem* voice = Item(Root(bed), QStringLiteral("audioControls"));
        QVERIFY(bar && voice);
        QVERIFY(invite->mapToItem(bar, QPointF(invite->width(), 0)).x() <= (voice->isVisible() ? voice->x() : bar->width()));
        Click(View(bed), invite);
        auto* wizard = qobject_cast<WizardInvite*>(bed.window->GetInviteWizard());
        QTRY_VERIFY(wizard && wizard->isVisible());
        QCOMPARE(wizard->accessCode(), kCode);
        QCOMPARE(wizard->windowTitle(), QStringLiteral("Invite Wizard"));
        shot(wizard, QStringLiteral("viewplaces-invite-wizard.png"));
        shot(bed.window, QStringLiteral("viewplaces-invite-button.png"));
        wizard->close();
    }

    // The pointer over a bar button is the pointing hand, and the arrow again when it leaves.
    void barButtonsShowThePointingHand()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, false);
        QQuickItem* hand = Item(Root(bed), QStringLiteral("handButton"));
        QVERIFY(hand);
        const QPoint over = hand->mapToScene(QPointF(hand->width() / 2, hand->height() / 2)).toPoint();
        QTest::mouseMove(View(bed), over - QPoint(0, 200));
        QVERIFY(!QGuiApplication::overrideCursor());
        QTest::mouseMove(View(bed), over);
        QTRY_VERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        // The button still hears the pointer: it lights as before.
        QTRY_COMPARE(hand->property("color").value<QColor>(), QColor(QStringLiteral("#44586c")));
        QTest::mouseMove(View(bed), over - QPoint(0, 200));
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
    }

    // Before a meeting: the bar's rooms to dial, and the sidebar's adding or joining of a room.
    void roomMenusOpenFromTheView()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        bed.window->resize(1100, 760);
        bed.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bed.window));
        QQuickItem* root = Root(bed);
        QQuickItem* rooms = Item(root, QStringLiteral("roomsButton"));
        QQuickItem* actions = Item(root, QStringLiteral("roomActionsButton"));
        QVERIFY(rooms && actions);
        QTRY_VERIFY(rooms->isVisible() && actions->isVisible());
        shot(bed.window, QStringLiteral("viewplaces-room-menus.png"));

        MenuReader roomsMenu;
        roomsMenu.Arm();
        Click(View(bed), rooms);
        QTRY_VERIFY(!roomsMenu.texts.isEmpty());
        QCOMPARE(roomsMenu.texts.mid(0, 3), (QStringList{QStringLiteral("Join another meeting..."),
                                                         QStringLiteral("Play a Recording..."),
                                                         QStringLiteral("Play a Test Recording")}));
        MenuReader actionsMenu;
        actionsMenu.Arm();
        Click(View(bed), actions);
        QTRY_VERIFY(!actionsMenu.texts.isEmpty());
        QCOMPARE(actionsMenu.texts, (QStringList{QStringLiteral("Add Room"), QStringLiteral("Join a Meeting")}));
    }

    // Closing a floating panel with its window's close button puts it back in its sidebar place:
    // its widget shows inside the sidebar, nothing of it lies over the action bar, and the panel
    // floats again from its undock control, where the user had put it.
    void closedPanelsDockBackIntoTheSidebar()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, true);
        QQuickItem* root = Root(bed);
        QQuickItem* side = Item(root, QStringLiteral("sessionSidebar"));
        QQuickItem* bar = Item(root, QStringLiteral("actionBar"));
        QVERIFY(side && bar);
        struct Panel
        {
            const char* button;  // the sidebar's undock control
            const char* title;   // the floating window's title
            const char* place;   // the sidebar's place of the panel's main widget
            QPoint put;          // where the user moves the floating window
        };
        const Panel panels[] = {{"undockParticipants", "Participants", "participantList", {310, 240}},
                                {"undockHandRaise", "Raised Hands", "handRaiseList", {350, 200}},
                                {"undockChat", "Chat", "chatText", {390, 160}}};
        for (const Panel& panel : panels) {
            const QString title = QLatin1String(panel.title);
            const auto floating = [&bed, &title]() -> KX::KxDeclarativeView* {
                for (KX::KxDeclarativeView* view : bed.window->findChildren<KX::KxDeclarativeView*>())
                    if (view->isWindow() && view->isVisible() && view->windowTitle() == title)
                        return view;
                return nullptr;
            };
            QQuickItem* button = Item(root, QLatin1String(panel.button));
            auto* place = qobject_cast<KX::KxProxyItem*>(Item(root, QLatin1String(panel.place)));
            QVERIFY2(button && place, panel.place);
            QPointer<QWidget> widget = place->widget();
            QVERIFY2(widget, panel.place);
            QTRY_VERIFY2(widget->isVisible(), panel.place);
            for (int round = 0; round < 2; ++round) {
                Click(View(bed), button);
                QTRY_VERIFY2(floating(), panel.title);
                KX::KxDeclarativeView* view = floating();
                QTRY_VERIFY(widget->isVisible() && widget->window() == view);
                if (round == 0)
                    view->move(panel.put);
                QTRY_COMPARE(view->pos(), panel.put);
                QVERIFY(view->close());
                QTRY_VERIFY(!floating());
                QTRY_VERIFY2(widget->isVisible(), panel.title);
                QCOMPARE(place->widget(), widget.data());
                QCOMPARE(widget->parentWidget(), View(bed));
                const QRect at = widget->geometry();
                QCOMPARE(at.topLeft(), place->sceneRect().topLeft());
                QVERIFY2(SceneRect(side).contains(at), panel.title);
                QVERIFY2(!SceneRect(bar).intersects(at), panel.title);
            }
        }
        shot(bed.window, QStringLiteral("viewplaces-panels-docked-back.png"));
    }

    // In mini-toolbar mode People, Hands and Chat float their panels, which go again by the same
    // button or by their window's close button; Back brings the window back with every sidebar
    // widget in its place: where its holder stands, inside the sidebar, none over the action bar
    // and none over another.
    void miniToolbarBackLeavesThePanelsInTheirPlaces()
    {
        XpsTestBed stand(m_ca);
        std::unique_ptr<Pz4Bed> made = start(stand);
        Pz4Bed& bed = *made;
        enter(bed, true);
        QQuickItem* root = Root(bed);
        QQuickItem* side = Item(root, QStringLiteral("sessionSidebar"));
        QQuickItem* bar = Item(root, QStringLiteral("actionBar"));
        QVERIFY(side && bar);
        const char* const places[] = {"participantList", "handRaiseList", "handRaiseCheckBox", "chatTo",
                                      "chatText",        "chatInput",     "chatScroll",        "chatSend"};
        for (const char* place : places)
            QTRY_VERIFY2(qobject_cast<KX::KxProxyItem*>(Item(root, QLatin1String(place)))->widget()->isVisible(), place);

        auto* manager = qobject_cast<KX::KxWindowManager*>(bed.window->FindQmlObject(QStringLiteral("windowManager"),
                                                                                     "KX::KxWindowManager"));
        QVERIFY(manager);
        manager->switchToMiniToolbarMode();
        KX::KxDeclarativeView* mini = manager->miniToolbarView();
        QTRY_VERIFY(mini->isVisible() && !bed.window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(mini));
        const auto floating = [&bed](const QString& title) -> KX::KxDeclarativeView* {
            for (KX::KxDeclarativeView* view : bed.window->findChildren<KX::KxDeclarativeView*>())
                if (view->isWindow() && view->isVisible() && view->windowTitle() == title)
                    return view;
            return nullptr;
        };
        const std::pair<const char*, const char*> buttons[] = {
            {"participantsButton", "Participants"}, {"handRaiseButton", "Raised Hands"}, {"chatButton", "Chat"}};
        for (const auto& [name, title] : buttons) {
            QQuickItem* button = Item(mini->rootObject(), QLatin1String(name));
            QVERIFY2(button, name);
            Click(mini, button);
            QTRY_VERIFY2(floating(QLatin1String(title)), title);
            QVERIFY(floating(QLatin1String(title))->close());
            QTRY_VERIFY2(!floating(QLatin1String(title)), title);
            Click(mini, button);
            QTRY_VERIFY2(floating(QLatin1String(title)), title);
            Click(mini, button);
            QTRY_VERIFY2(!floating(QLatin1String(title)), title);
        }
        Click(mini, Item(mini->rootObject(), QStringLiteral("normalButton")));
        QTRY_VERIFY(bed.window->isVisible() && !mini->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(bed.window));

        QList<QRect> taken;
        for (const char* place : places) {
            auto* proxy = qobject_cast<KX::KxProxyItem*>(Item(root, QLatin1String(place)));
            QPointer<QWidget> widget = proxy->widget();
            QVERIFY2(widget, place);
            QTRY_VERIFY2(widget->isVisible(), place);
            QCOMPARE(widget->parentWidget(), View(bed));
            const QRect at = widget->geometry();
            QCOMPARE(at, proxy->sceneRect());
            QVERIFY2(SceneRect(side).contains(at), place);
            QVERIFY2(!SceneRect(bar).intersects(at), place);
            for (const QRect& other : taken)
                QVERIFY2(!other.intersects(at), place);
            taken << at;
        }
        shot(bed.window, QStringLiteral("viewplaces-back-from-mini.png"));
    }
};

KX_TEST_MAIN_ISOLATED(TestPz4ViewPlaces)
#include "tst_pz4viewplaces.moc"
