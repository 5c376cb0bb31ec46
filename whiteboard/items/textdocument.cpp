#include "whiteboard/items/textdocument.h"

#include "core/services/logwindow.h"

#include <QImage>

namespace KX {

namespace {
constexpr int kLoggedUrlChars = 200;
} // namespace

TextDocument::TextDocument(QObject* parent) : QTextDocument(parent) {}

QVariant TextDocument::loadResource(int type, const QUrl& name)
{
    // An empty image rather than none: for a missing image Qt's layout loads the file named by
    // the html on its own. Registering the stand-in keeps it from asking again on every repaint.
    QVariant nothing;
    if (type == ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        nothing = blank;
    } else {
        nothing = QString();
    }
    addResource(type, name, nothing);
    if (!m_logged) { // one line per text, however many names its html holds
        m_logged = true;
        LogWindow::Log(QStringLiteral("WB: text resource not loaded: %1").arg(name.toString().left(kLoggedUrlChars)), 3);
    }
    return nothing;
}

} // namespace KX
