// Participants' names are the peers' own words: the shipped main view and the window's menus show
// them as written, never as markup. A name with an image tag that points at a loopback
// server would make the view fetch it; the server hears nothing but the check's own control item.
#include "tests/mainwindow/pz4bed.h"

#include "panels/cparticipant.h"
#include "panels/participantlistdockwidget.h"
#include "prefs/options.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxproxyitem.h"
#include "qml/kxsessionoptions.h"
#include "qml/kxwindowmanager.h"

#include "tests/mainwindow/pz4suite.h"
#include "tests/server/xpstestbed.h"
#include "tests/support/isolatedhome.h"
#include "tests/support/requestlog.h"
#include "tests/support/shownmarkup.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

using namespace KxTest;

namespace {

const QString kCode = QStringLiteral("123456789");

// Every shown text item below `item` that holds `needle`.
QList<QQuickItem*> TextsHolding(QQuickItem* item, const QString& needle)
{
    QList<QQuickItem*> found;
    if (!item)
        return found;
    if (item->inherits("QQuickText") && item->isVisible() && item->property("text").toString().contains(needle))
        found << item;
    for (QQuickItem* child : item->childItems())
        found << TextsHolding(child, needle);
    return found;
}

// Whether the text item draws its text as written: one line as wide as the letters of the whole
// text, tags included. Read as markup, the tags vanish and an image takes their place.
bool DrawnAsWritten(QQuickItem* text, QString* why)
{
    const QString written = text->property("text").toString();
    const QFont font = text->property("font").value<QFont>();
    const qreal expected = QFontMetricsF(font).horizontalAdvance(written);
    const qreal drawn = text->implicitWidth();
    if (qAbs(drawn - expected) <= 2)
        return true;
    *why = QStringLiteral("%1 drawn %2 px wide, as written %3 px").arg(written).arg(drawn).arg(expected);
    return false;
}

QQuickItem* Item(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    return root->objectName() == name ? root : root->findChild<QQuickItem*>(name);
}

// The texts of the pop-up menu the next step opens and of its submenus, read as it is about to
// show (a menu that stood open until a poll found it could be closed first by any pointer event
// on the shared display), and closed again.
struct MenuReader
{
    QStringList texts;
    bool shown = false;
    QList<QMetaObject::Connection> watches;
    void Arm()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(window);
            if (!menu)
                continue;
            watches << QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
                for (const QMetaObject::Connection& watch : qAsConst(watches))
                    QObject::disconnect(watch);
                shown = true;
                Read(menu);
                QTimer::singleShot(0, menu, &QMenu::close);
            });
        }
    }
    void Read(QMenu* menu)
    {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // What the entry shows: a doubled "&" is one "&", a single one marks a shortcut.
            texts << action->iconText();
            if (action->menu())
                Read(action->menu());
        }
    }
};

} // namespace

class TestPz4PeerText : public QObject
{
    Q_OBJECT

private:
    TestCa m_ca;
    RequestLog m_log;
    QString m_eve;
    QString m_tom;

private slots:
    void initTestCase()
    {
        XpsTestBed::InitOnce(m_ca, QStringLiteral("PanoptixTestPz4PeerText"));
        // The test reports the data call connected itself.
        WireEngine::recordModeration = true;
        QVERIFY(m_log.Start());
        m_eve = QStringLiteral("<img src=\"%1\">Eve").arg(m_log.Url(QStringLiteral("p.png")));
        m_tom = QStringLiteral("<b>Tom</b> & <i>Jerry</i>");
    }
    void init() { Options::Reset(); }

    // The host's views with Eve, a moderator with a raised hand, and Tom: the sidebar's lists, the
    // moderator box, the chat's targets, the controller picker and the presenter menu each show
    // the names as written, and nothing is fetched.
    void namesShowAsWrittenEverywhere()
    {
        LogCapture log;
        XpsTestBed stand(m_ca);
        settingsSetValue(QStringLiteral("custom_webserver_url"), XpsTestBed::Url(true, stand.web.Port()).toString());
        stand.api.SetVariable(QStringLiteral("TEST_HOST"), QStringLiteral("127.0.0.1"));
        stand.api.SetVariable(QStringLiteral("TEST_PORT"), QString::number(connectivityTestPort()));
        std::unique_ptr<Pz4Bed> made;
        {
            BoxCollector startNotices;
            made = std::make_unique<Pz4Bed>();
        }
        Pz4Bed& bed = *made;
        BoxCollector boxes;
        CActiveSession record;
        record.requestedAccessCode = record.accessCode = kCode;
        record.dataServerDns = QStringLiteral("127.0.0.1");
        record.isModerator = record.isHost = true;
        record.sessionGuid = QStringLiteral("{5e551011-0000-4000-8000-000000000001}");
        QVERIFY(bed.JoinDataCall(record, callId("own")));
        CParticipant* eve = bed.AddParticipant(callId("eve"), m_eve, true);
        CParticipant* tom = bed.AddParticipant(callId("tom"), m_tom);
        QVERIFY(eve && tom);
        eve->clientClass = tom->clientClass = 1;
        QCOMPARE(bed.window->HandRaisedForCall(eve, true), KX::S_OK);
        bed.window->resize(1800, 760);
        bed.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(bed.window));

        auto* root = qobject_cast<QQuickItem*>(bed.window->FindQmlObject(QStringLiteral("mainView"), "QQuickItem"));
        auto* view = qobject_cast<QQuickWidget*>(bed.window->centralWidget());
        QVERIFY(root && view);
        QQuickItem* bar = Item(root, QStringLiteral("actionBar"));
        QVERIFY(bar);
        bar->setProperty("pickingController", true);
        QVERIFY(QMetaObject::invokeMethod(bar, "showEverybody", Q_ARG(QVariant, true)));
        QQuickItem* box = Item(root, QStringLiteral("moderatorBox"));
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());

        // Each name in the controller picker and the moderator box.
        for (const QString& name : {m_eve, m_tom}) {
            QList<QQuickItem*> shown;
            QTRY_VERIFY2((shown = TextsHolding(root, name)).size() >= (name == m_eve ? 2 : 1), qPrintable(name));
            for (QQuickItem* text : shown) {
                QString why;
                QVERIFY2(DrawnAsWritten(text, &why), qPrintable(why));
            }
        }
        screenshotSettled(bed.window, QStringLiteral("peertext-main.png"));

        // The lists and the chat's targets are widgets: their rows as written.
        ParticipantListDockWidget* dock = bed.ui().dockParticipants;
        QModelIndex row;
        QVERIFY(dock->FindParticipantRow(eve, ParticipantListDockWidget::ColumnName, &row));
        QCOMPARE(row.data(Qt::DisplayRole).toString(), m_eve);
        auto* chatTo = qobject_cast<KX::KxProxyItem*>(Item(root, QStringLiteral("chatTo")));
        auto* targets = chatTo ? qobject_cast<QComboBox*>(chatTo->widget()) : nullptr;
        QVERIFY(targets);
        QVERIFY(targets->findText(m_eve) >= 0);

        // The presenter menu's Change Presenter lists them as written.
        auto* manager = qobject_cast<KX::KxWindowManager*>(bed.window->FindQmlObject(QStringLiteral("windowManager"),
                                                                                     "KX::KxWindowManager"));
        QVERIFY(manager);
        MenuReader presenters;
        presenters.Arm();
        manager->showPresentationSettingsMenu(Item(root, QStringLiteral("presenterMenuButton")));
        // A menu with nothing in it never opens: what the client knew of the session then.
        const auto state = [&] {
            auto* options = qobject_cast<KX::KxSessionOptions*>(
                bed.window->FindQmlObject(QStringLiteral("sessionOptions"), "KX::KxSessionOptions"));
            QStringList lines{QStringLiteral("host %1 moderator %2 connected %3")
                                  .arg(options && options->isLocalParticipantHost())
                                  .arg(options && options->isModeratorFull())
                                  .arg(bed.client()->IsConnected())};
            const QStringList logged = log.Lines();
            lines << logged.mid(qMax(0, logged.size() - 40));
            return lines.join(QLatin1Char('\n'));
        };
        QTRY_VERIFY2(presenters.shown && !presenters.texts.isEmpty(), qPrintable(state()));
        // As written, or its start as written where a long name is cut with an ellipsis.
        const auto listed = [&presenters](const QString& name) {
            for (const QString& text : presenters.texts)
                if (text == name || (text.endsWith(QChar(0x2026)) && name.startsWith(text.chopped(1))))
                    return true;
            return false;
        };
        QVERIFY2(listed(m_eve) && listed(m_tom), qPrintable(presenters.texts.join(QLatin1Char('|'))));

        // Control: the same text the names were given, in the main view's own engine, is read as
        // markup and fetched; once its request came, the names' would have come as well.
        QQmlComponent component(view->engine());
        component.setData(QStringLiteral("import QtQuick 2.15\nText { text: '<img src=\"%1\">' }")
                              .arg(m_log.Url(QStringLiteral("control.png")))
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> control(component.create(view->rootContext()));
        auto* controlText = qobject_cast<QQuickItem*>(control.get());
        QVERIFY2(controlText, qPrintable(component.errorString()));
        controlText->setParentItem(root);
        QTRY_VERIFY_WITH_TIMEOUT(m_log.paths.contains(QStringLiteral("/control.png")), 20000);
        QTest::qWait(500);
        QCOMPARE(m_log.paths, QStringList{QStringLiteral("/control.png")});
        QVERIFY(boxes.shown.isEmpty());
    }
};

KX_TEST_MAIN_ISOLATED(TestPz4PeerText)
#include "tst_pz4peertext.moc"
