/*
 * Plays a web video inside an item on a slide: a panel of video area, load button and toolbar is
 * embedded in the scene through a graphics proxy. A link waits in setUrl until the user allows
 * loading; load then hands a service link to the downloader and other web links straight to the
 * player. Player states drive the toolbar buttons, while play, pause, stop and jumps in time are
 * sent through the process-wide host to the other participants. Selection shows the toolbar and
 * animates the outline.
 */
#include "whiteboard/media/movie.h"

#include "whiteboard/items/itemslide.h"
#include "whiteboard/media/moviebridgeobject.h"
#include "whiteboard/media/moviehost.h"
#include "whiteboard/media/phononmovieplayer.h"
#include "whiteboard/media/wbyoutubedownloader.h"

#include "core/services/dialoghelpers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLCDNumber>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTime>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

namespace KX {

const QPointF Movie::kStartPos{10, 10};

namespace {
// Shared by all movies and not owned here. It may be null, in which case commands are not sent and
// error boxes get no parent.
MovieHost* g_host = nullptr;

const char kProgressStyleSheet[] =
    "QProgressBar:horizontal { border: 1px solid gray; border-radius: 3px; background: white; padding: 1px; } "
    "QProgressBar::chunk:horizontal { background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, stop: 0 green, stop: 1 white); }";

bool isWebLink(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

// Returns a reference to the one shared factory, so assigning to it changes the player of movies
// constructed afterwards; existing ones keep theirs.
std::function<MoviePlayer*()>& Movie::playerFactory()
{
    static std::function<MoviePlayer*()> factory = [] { return new PhononMoviePlayer; };
    return factory;
}

void Movie::setHost(MovieHost* host) { g_host = host; }
MovieHost* Movie::host() { return g_host; }

QString& Movie::serviceDomain()
{
#ifdef KX_VIDEO_SERVICE_DOMAIN
    static QString domain = QStringLiteral(KX_VIDEO_SERVICE_DOMAIN);
#else
    static QString domain;
#endif
    return domain;
}

Movie::Movie(int id, ItemSlide* slide, const QString& url)
    : m_url(url)
    , m_player(playerFactory()())
    , m_downloader(std::make_unique<WbYoutubeDownloader>())
    , m_slide(slide)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    // An id of -1 asks the slide for a fresh one. Without a slide the id is taken as given, which
    // lets clone() keep the original's id.
    itemId = (id == -1 && slide) ? slide->nextItemId() : id;
    QGraphicsProxyWidget::setPos(kStartPos);
    QGraphicsProxyWidget::setZValue(0);
    // The order matters: mediaStateChanged switches the actions that buildPanel creates, and the
    // bridge is handed those same actions. The player's state is applied by hand here so the
    // buttons are right before any change is reported.
    buildPanel();
    mediaStateChanged(m_player->state());
    m_bridge = std::make_unique<MovieBridgeObject>(m_player.get(), m_play, m_pause, m_stop, m_downloader.get(), this);
}

Movie::~Movie()
{
    // Set first, so that a state change reported during teardown returns early instead of touching
    // the buttons. The bridge goes next because it holds raw pointers to the player and the
    // downloader.
    m_closing = true;
    m_bridge.reset();
    m_downloader.reset();
}

void Movie::buildPanel()
{
    m_panel = new QWidget;
    m_panel->setFixedSize(kPanelSize);
    auto* column = new QVBoxLayout(m_panel);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* video = m_player->videoWidget();
    // Keeps the video widget from being embedded in a graphics proxy of its own; it is shown as
    // part of the panel's proxy.
    video->setWindowFlags(video->windowFlags() | Qt::BypassGraphicsProxyWidget);
    column->addWidget(video, 1);
    // The link loads only on this user's word: a peer's or a file's link waits here.
    m_loadButton = new QPushButton(tr("Load video"), m_panel);
    m_loadButton->setObjectName(QStringLiteral("loadVideo"));
    connect(m_loadButton, &QPushButton::clicked, this, &Movie::allowLoading);
    column->addWidget(m_loadButton);
    m_toolbar = new QToolBar(m_panel);
    m_toolbar->setWindowFlags(m_toolbar->windowFlags() | Qt::BypassGraphicsProxyWidget);
    m_toolbar->setIconSize(kToolbarIconSize);
    m_progress = new QProgressBar;
    m_progress->setFixedSize(kProgressSize);
    m_progress->setRange(0, 100);
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setStyleSheet(QLatin1String(kProgressStyleSheet));
    QStyle* style = QApplication::style();
    m_play = new QAction(style->standardIcon(QStyle::SP_MediaPlay), tr("Play"), m_toolbar);
    m_pause = new QAction(style->standardIcon(QStyle::SP_MediaPause), tr("Pause"), m_toolbar);
    m_stop = new QAction(style->standardIcon(QStyle::SP_MediaStop), tr("Stop"), m_toolbar);
    for (QAction* action : {m_play, m_pause, m_stop})
        action->setEnabled(false);
    m_time = new QLCDNumber;
    QPalette palette = m_time->palette();
    palette.setColor(QPalette::Light, Qt::darkGray);
    m_time->setPalette(palette);
    m_time->display(QStringLiteral("00:00"));
    m_toolbar->addSeparator();
    m_toolbar->addWidget(m_progress);
    m_toolbar->addAction(m_play);
    m_toolbar->addAction(m_pause);
    m_toolbar->addAction(m_stop);
    m_toolbar->addWidget(m_player->seekSlider());
    m_toolbar->addWidget(m_time);
    column->addWidget(m_toolbar);
    setWidget(m_panel);
    m_panel->show();
}

int Movie::progress() const { return m_progress->value(); }

bool Movie::isServiceLink() const
{
    // contains() is true for an empty search string, so without the first test an unset domain
    // would send every link to the downloader.
    return !serviceDomain().isEmpty() && m_url.contains(serviceDomain(), Qt::CaseInsensitive);
}

void Movie::setUrl(const QString& url)
{
    m_url = url;
    // The button appears only when there is something to allow; text that is no web link gets
    // none, since load() would ignore it.
    m_loadButton->setVisible(!m_loadAllowed && isWebLink(url));
    if (m_loadAllowed)
        load();
}

void Movie::allowLoading()
{
    m_loadAllowed = true;
    m_loadButton->hide();
    load();
}

void Movie::load()
{
    // Checked here as well as in setUrl because allowLoading also leads here. A local path in
    // m_url therefore never reaches the player or the downloader.
    if (!isWebLink(m_url))
        return;
    if (isServiceLink())
        m_downloader->getVideoInfo(m_url);
    else
        m_player->setSource(m_url);
}

void Movie::setPanelVisible(bool visible) { m_toolbar->setVisible(visible); }

// isHidden() reports only an explicit hide, so the answer stays true while the toolbar is merely
// off screen because its panel is not shown.
bool Movie::isPanelVisible() const { return !m_toolbar->isHidden(); }

void Movie::play()
{
    // A downloaded file becomes the source at the first play, not when it arrives. Once the player
    // has a source name, later calls resume that source instead of setting it again.
    if (m_downloadedFile && m_player->sourceFileName().isEmpty())
        m_player->setSource(m_downloadedPath);
    m_player->play();
    sendVideoCommand(QStringLiteral("play"), m_player->currentTime());
}

void Movie::pause()
{
    m_player->pause();
    sendVideoCommand(QStringLiteral("pause"), m_player->currentTime());
}

void Movie::stop()
{
    m_player->stop();
    sendVideoCommand(QStringLiteral("stop"), m_player->currentTime());
}

// Sends nothing itself; the jump is announced by updateTime once the new time is reported there.
void Movie::seek(qint64 ms) { m_player->seek(ms); }

void Movie::sendVideoCommand(const QString& command, qint64 time)
{
    // A clone has no slide until addToScene finds one, so its commands stay local until then.
    if (!m_slide || !g_host)
        return;
    // The command and its time in milliseconds share one field: pausing at 12500 ms sends
    // "pause,12500".
    g_host->sendControlMap({{QStringLiteral("itemId"), QString::number(itemId)},
                            {QStringLiteral("workbookId"), QString::number(m_slide->workbookId())},
                            {QStringLiteral("sceneId"), QString::number(m_slide->itemSlideId())},
                            {QStringLiteral("videoCommand"), command + QLatin1Char(',') + QString::number(time)}});
}

void Movie::updateTime(qint64 time)
{
    // Integer division drops the fraction of a second: 125999 ms gives 2 minutes and 5 seconds,
    // shown as "02:05".
    const QString text = QTime(0, int((time / 60000) % 60), int((time / 1000) % 60)).toString(QStringLiteral("mm:ss"));
    m_timeText = text;
    m_time->display(text);
    // Ordinary playback moves in small steps, so a larger gap between two reports counts as a
    // seek. The absolute value catches jumps backwards too. m_lastTick must be updated after this
    // test, or the gap would be zero.
    if (qAbs(m_lastTick - time) > kSeekThresholdMs)
        sendVideoCommand(QStringLiteral("seek"), time);
    m_lastTick = time;
}

void Movie::mediaStateChanged(MoviePlayer::State state)
{
    if (m_closing)
        return;
    switch (state) {
    case MoviePlayer::StoppedState:
        m_stop->setEnabled(false);
        m_pause->setEnabled(false);
        m_play->setEnabled(true);
        m_timeText = QStringLiteral("00:00");
        m_time->display(m_timeText);
        break;
    case MoviePlayer::PlayingState:
        m_play->setEnabled(false);
        m_pause->setEnabled(true);
        m_stop->setEnabled(true);
        break;
    case MoviePlayer::PausedState:
        m_pause->setEnabled(false);
        m_stop->setEnabled(true);
        m_play->setEnabled(true);
        break;
    // The buttons keep their previous state on an error; only the message is shown.
    case MoviePlayer::ErrorState: {
        QMessageBox* box = showMessageBoxWithLogo(tr("Error"), m_player->errorString(), g_host ? g_host->dialogParent() : nullptr,
                                                  false, QMessageBox::Warning, QMessageBox::Ok, false);
        // The player's error text is shown literally, so any markup in it is not interpreted.
        box->setTextFormat(Qt::PlainText);
        QObject::connect(box, &QDialog::finished, box, [box] {
            dialogParentTake(box);
            // Deletion is deferred because the box is still emitting its finished signal.
            box->deleteLater();
        });
        break;
    }
    default:
        break;
    }
}

void Movie::setDownloadedFile(QFile* file)
{
    if (!file)
        return;
    // The name is kept: the file object belongs to the downloader.
    m_downloadedFile = file;
    m_downloadedPath = file->fileName();
    // Play can be enabled before the player has a source, because play() sets the downloaded path
    // itself.
    m_play->setEnabled(true);
}

// The bar runs from 0 to 100 and ignores values outside that range; 49.6 is shown as 50.
void Movie::setDownloadProgress(qreal percent) { m_progress->setValue(qRound(percent)); }

void Movie::downloadAborted()
{
    QMessageBox* box = showMessageBoxWithLogo(tr("Error"), tr("Download aborted - couldn't retrieve information from server"),
                                              nullptr, false, QMessageBox::Warning, QMessageBox::Ok, false);
    QObject::connect(box, &QDialog::finished, box, [box] {
        dialogParentTake(box);
        box->deleteLater();
    });
}

Item* Movie::clone() const
{
    auto* copy = new Movie(itemId, nullptr, QString());
    copy->QGraphicsProxyWidget::setPos(QGraphicsProxyWidget::pos());
    copy->QGraphicsProxyWidget::setRotation(QGraphicsProxyWidget::rotation());
    copy->QGraphicsProxyWidget::setOpacity(QGraphicsProxyWidget::opacity());
    copy->QGraphicsProxyWidget::setZValue(QGraphicsProxyWidget::zValue());
    // Must precede setUrl, which reads it: the copy of an allowed movie then loads at once instead
    // of showing the button again.
    copy->m_loadAllowed = m_loadAllowed;
    copy->setUrl(m_url);
    return copy;
}

void Movie::addToScene(QObject* scene)
{
    auto* graphics = qobject_cast<QGraphicsScene*>(scene);
    if (!graphics)
        return;
    graphics->addItem(this);
    // A slide given to the constructor is kept; only a movie without one, such as a clone, adopts
    // the scene it is added to.
    if (!m_slide)
        m_slide = dynamic_cast<ItemSlide*>(scene);
    m_panel->show();
}

void Movie::removeFromScene(QGraphicsScene* scene)
{
    if (!scene)
        return;
    scene->removeItem(this);
    // Pauses the player directly rather than through pause(), so removing the item sends no
    // command. After removeItem the scene no longer owns the movie.
    m_player->pause();
}

void Movie::setRect(const QRectF& rect)
{
    // Has to come before the resize so that the scene can repaint the area the item used to cover.
    prepareGeometryChange();
    m_panel->setFixedSize(qRound(rect.width()), qRound(rect.height()));
    // A top left of (0, 0) means resize only: (0, 0, 400, 300) changes the size and leaves the
    // item where it is.
    if (rect.topLeft() != QPointF(0, 0))
        QGraphicsProxyWidget::setPos(rect.topLeft());
}

QVariantMap Movie::toMap() const
{
    // The permission to load is not part of the map, so it does not travel with the item.
    return {{QStringLiteral("type"), int(MovieItem)},
            {QStringLiteral("o"), QGraphicsProxyWidget::opacity()},
            {QStringLiteral("p"), QGraphicsProxyWidget::pos()},
            {QStringLiteral("ro"), QGraphicsProxyWidget::rotation()},
            {QStringLiteral("z"), QGraphicsProxyWidget::zValue()},
            {QStringLiteral("url"), m_url}};
}

void Movie::fromMap(const QVariantMap& map)
{
    QGraphicsProxyWidget::setOpacity(map.value(QStringLiteral("o"), 0.0).toDouble());
    QGraphicsProxyWidget::setPos(map.value(QStringLiteral("p"), QPointF()).toPointF());
    // Goes through the override so that the turn is about the centre.
    setRotation(map.value(QStringLiteral("ro"), 0.0).toDouble());
    QGraphicsProxyWidget::setZValue(map.value(QStringLiteral("z"), 0.0).toDouble());
    setUrl(map.value(QStringLiteral("url")).toString());
}

void Movie::setRotation(qreal degrees)
{
    // The origin is taken from the current size, so a 400 by 300 movie turns about (200, 150). A
    // later resize does not move it until the next call.
    setTransformOriginPoint(size().width() / 2, size().height() / 2);
    QGraphicsProxyWidget::setRotation(degrees);
}

QPainterPath Movie::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void Movie::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The panel is drawn into a transparent picture first and then stretched over the item's
    // bounds, in place of the proxy's own painting.
    QImage picture(m_panel->size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    m_panel->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->drawImage(boundingRect(), picture);
    if (!isSelected())
        return;
    // The outline is drawn at full strength even when the movie itself is translucent.
    painter->setOpacity(1);
    QPen pen(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setDashPattern(m_dashPattern);
    pen.setDashOffset(m_dashOffset);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(selectionRect());
}

QVariant Movie::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The timer runs only for a selected item in a scene. Clearing the id after killing it marks
    // that no timer is running, which timerEvent relies on.
    if (change == ItemSelectedHasChanged && scene()) {
        if (value.toBool()) {
            m_timerId = startTimer(kOutlineTimerMs);
        } else if (m_timerId != -1) {
            killTimer(m_timerId);
            m_timerId = -1;
        }
        setPanelVisible(value.toBool());
    } else if (change == ItemPositionChange && isSelected() && scene() && QToolTip::isVisible()) {
        QToolTip::hideText();
    }
    return QGraphicsProxyWidget::itemChange(change, value);
}

void Movie::timerEvent(QTimerEvent* event)
{
    // Timers other than the outline's belong to the base class.
    if (event->timerId() != m_timerId && m_timerId != -1)
        return QGraphicsProxyWidget::timerEvent(event);
    const int selected = scene() ? scene()->selectedItems().size() : 0;
    // With many items selected the animation stops to spare repaints; the outline stays, but its
    // dashes stand still.
    if (selected > kMaxAnimatedSelection && isSelected() && m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    } else if (selected <= kMaxAnimatedSelection && isSelected() && m_timerId == -1) {
        m_timerId = startTimer(kOutlineTimerMs);
    }
    // The phase flips between 0 and 1, so the offset alternates between 4 and 0 and the dashes
    // seem to move.
    m_dashPhase = 1 - m_dashPhase;
    m_dashOffset = m_dashPhase == 1 ? 0 : 4;
    update();
}

void Movie::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Remembers where the item was grabbed. With the item at (100, 50), a press at (130, 90) gives
    // (30, 40); dragging to (200, 200) then places it at (170, 160).
    m_pressOffset = event->scenePos() - scenePos();
    setSavedPos(QGraphicsProxyWidget::pos());
    // Selecting shows the toolbar through itemChange, so the tests below already see it as
    // visible.
    setSelected(true);
    m_dragging = event->button() == Qt::LeftButton;
    const bool onToolbar = m_toolbar->isVisible() && m_toolbar->geometry().contains(event->pos().toPoint());
    if (onToolbar || m_toolbar->isHidden() || m_loadButton->geometry().contains(event->pos().toPoint()))
        QGraphicsProxyWidget::mousePressEvent(event);
    else
        event->accept();
}

void Movie::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Only a press on the video area drags the movie; moves begun elsewhere go to the widgets, so
    // a slider can still be pulled.
    if (m_dragging && m_player->videoWidget()->geometry().contains(m_pressOffset.toPoint()))
        QGraphicsProxyWidget::setPos(event->scenePos() - m_pressOffset);
    else
        QGraphicsProxyWidget::mouseMoveEvent(event);
}

void Movie::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressOffset = QPointF(0, 0);
    m_dragging = false;
    QGraphicsProxyWidget::mouseReleaseEvent(event);
}

} // namespace KX
