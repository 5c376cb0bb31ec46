// The text item's html handling: the style-sheet wrap, the rendered image, the font-size rewrite,
// the default text settings and the link styling.
#include "whiteboard/items/text.h"

#include "whiteboard/items/boundedimage.h"
#include "whiteboard/items/itemslide.h"

#include "core/services/settingsstore.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace KX {

namespace {
const char kStyleSheetName[] = "css_text_mac.css";
const char kOtherStyleSheetName[] = "css_text_win.css";
constexpr int kDefaultTabSpacing = 8;
constexpr int kUrlFontPoints = 14;
constexpr int kFallbackFontPoints = 10;

QMutex g_styleLock;
QString g_styleSheet = QStringLiteral("body { font-size: 100%; }\np, li { white-space: pre-wrap; }\n");
} // namespace

void Text::setStyleSheetText(const QString& css)
{
    QMutexLocker lock(&g_styleLock);
    g_styleSheet = css;
}

QString Text::styleSheetText()
{
    QMutexLocker lock(&g_styleLock);
    return g_styleSheet;
}

void Text::registerStyleSheet()
{
    document()->addResource(QTextDocument::StyleSheetResource, QUrl(QString::fromLatin1(kStyleSheetName)), styleSheetText());
}

QString Text::htmlWithStyle(const QString& html)
{
    QString result = html;
    const QString head = QStringLiteral("<head>");
    if (!result.contains(QLatin1String("<link")) && result.contains(head)) {
        result.insert(result.indexOf(head) + head.size(),
                      QStringLiteral("<link rel='stylesheet' type='text/css' href='%1'>").arg(QLatin1String(kStyleSheetName)));
    } else {
        result.replace(QLatin1String(kOtherStyleSheetName), QLatin1String(kStyleSheetName));
    }
    const int b = result.indexOf(QLatin1String("<body"));
    if (b >= 0) {
        const int e = result.indexOf(QLatin1Char('>'), b + 4);
        if (e >= 0 && e - (b + 5) > 0)
            result.remove(b + 5, e - (b + 5));
    }
    return result;
}

QString Text::placeholderHtml()
{
    return htmlWithStyle(QStringLiteral("Enter Text"));
}

void Text::updateTextImage()
{
    m_textImage = QPixmap();
    m_textImageBytes.clear();
    QBuffer buffer(&m_textImageBytes);
    buffer.open(QIODevice::WriteOnly);

    const qint64 bytesLeft = pictureBytesLeft();
    const bool wasSelected = isSelected();
    QGraphicsScene* home = scene();
    QGraphicsScene scratch;
    setSelected(false);
    scratch.addItem(this);
    scratch.update();

    const QRectF bounds = boundingRect();
    const int width = qMax(1, qRound(bounds.width())), height = qMax(1, qRound(bounds.height()));
    if (qint64(width) * height > BoundedImage::kMaxPixels
        || BoundedImage::bytesOf(QSize(width, height)) > bytesLeft) {
        // A text sized by a peer (huge width or font), or one the slide has no picture memory
        // left for, is shown live rather than rendered.
        scratch.removeItem(this);
        if (home)
            home->addItem(this);
        setSelected(wasSelected);
        return;
    }
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The item paints the image under its own rotation, mirroring and opacity: rendering them
        // into it as well would apply them twice (a mirrored text shown the right way round, a
        // half-transparent one a quarter).
        const qreal angle = rotation(), shown = QGraphicsItem::opacity();
        const QTransform mirroring = transform();
        QGraphicsItem::setRotation(0);
        setTransform(QTransform());
        QGraphicsItem::setOpacity(1);
        scratch.render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
        QGraphicsItem::setOpacity(shown);
        setTransform(mirroring);
        QGraphicsItem::setRotation(angle);
    }
    scratch.removeItem(this);
    if (home)
        home->addItem(this);
    setSelected(wasSelected);

    pixmap.save(&buffer, "png");
    m_textImage = pixmap;
    update();
}

void Text::setTextImage(const QByteArray& png)
{
    // The bytes come from peers and files: the header is checked before anything is decoded.
    const QPixmap image = BoundedImage::decodeForSlide(png, "PNG", pictureBytesLeft());
    if (!image.isNull()) {
        m_textImage = image;
        // The map then carries what the text shows: after an undo, and in a file saved from here.
        m_textImageBytes = png;
    }
    update();
}

void Text::scaleFontSizes(const QString& html)
{
    const double scale = m_slide ? m_slide->uiScale() : 1.0;
    if (scale > 1) {
        QString copy = html;
        static const QRegularExpression fontSize(QStringLiteral("font[-]size[:](.*)pt"),
                                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::InvertedGreedinessOption);
        int from = 0;
        for (;;) {
            const QRegularExpressionMatch match = fontSize.match(html, from);
            if (!match.hasMatch())
                break;
            const QString captured = match.captured(1);
            const float scaled = captured.toFloat() / float(scale);
            copy.replace(QStringLiteral("font-size:%1pt").arg(captured),
                         QStringLiteral("font-size:%1pt").arg(QString::number(scaled, 'f', 2)));
            from = match.capturedStart(0) + 10;
        }
        setHtml(copy);
        updateTextImage();
        setHtml(html);
        return;
    }
    setHtml(html);
    updateTextImage();
}

void Text::applyDefaultTextSettings(QFont& font)
{
    const int spacing = settingsGetInt(QStringLiteral("wb_DefaultTabSpacing"), kDefaultTabSpacing, false);
    const QString description = settingsGetString(QStringLiteral("wb_DefaultTextFont"), QString(), false);
    if (description.isEmpty() || !font.fromString(description))
        font = QFont(QStringLiteral("Courier New"), kFallbackFontPoints);
    const double stop = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * spacing;
    setFont(font);
    setTabSpacing(stop);
}

void Text::setUrlMode(bool on, QGraphicsScene* scene)
{
    m_isUrlLink = on;
    if (!on)
        return;
    QFont font(QStringLiteral("Courier New"), kUrlFontPoints);
    if (auto* slide = dynamic_cast<ItemSlide*>(scene))
        font = slide->currentTextFont();
    font.setUnderline(true);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(QBrush(Qt::blue, Qt::SolidPattern));
    setHtml(mergedIntoAll(toHtml(), format));
    setToolTip(QString());
}

} // namespace KX
