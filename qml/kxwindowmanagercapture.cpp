// Presentation captures: the whiteboard tab's area saved as numbered PNG files per meeting.
#include "qml/kxwindowmanager.h"

#include "core/services/dialoghelpers.h"
#include "qml/kxqmlhost.h"
#include "qml/safefilename.h"
#include "session/panoptixclient.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStandardPaths>

#include <cmath>

namespace KX {

namespace {
constexpr const char* kCaptureSubfolder = "/pz5";
constexpr const char* kNoMeetingFolder = "Captures";
constexpr const char* kCaptureName = "capture";

// The area as the user sees it: the scene, and the widgets the proxies lay over it (the shared
// screen, the whiteboard, the lists), which the scene's own frame does not hold.
QImage grabArea(QQuickWidget* view, const QRect& area)
{
    const QImage scene = view->grabFramebuffer();
    const qreal ratio = scene.devicePixelRatio();
    QImage image = scene.copy(QRect(area.topLeft() * ratio, area.size() * ratio))
                       .scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (QObject* child : view->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || !widget->isVisible() || widget->isWindow() || !widget->geometry().intersects(area))
            continue;
        painter.drawPixmap(widget->pos() - area.topLeft(), widget->grab());
    }
    return image;
}
} // namespace

QString KxWindowManager::captureFolder() const
{
    if (!m_captureFolder.isEmpty())
        return m_captureFolder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1String(kCaptureSubfolder);
}

// The meeting folder's name comes from the meeting's title, which others choose: it is reduced to a
// safe name, and the folder must lie inside the capture folder once links are resolved.
void KxWindowManager::captureAndSavePresentation()
{
    m_lastCaptureFile.clear();
    QQuickItem* tab = mainViewItem("whiteBoardTab");
    QQuickWidget* view = m_host ? m_host->MainView() : nullptr;
    if (!tab || !view)
        return;
    const QPointF origin = tab->mapToScene(QPointF(0, 0));
    const QRect area(int(std::lround(origin.x())), int(std::lround(origin.y())), int(std::lround(tab->width())),
                     int(std::lround(tab->height())));
    if (area.isEmpty())
        return;
    const QImage image = grabArea(view, area);
    if (image.isNull())
        return;

    const QString base = captureFolder();
    PanoptixClient* client = PanoptixClient::Instance();
    const QString code = client ? client->ActiveSession().accessCode : QString();
    QString folderName = code.isEmpty()
        ? QString()
        : StripFileNameChars(QStringLiteral("%1 (%2)").arg(client->ActiveSession().title, code));
    if (folderName.isEmpty())
        folderName = QLatin1String(kNoMeetingFolder);
    // Only the name others chose is cleaned: the user's own documents folder stays as it is.
    const QString folder = base + QLatin1Char('/') + StripPathChars(folderName);
    QWidget* parent = m_host->ActiveWindow();
    const auto fail = [parent](const QString& path) {
        QMessageBox* box = showMessageBoxWithLogo(
            tr("Presentation Capture Failed"), tr("A Screen Capture of the presentation could not be saved to %1").arg(path),
            parent, true, QMessageBox::Warning, QMessageBox::Ok, false);
        box->exec();
        dialogParentRemove(box);
        delete box;
    };
    QDir().mkpath(folder);
    const QString realBase = QFileInfo(base).canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (realBase.isEmpty() || !realFolder.startsWith(realBase + QLatin1Char('/'))) {
        fail(folder);
        return;
    }
    QString name = QLatin1String(kCaptureName);
    for (int n = 1; QFileInfo::exists(realFolder + QLatin1Char('/') + name + QLatin1String(".png")); ++n)
        name = QLatin1String(kCaptureName) + QString::number(n);
    const QString path = realFolder + QLatin1Char('/') + StripFileNameChars(name) + QLatin1String(".png");
    if (!image.save(path, "png")) {
        fail(path);
        return;
    }
    m_lastCaptureFile = path;
    ::showInfoDialog(tr("Presentation Capture Success"),
                   tr("A Screen Capture of the presentation area has been saved to %1").arg(path), parent);
}

} // namespace KX
