#pragma once

#include "whiteboard/items/item.h"
#include "whiteboard/media/movieplayer.h"

#include <QGraphicsProxyWidget>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>

class QAction;
class QFile;
class QGraphicsView;
class QLCDNumber;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace KX {

class ItemSlide;
class MovieBridgeObject;
class MovieHost;
class WbYoutubeDownloader;

// A video on a slide: a proxy of a player panel (the picture above a toolbar with the download's
// progress, Play, Pause, Stop, a seek slider and the time). The presenter's play, pause, stop and
// jumps go to the other participants as video commands. A link is loaded only once the local user
// asked for it: the one who added the item, or anyone who presses "Load video"; and only a web link.
class Movie : public QGraphicsProxyWidget, public Item
{
    Q_OBJECT

public:
    static constexpr QSize kPanelSize{520, 340};
    static constexpr QSize kToolbarIconSize{24, 24};
    static constexpr QSize kProgressSize{75, 20};
    static constexpr int kOutlineTimerMs = 250;
    // Above this many selected items the marching outline stops.
    static constexpr int kMaxAnimatedSelection = 8;
    // A tick this far from the last one is a jump the other participants follow.
    static constexpr qint64 kSeekThresholdMs = 1000;
    static const QPointF kStartPos;

    // -1 with a slide takes the slide's next id. The url is only stored.
    Movie(int id, ItemSlide* slide, const QString& url);
    ~Movie() override;

    // The players of new video items; tests hand in their own.
    static std::function<MoviePlayer*()>& playerFactory();
    static void setHost(MovieHost* host);
    static MovieHost* host();
    // The video service's links are recognised by this domain (the build's configuration).
    static QString& serviceDomain();

    void setUrl(const QString& url);
    QString url() const { return m_url; }
    // The local user asked for the link to be loaded: loads it when it is a web link.
    void allowLoading();
    bool isLoadingAllowed() const { return m_loadAllowed; }
    void setPanelVisible(bool visible);
    bool isPanelVisible() const;

    void play();
    void pause();
    void stop();
    void seek(qint64 ms);
    void updateTime(qint64 time);
    void mediaStateChanged(MoviePlayer::State state);
    void setDownloadedFile(QFile* file);
    void setDownloadProgress(qreal percent);
    void downloadAborted();

    MoviePlayer* player() const { return m_player.get(); }
    WbYoutubeDownloader* downloader() const { return m_downloader.get(); }
    QAction* playAction() const { return m_play; }
    QAction* pauseAction() const { return m_pause; }
    QAction* stopAction() const { return m_stop; }
    QPushButton* loadButton() const { return m_loadButton; }
    QToolBar* playerToolbar() const { return m_toolbar; }
    QString timeText() const { return m_timeText; }
    int progress() const;

    // --- Item ---
    QGraphicsItem* graphicsItem() override { return this; }
    Item* clone() const override;
    int itemType() const override { return MovieItem; }
    QString typeName() const override { return QStringLiteral("Movie"); }
    qreal zValue() const override { return QGraphicsProxyWidget::zValue(); }
    QPointF pos() const override { return QGraphicsProxyWidget::pos(); }
    void setPos(const QPointF& pos) override { QGraphicsProxyWidget::setPos(pos); }
    void addToScene(QObject* scene) override;
    void removeFromScene(QGraphicsScene* scene) override;
    QPen pen() const override { return QPen(); }
    void setPen(const QPen&) override {}
    QBrush brush() const override { return QBrush(); }
    void setBrush(const QBrush&) override {}
    qreal opacity() const override { return QGraphicsProxyWidget::opacity(); }
    void setOpacity(qreal opacity) override { QGraphicsProxyWidget::setOpacity(opacity); }
    QRectF rect() const override { return QGraphicsProxyWidget::boundingRect(); }
    void setRect(const QRectF& rect) override;
    QList<QRectF> handleRects() const override { return {}; }
    void mirrorHorizontal() override {}
    void mirrorVertical() override {}
    QVariantMap toMap() const override;
    void fromMap(const QVariantMap& map) override;
    void setZValue(qreal z) override { QGraphicsProxyWidget::setZValue(z); }
    void setRotation(qreal degrees) override;
    qreal rotation() const override { return QGraphicsProxyWidget::rotation(); }
    QRectF selectionRect() const override { return QGraphicsProxyWidget::boundingRect(); }
    QVariant savedPos() const override { return m_savedPos; }
    void setSavedPos(const QVariant& value) override { m_savedPos = value; }
    void setItemStyle(int) override {}
    int itemStyle() const override { return -1; }
    QPolygonF outlinePolygon() const override { return QPolygonF(rect()); }
    QList<QRectF> vertexPoints() const override { return {}; }

    int type() const override { return MovieItem; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void buildPanel();
    void load();
    void sendVideoCommand(const QString& command, qint64 time);
    bool isServiceLink() const;

    QString m_url;
    std::unique_ptr<MoviePlayer> m_player;
    std::unique_ptr<WbYoutubeDownloader> m_downloader;
    ItemSlide* m_slide = nullptr;
    QWidget* m_panel = nullptr;
    QToolBar* m_toolbar = nullptr;
    QProgressBar* m_progress = nullptr;
    QLCDNumber* m_time = nullptr;
    QPushButton* m_loadButton = nullptr;
    QAction* m_play = nullptr;
    QAction* m_pause = nullptr;
    QAction* m_stop = nullptr;
    QString m_timeText = QStringLiteral("00:00");
    QVariant m_savedPos;
    int m_timerId = -1;
    QVector<qreal> m_dashPattern{4, 4};
    int m_dashPhase = 0;
    int m_dashOffset = 0;
    qint64 m_lastTick = 0;
    bool m_closing = false;
    bool m_loadAllowed = false;
    std::unique_ptr<MovieBridgeObject> m_bridge;
    QFile* m_downloadedFile = nullptr;
    QString m_downloadedPath;
    bool m_dragging = false;
    QPointF m_pressOffset;
};

} // namespace KX
