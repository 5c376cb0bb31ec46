// Link texts: the link dialog the URL text tool and a link's Edit ask with, the bar shown over a
// link (open it for everyone, for this user alone, or edit it), and the test's unknown command.
#include "whiteboard/window/sharedwhiteboard.h"

#include "dialogs/dialogurltext.h"
#include "dialogs/urlminitoolbar.h"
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

// A link text's html: the display text underlined in blue, as every link text looks.
QString linkHtml(const QString& displayText)
{
    QTextEdit scratch(displayText);
    QTextCursor cursor(scratch.document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFont(QFont(QStringLiteral("Courier New"), kLinkPointSize));
    format.setFontUnderline(true);
    format.setForeground(Qt::blue);
    cursor.mergeCharFormat(format);
    return scratch.toHtml();
}

} // namespace

std::function<bool(QWidget*, QString*, QString*)>& SharedWhiteBoard::linkDialogRunner()
{
    static std::function<bool(QWidget*, QString*, QString*)> runner = [](QWidget* parent, QString* text, QString* url) {
        DialogUrlText dialog(parent);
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

void SharedWhiteBoard::showUrlToolbar(Text* item, bool editEnabled)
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
    // Opening a link for everyone is the presenter's.
    m_urlToolbar->setEditEnabled(editEnabled);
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

// A changed text or address becomes a text command, undone like any edit and sent to the session.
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
    const QString oldHtml = item->toHtml();
    item->setUrlLink(url);
    new SetShapeTextCommand(slide, item, oldHtml, linkHtml(text), true);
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
