// The QML module, the main view with its context properties, and the QML objects the window drives.
#include "mainwindow/pz4.h"

#include "mainwindow/pz4qmlhost.h"
#include "mainwindow/pz4webhost.h"

#include "panels/participantlistdockwidget.h"
#include "prefs/setup.h"
#include "qml/kxdeclarativeview.h"
#include "qml/kxhandraiselist.h"
#include "qml/kxmoderatorlist.h"
#include "qml/kxparticipantlist.h"
#include "qml/kxproxywidgets.h"
#include "qml/kxrecordedvideolist.h"
#include "qml/kxsessionlist.h"
#include "qml/kxvipparticipantlist.h"
#include "sessions/dialogrecord.h"
#include "dialogs/support/dialogabout.h"
#include "dialogs/kxtranslator.h"
#include "web/webtypes.h"

#include "core/services/logwindow.h"

#include <QAction>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <cstdio>

// Outside a namespace, as the resource's initialiser must be.
static void InitViewResources()
{
    // Resources linked in from a static library are not registered by themselves, so without this
    // call the qrc:/ paths of the view could fail to resolve.
    Q_INIT_RESOURCE(qmlviews);
}

namespace {

// Used when SetMainViewSource has set no source, or an empty one.
const char* const kMainViewSource = "qrc:/qml/qml/main.qml";

} // namespace

void pz4::RegisterQmlTypes()
{
    // Registrations are process-wide: a second window must not add them again.
    static const bool registered = [] {
        KX::RegisterProxyWidgetTypes();
        qmlRegisterType<KX::KxSessionList>(KX::kProxyWidgetsModule, KX::kProxyWidgetsMajor, KX::kProxyWidgetsMinor,
                                           "KxSessionList");
        KX::RegisterWebTypes();
        return true;
    }();
    Q_UNUSED(registered)
}

// Only stores the address. LoadMainView reads it when it sets the view's source, so a call made
// after that does not change the view on screen.
void pz4::SetMainViewSource(const QUrl& source)
{
    mainViewSource = source;
}

// Looks an object up by its QML objectName and its C++ class name, namespace included, as in
// "KX::KxWebView". Gives null before the view exists, when its source failed to load and when
// nothing matches, so callers test the result.
QObject* pz4::FindQmlObject(const QString& name, const char* className) const
{
    QQuickItem* root = qmlView ? qmlView->rootObject() : nullptr;
    if (!root)
        return nullptr;
    // findChildren searches below the root and does not return the root itself, so the root is
    // tested on its own.
    if (root->objectName() == name && root->inherits(className))
        return root;
    // Objects of different classes may share a name. If two are called "webView" and just the
    // second is a KX::KxWebView, the loop passes over the first and returns the second.
    for (QObject* found : root->findChildren<QObject*>(name)) {
        if (found->inherits(className))
            return found;
    }
    return nullptr;
}

// Builds the view in a fixed order: the hosts, the view, the models, the context properties, then
// the source. Objects the source creates are looked up only after that, and the signals at the end
// tell listeners that the lookups are done.
void pz4::LoadMainView()
{
    InitViewResources();
    qmlHost = std::make_unique<pz4QmlHost>(this);
    // The views and portal APIs the main view builds look their host up as they are made.
    webHost = std::make_unique<pz4WebHost>(this);
    // The registrations are kept by the window and not by the host, so making a new host does not
    // empty them. They have to go before the new view's items register theirs.
    qmlHost->ClearProxies();
    qmlView = new KX::KxDeclarativeView;
    // The root item follows the size of the widget, not the other way round.
    qmlView->setResizeMode(QQuickWidget::SizeRootObjectToView);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setMaximumSize(kMaximumWidth, kMaximumHeight);

    // The first pointer stands for all three models, which are made together. A later load finds
    // them and uses them again. The session, hand-raise and moderator models are not made here and
    // must exist before this call.
    if (!participantListModel) {
        participantListModel = std::make_unique<KX::KxParticipantList>();
        vipParticipantListModel = std::make_unique<KX::KxVipParticipantList>();
        recordedVideoListModel = std::make_unique<KX::KxRecordedVideoList>();
    }
    sessionListModel->initialize();
    participantListModel->initialize();
    handRaiseListModel->initialize();
    vipParticipantListModel->initialize();
    recordedVideoListModel->initialize();
    moderatorListModel->initialize();
    RelayQmlHostSignals();
    // The properties are set before the source, so the first evaluation of the view's bindings
    // already finds them. The context does not take ownership: the models stay with their smart
    // pointers and must live as long as the view uses them.
    QQmlContext* context = qmlView->rootContext();
    context->setContextProperty(QStringLiteral("KxSessionListModel"), sessionListModel.get());
    context->setContextProperty(QStringLiteral("KxParticipantListModel"), participantListModel.get());
    context->setContextProperty(QStringLiteral("KxHandRaiseListModel"), handRaiseListModel.get());
    context->setContextProperty(QStringLiteral("KxVipParticipantListModel"), vipParticipantListModel.get());
    context->setContextProperty(QStringLiteral("KxMyRecordedVideoListModel"), recordedVideoListModel.get());
    context->setContextProperty(QStringLiteral("KxModeratorListModel"), moderatorListModel.get());
    context->setContextProperty(QStringLiteral("translator"), Translator());
    // The view's texts follow a language change while it is shown.
    connect(Translator(), &KX::KxTranslator::retranslate, qmlView->engine(), &QQmlEngine::retranslate);
    context->setContextProperty(QStringLiteral("login"), login.data());

    // This group is connected before the source loads, so on a first load it cannot rely on the
    // objects looked up below. Groups 'P' and 'W' follow once their objects have been searched
    // for.
    MakeConnections('O');
    // The lookups below need the root object at once. A qrc or local source is built by the time
    // setSource returns; a source fetched over the network would still be loading.
    qmlView->setSource(mainViewSource.isEmpty() ? QUrl(QLatin1String(kMainViewSource)) : mainViewSource);
    // A failed load is printed and the method goes on. The lookups then give null, which is why
    // the later uses of windowManager and feedbackWebView are guarded.
    if (qmlView->status() == QQuickWidget::Error) {
        for (const QQmlError& error : qmlView->errors())
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
    }

    // Dialogs keep their window flags over the view.
    for (QWidget* dialog : {static_cast<QWidget*>(setup), static_cast<QWidget*>(recordDialog),
                            static_cast<QWidget*>(aboutDialog)}) {
        // setParent without flags would turn the dialog into a plain child embedded in the view.
        // Both forms hide the dialog, and from here the view deletes it as its child.
        if (dialog)
            dialog->setParent(qmlView, dialog->windowFlags());
    }
    qmlView->installEventFilter(this);
    setFocusProxy(qmlView);
    qmlView->setFocus(Qt::OtherFocusReason);

    // RegisterSessionOptions may have filled this slot while the source loaded; the result of the
    // lookup replaces that value.
    sessionOptions = FindQmlObject(QStringLiteral("sessionOptions"), "KX::KxSessionOptions");
    accountInfoObject = FindQmlObject(QStringLiteral("accountInfo"), "KX::KxAccountInfo");
    // The object comes out of the loaded source, so this property cannot be set together with the
    // ones above.
    context->setContextProperty(QStringLiteral("accountInfo"), accountInfoObject.data());
    // A dock that already has a view keeps it, so the table is not attached a second time.
    if (!ui.dockParticipants->View())
        ui.dockParticipants->AttachTableView(ui.listParticipants);
    MakeConnections('P');
    windowManager = FindQmlObject(QStringLiteral("windowManager"), "KX::KxWindowManager");
    if (windowManager) {
        MakeConnections('W');
    }
    WireLoginWindow();

    webView = FindQmlObject(QStringLiteral("webView"), "KX::KxWebView");
    feedbackWebView = FindQmlObject(QStringLiteral("feedbackWebView"), "KX::KxWebView");
    // Called by name through the meta-object system: a method the object lacks gives a warning at
    // run time, not a build error.
    if (feedbackWebView)
        QMetaObject::invokeMethod(feedbackWebView, "detachFromSession");
    ui.actionUse_Web_Whiteboard->setVisible(false);
    ui.actionReload_Web_Whiteboard->setVisible(false);

    notifications = FindQmlObject(QStringLiteral("notifications"), "KX::KxNotifications");
    // The window takes ownership of the view and discards an earlier central widget. The dialogs
    // were moved to the new view above, so they do not go with an old one.
    setCentralWidget(qmlView);
    qmlView->show();
    emit SignalQmlViewFinishedLoaded();
    emit qmlHost->SignalQmlViewFinishedLoaded();
    // Sent after the general signal and left out when no window manager was found, so a receiver
    // can count on WindowManager() finding the object.
    if (windowManager)
        emit qmlHost->SignalWindowManagerReady();
}

// Emits the same signal as the end of LoadMainView, so its receivers must cope with hearing it
// more than once. Before the host exists the viewer is just stored, and the signal at the end of
// the load makes it known.
void pz4::SlotSetSharedScreenViewer(QWidget* viewer)
{
    sharedScreenViewer = viewer;
    // The shared-screen item borrows the viewer when it hears of it.
    if (qmlHost)
        emit qmlHost->SignalQmlViewFinishedLoaded();
}
