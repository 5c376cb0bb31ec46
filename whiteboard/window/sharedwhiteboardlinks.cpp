// Link texts: the link dialog the URL text tool and a link's Edit ask with, the bar shown over a
// link (open it for everyone, for this user alone, or edit it), and the test's unknown command.
#include "whiteboard/window/sharedwhiteboard.h"

#include "dialogs/whiteboard/dialogurltext.h"
#include "dialogs/whiteboard/urlminitoolbar.h"
#include "whiteboard/document/abstractcommand.h"
#include "whiteboard/document/document.h"
#include "whiteboard/document/textcommands.h"
#include "whiteboard/items/text.h"

#include <QCursor>
#include <QTextCursor>
#include <QTextEdit>

namespace KX {

namespace {

// The bar stands this far above the point where the link was pressed.
constexpr int kToolbarLift = 35;
constexpr int kLinkPointSize = 14;
constexpr int kUnknownCommandItemId = 77;

// A link text's html: the display text underlined in blue in the look the link has had so far (the
// text defaults it was made with); a link with no text yet gets Courier New.
QString linkHtml(Text* item, const QString& displayText)
{
    QTextCursor first(item->document());
    first.movePosition(QTextCursor::NextCharacter);
    QTextCharFormat format = first.charFormat();
    if (format.fontFamily().isEmpty())
        format.setFont(QFont(QStringLiteral("Courier New"), kLinkPointSize));
    QTextEdit scratch(displayText);
    QTextCursor cursor(scratch.document());
    cursor.select(QTextCursor::Document);
    format.setFontUnderline(true);
    format.setForeground(Qt::blue);
    format.clearProperty(QTextFormat::AnchorHref);
    cursor.mergeCharFormat(format);
    return scratch.toHtml();
}

} // namespace

std::function<bool(QWidget*, QString*, QString*)>& SharedWhiteBoard::linkDialogRunner()
{
    static std::function<bool(QWidget*, QString*, QString*)> runner = [](QWidget* parent, QString* text, QString* url) {
        DialogUrlText dialog(parent);
        // Only a link that exists has an address already.
        dialog.setEditing(!url->isEmpty());
        dialog.setFields(*text, *url);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *text = dialog.displayText();
        *url = dialog.url();
        return true;
    };
    return runner;
}

bool SharedWhiteBoard::runHyperlinkDialog(QString* displayText, QString* url)
{
    QString text;
    QString link;
    if (!linkDialogRunner()(m_hostWidget, &text, &link))
        return false;
    *displayText = text;
    *url = link;
    return true;
}

UrlMiniToolbar* SharedWhiteBoard::urlToolbar() const
{
    return m_urlToolbar.data();
}

void SharedWhiteBoard::showUrlToolbar(Text* item, bool launchForEveryone, bool edit)
{
    if (!item)
        return;
    if (!m_urlToolbar) {
        m_urlToolbar = new UrlMiniToolbar(m_hostWidget);
        connect(m_urlToolbar.data(), &UrlMiniToolbar::SignalButtonPressed, this, [this](UrlMiniToolbar::EButtonEnum button) {
            Text* served = m_urlToolbar ? m_urlToolbar->textItem() : nullptr;
            auto* slide = served ? qobject_cast<Document*>(served->scene()) : nullptr;
            if (slide)
                slide->SlotUrlMiniToolbarButtonPressed(int(button));
            else
                hideUrlToolbar();
        });
    }
    m_urlToolbar->setTextItem(item);
    m_urlToolbar->setLaunchForEveryoneEnabled(launchForEveryone);
    m_urlToolbar->setEditEnabled(edit);
    m_urlToolbar->move(QCursor::pos() - item->pressItemPos() - QPoint(0, kToolbarLift));
    m_urlToolbar->show();
    m_urlToolbar->raise();
}

void SharedWhiteBoard::hideUrlToolbar()
{
    if (!m_urlToolbar)
        return;
    m_urlToolbar->hide();
    m_urlToolbar->setTextItem(nullptr);
}

// A changed text or address becomes one text command: undone like any edit, text and address
// together, here and at every viewer.
void SharedWhiteBoard::editUrlLink(Text* item)
{
    auto* slide = item ? qobject_cast<GraphicsScene*>(item->scene()) : nullptr;
    if (!slide)
        return;
    QString text = item->toPlainText();
    QString url = item->urlLink();
    if (!linkDialogRunner()(m_hostWidget, &text, &url))
        return;
    if (text == item->toPlainText() && url == item->urlLink())
        return;
    new SetShapeTextCommand(slide, item, item->toHtml(), linkHtml(item, text), item->urlLink(), url, true);
}

// The Connect menu's test: a command of no known id, sent so peers show how they take one.
void SharedWhiteBoard::slotAddUnkownCommand()
{
    GraphicsScene* slide = currentScene();
    if (!slide)
        return;
    const QVariantMap map{{QStringLiteral("testKey1"), QStringLiteral("testKey1")},
                          {QStringLiteral("testKey2"), 2},
                          {QStringLiteral("testKey3"), 3}};
    new UnknownCommand(slide, kUnknownCommandItemId, true, -1, map);
}

} // namespace KX
