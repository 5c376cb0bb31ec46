// The window object: construction, teardown, the host wiring and the host slots.
#include "whiteboard/window/sharedwhiteboard.h"

#include "qml/wbcombobox.h"
#include "dialogs/whiteboard/sharingmenu.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/undostack.h"
#include "whiteboard/items/text.h"
#include "whiteboard/panels/documenttoolbar.h"
#include "whiteboard/panels/workbook.h"
#include "whiteboard/panels/workbookbar.h"
#include "whiteboard/stream/wbnetworking.h"
#include "whiteboard/stream/wbsave2array.h"
#include "whiteboard/stream/whiteboardnetworkcallback.h"
#include "whiteboard/window/sharedwhiteboardqml.h"
#include "whiteboard/window/ui_whiteboardwindow.h"

#include <QAuthenticator>
#include <QFile>
#include <QNetworkReply>
#include <QToolBar>
#include <QToolButton>

namespace KX {

// Sets up the parts that need no host: the message receiver, the undo group, the transfer managers
// and the text style sheet. The window has no Qt parent; hostWidget is merely remembered. The live
// sink comes later, in attachHost().
SharedWhiteBoard::SharedWhiteBoard(QWidget* hostWidget, int flag, const QString& version)
    : QMainWindow(nullptr),
      m_hostWidget(hostWidget),
      m_ui(std::make_unique<Ui_WhiteBoardWindow>()),
      m_version(version),
      m_constructionFlag(flag != 0),
      m_undoGroup(this),
      m_zoomBox(new WbComboBox),
      m_instanceId(QUuid::createUuid()),
      m_displayName(tr("Not initialized")),
      m_textFont(QStringLiteral("Courier New"), 10),
      m_startButton(new QToolButton(this)),
      m_autosaveTimer(this),
      m_qmlHost(new SharedWhiteBoardQml(this))
{
    m_startButton->setObjectName(QStringLiteral("startSharingButton"));
    m_startButton->setText(tr("&Start Sharing Whiteboard"));
    m_startButton->setIcon(Ui_WhiteBoardWindow::icon("play_disabled.png"));
    m_startButton->setCheckable(false);

    // Made before any sink, because attachHost() passes it to the live sink and
    // SlotWhiteboardCallState() falls back on it. Its role questions come to this window, which
    // asks the host.
    m_callback = new WhiteboardNetworkCallback(this, true, -1, -1);
    m_callback->setSessionRoles(this);
    UndoStack::setUndoGroup(&m_undoGroup);
    installMedia();
    connect(&m_undoGroup, &QUndoGroup::indexChanged, this, &SharedWhiteBoard::undoItemChanged);

    connect(&m_uploadManager, &QNetworkAccessManager::finished, this, &SharedWhiteBoard::SlotNAMUploadFinished);
    connect(&m_uploadManager, &QNetworkAccessManager::sslErrors, this, &SharedWhiteBoard::handleSslErrors);
    connect(&m_uploadManager, &QNetworkAccessManager::authenticationRequired, this,
            &SharedWhiteBoard::authenticationRequired);
    connect(&m_downloadManager, &QNetworkAccessManager::finished, this, &SharedWhiteBoard::fileDownloaded);
    connect(&m_downloadManager, &QNetworkAccessManager::sslErrors, this, &SharedWhiteBoard::handleSslErrors);

    QFile css(QStringLiteral(":/css/css_text_mac.css"));
    if (css.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = css.readAll();
        // The text ends at the first NUL byte, if there is one: "abc", NUL, "xyz" gives "abc".
        // When the resource cannot be opened, the style sheet stays as it was.
        const int end = bytes.indexOf('\0');
        Text::setStyleSheetText(QString::fromLatin1(end < 0 ? bytes : bytes.left(end)));
    }
}

SharedWhiteBoard::~SharedWhiteBoard()
{
    m_autosaveTimer.stop();
    // Set before anything is deleted, so isWindowClosing() answers true to whatever asks during
    // the teardown.
    m_closing = true;
    uninstallMedia();
    // Undo stacks leave the group as they are deleted, which can emit indexChanged; without this,
    // undoItemChanged() would run on a window that is partly gone.
    disconnect(&m_undoGroup, nullptr, this, nullptr);
    // Slides call back into the window while they go: they go first, while it is whole.
    delete m_workbookBar.data();
    qDeleteAll(m_slideBuffers);
    m_slideBuffers.clear();
    // The QPointer is null for a widget that was already deleted elsewhere, and deleting null does
    // nothing.
    for (const QPointer<QWidget>& taken : qAsConst(m_takenForQml))
        delete taken.data();
    delete m_documentToolBar.data();
    // Once the box has a parent, that parent deletes it; only a box that was never placed is
    // deleted here.
    if (m_zoomBox && !m_zoomBox->parent())
        delete m_zoomBox.data();
    delete m_sharingMenu;
    delete m_fallbackSink;
    delete m_liveSink;
    // Goes after both sinks, since the live one was constructed with it and the fallback one is
    // started with it.
    delete m_callback;
}

bool SharedWhiteBoard::attachHost(QObject* host)
{
    if (m_host || !host)
        return false;
    m_host = host;
    m_hostRoles = dynamic_cast<WbSessionRoles*>(host);
    // Must exist before attachHost() returns, as connectToHost() then connects this sink's send
    // signal to the host.
    m_liveSink = new WbNetworking(this, m_callback);
    m_liveSink->setSessionRoles(this);
    return true;
}

void SharedWhiteBoard::SlotWhiteboardPacketReceived(const QUuid& sender, quint32 channel, const QByteArray& bytes)
{
    if (m_liveSink)
        m_liveSink->receive(sender, channel, bytes);
}

// One order from the host to the receiver: connected, moderator, hasPresenter, presenter.
void SharedWhiteBoard::SlotWhiteboardCallState(bool connected, bool moderator, bool hasPresenter, bool presenter)
{
    if (m_liveSink)
        m_liveSink->setCallState(connected, moderator, hasPresenter, presenter);
    else
        m_callback->callStateChanged(connected, moderator, hasPresenter, presenter);
}

void SharedWhiteBoard::SlotWhiteboardRequestPresenterResponse(bool granted)
{
    Q_UNUSED(granted)
}

// The local participant is not offered; its call id names it in guest-copy requests.
void SharedWhiteBoard::SlotAddParticipantToSharingList(const QString& callGuid, const QString& displayName, bool isLocal)
{
    if (isLocal)
        m_localParticipantId = callGuid;
    else if (m_sharingMenu)
        m_sharingMenu->addParticipant(callGuid, displayName);
}

void SharedWhiteBoard::SlotRemoveParticipant(const QString& callGuid)
{
    if (m_sharingMenu)
        m_sharingMenu->removeParticipant(callGuid);
    const QUuid participant(callGuid);
    if (m_liveSink && !participant.isNull())
        m_liveSink->forgetSender(participant);
    // The key must match however the id was written: toString() gives the braced lower-case form,
    // so "ABCD..." without braces becomes "{abcd...}". An id that is not a UUID is used as it
    // came.
    removeRemotePointer(participant.isNull() ? callGuid : participant.toString());
}

void SharedWhiteBoard::SlotClearParticipants()
{
    if (m_sharingMenu)
        m_sharingMenu->clearParticipants();
}

void SharedWhiteBoard::SlotIsPlayingRecordingChanged(bool playing)
{
    m_playingRecording = playing;
    if (m_uiBuilt && m_ui->sessionToolBar)
        m_ui->sessionToolBar->setEnabled(!playing);
}

void SharedWhiteBoard::promoteToPresenter()
{
    emit SignalWhiteboardRequestPresenter(true);
}

void SharedWhiteBoard::listenForClients()
{
    if (m_fallbackSink)
        m_fallbackSink->startSending(m_callback);
}

void SharedWhiteBoard::connectToLocalHost()
{
    if (m_fallbackSink)
        m_fallbackSink->startReading(m_callback);
}

// Asks the host about the given participant, unlike the overload without arguments, which reports
// this window's own m_presenter. With a host that has no WbSessionRoles the answer is false for
// everyone.
bool SharedWhiteBoard::isPresenter(const QUuid& participant) const
{
    return m_hostRoles && m_hostRoles->isPresenter(participant);
}

bool SharedWhiteBoard::isModerator(const QUuid& participant) const
{
    return m_hostRoles && m_hostRoles->isModerator(participant);
}

void SharedWhiteBoard::setAccountNames(const QString& user, const QString& password)
{
    Q_UNUSED(password)
    m_accountUser = user;
}

// Uploads go to signed addresses, which are their own credential: no challenge gets the account's.
void SharedWhiteBoard::authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator)
{
    // With the authenticator left unfilled, Qt ends the request with an authentication error.
    Q_UNUSED(authenticator)
    emit SignalLogMessage(QStringLiteral("WB Upload, Authentication Required: %1").arg(reply->errorString()));
}

// Serves both transfer managers. It does not call ignoreSslErrors(), so Qt breaks off the
// connection as it does by default; the errors are logged only while m_urlTestRunning is set.
void SharedWhiteBoard::handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    Q_UNUSED(reply)
    if (!m_urlTestRunning)
        return;
    for (const QSslError& error : errors)
        emit SignalLogMessage(QStringLiteral("Download File SSL ERROR: %1").arg(error.errorString()));
}

QString SharedWhiteBoard::pointerDisplayName() const
{
    return m_displayName;
}

AccountLogin SharedWhiteBoard::accountLogin() const
{
    return AccountLogin{m_accountUser, QString(), QString()};
}

QString SharedWhiteBoard::textStyleSheet()
{
    return Text::styleSheetText();
}

QString SharedWhiteBoard::assetIdFromUrl(const QString& url)
{
    static const QString marker = QStringLiteral("/asset/");
    constexpr int kAssetIdLength = 36;
    const int at = url.lastIndexOf(marker);
    // The last marker counts, and it may not open the string. For "a/asset/" followed by 40
    // characters, at is 1, the id starts at 8, and the first 36 characters are returned without a
    // check of their form; with 35 the result is empty.
    if (at <= 0 || url.size() - (at + marker.size()) < kAssetIdLength)
        return QString();
    return url.mid(at + marker.size(), kAssetIdLength);
}

// Converts to ARGB32 first, so that each scan line can be read as QRgb values. RGB_MASK leaves
// alpha out: a transparent black pixel counts as black, while one pixel of (0, 0, 1) gives false.
// A null pixmap has no rows and gives true.
bool SharedWhiteBoard::isBlackImage(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] & RGB_MASK)
                return false;
    }
    return true;
}

} // namespace KX
