// The chat's lines: names, colours and messages as HTML.
#include "panels/chatdockwidget.h"

#include "panels/chatformatter.h"
#include "panels/cparticipant.h"

#include "core/services/logwindow.h"

using namespace KX;

namespace {

constexpr int kLinkLogLevel = 0;
const QString kDefaultColour = QStringLiteral("000000");

} // namespace

QString ChatDockWidget::FormatMessageText(const QString& text) const
{
    QStringList links;
    const QString html = ChatFormatter::FormatMessageText(text, m_emoticonsEnabled, &links);
    // Numbering starts at 1 in each call. The link goes in with the last arg(), so a "%1" inside
    // it isn't read as a marker.
    for (int i = 0; i < links.size(); ++i)
        LogWindow::Log(QStringLiteral("Chat URL %1: %2").arg(i + 1).arg(ChatFormatter::LinkForLog(links.at(i))),
                       kLinkLogLevel);
    return html;
}

HRESULT ChatDockWidget::FormatChatLine(QString& line, const CParticipant* p, ChatLineKind kind, const QString& message,
                                       bool isMarkup) const
{
    // Set first, so the caller has a line even without a participant. S_FALSE passes SUCCEEDED(),
    // so telling the cases apart needs a comparison with S_OK.
    line = tr("Chat from unknown removed");
    if (!p)
        return S_FALSE;
    // Names take the same path as messages, so a link in a name becomes an anchor and is logged
    // too.
    const QString name = FormatMessageText(p->displayName);
    // Line() writes the colour unescaped, so anything but six digits, such as "#FF0000" with its 7
    // characters, falls back to the default.
    const QString colour = ChatFormatter::IsColour(p->chatColor) ? p->chatColor : kDefaultColour;
    QString label = name;
    bool italic = false;
    QString lineColour = colour;
    switch (kind) {
    case Private:
        italic = true;
        lineColour = QLatin1String(kPrivateColour);
        break;
    case PrivateTo:
        italic = true;
        lineColour = QLatin1String(kPrivateColour);
        label = tr("Privately to %1").arg(name);
        break;
    case Publicly:
        label = tr("%1 (publicly)").arg(name);
        break;
    case Plain:
        break;
    }
    // Markup goes in as it is, so the caller must pass HTML that is ready to show.
    const QString text = isMarkup ? message : FormatMessageText(message);
    line = ChatFormatter::NormalizeLineBreaks(ChatFormatter::Line(lineColour, italic, label, text));
    return S_OK;
}
