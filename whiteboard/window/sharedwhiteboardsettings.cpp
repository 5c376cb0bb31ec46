// The window's own options under "wb_" in the settings store, and the default text font.
#include "whiteboard/window/sharedwhiteboard.h"

#include "dialogs/whiteboard/textdefaults.h"
#include "qml/wbcombobox.h"
#include "whiteboard/panels/workbookbar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSettings>

namespace KX {

namespace {

QSettings store()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrix"), QStringLiteral("Panoptix"));
}

const QString kCanvasSizeKey = QStringLiteral("wb_DefaultCanvasSize");
const QString kWindowStateKey = QStringLiteral("wb_WindowState");
const QString kWindowPosKey = QStringLiteral("wb_WindowPos");
const QString kWindowSizeKey = QStringLiteral("wb_WindowSize");
const QString kTextFontKey = QStringLiteral("wb_DefaultTextFont");
const QString kHighlighterWidthKey = QStringLiteral("wb_HighLighterWidth");

void selectExactEntry(QComboBox* box, const QString& text)
{
    if (box)
        box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

void SharedWhiteBoard::loadSettings()
{
    QSettings settings = store();
    const QSize canvas = settings.value(kCanvasSizeKey).toSize();

    const QByteArray state = settings.value(kWindowStateKey).toByteArray();
    if (!state.isEmpty())
        restoreState(state, 0);

    const QPoint pos = settings.value(kWindowPosKey).toPoint();
    if (pos.x() == 0 && pos.y() == 0)
        move(kMinWindowX, kMinWindowX);
    else if (pos.x() < kMinWindowX)
        move(kMinWindowX, pos.y());

    const QSize size = settings.value(kWindowSizeKey).toSize();
    if (size.width() > kMinStoredWindowSide && size.height() > kMinStoredWindowSide)
        resize(size);

    // A canvas needs both sides: a stored size with either side below 1 is replaced.
    if (canvas.width() < 1 || canvas.height() < 1)
        settings.setValue(kCanvasSizeKey, m_defaultCanvasSize);
    else
        m_defaultCanvasSize = canvas;

    if (settings.contains(kTextFontKey)) {
        QFont font;
        if (!font.fromString(settings.value(kTextFontKey).toString()))
            font = QFont(QStringLiteral("Courier New"), 10);
        m_textFont = font;
    }
    // With nothing stored too: the panel was built on another size than new text gets, and said
    // "8" while the text editor said "10".
    showTextFont(m_textFont);

    m_highlighterPen.setWidth(settings.value(kHighlighterWidthKey, kDefaultHighlighterWidth).toInt());
}

void SharedWhiteBoard::applyTextDefaults(const QFont& font)
{
    m_textFont = font;
    store().setValue(kTextFontKey, font.toString());
    showTextFont(font);
}

// The font panel shows the font without the change reaching the selected texts.
void SharedWhiteBoard::showTextFont(const QFont& font)
{
    const bool wasSyncing = m_textSync;
    m_textSync = true;
    selectExactEntry(m_fontFamilyBox, font.family());
    selectExactEntry(m_fontSizeBox, QString::number(font.pointSize()));
    const std::pair<const char*, bool> checks[] = {{"boldButton", font.weight() > kNormalWeight},
                                                   {"italicButton", font.style() != QFont::StyleNormal},
                                                   {"strikeOutButton", font.strikeOut()},
                                                   {"underlineButton", font.underline()}};
    for (const auto& c : checks)
        if (QAbstractButton* button = fontButton(c.first))
            button->setChecked(c.second);
    m_textSync = wasSyncing;
}

std::function<bool(QWidget*, QFont*)>& SharedWhiteBoard::textDefaultsRunner()
{
    static std::function<bool(QWidget*, QFont*)> runner = [](QWidget* parent, QFont* font) {
        // The dialog stores the font and the tab spacing itself on OK.
        TextDefaults dialog(parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *font = dialog.selectedFont();
        return true;
    };
    return runner;
}

// The chosen font is where new text starts, and the font panel shows it.
void SharedWhiteBoard::slotConfigureTextDefaults()
{
    QFont font;
    if (textDefaultsRunner()(m_hostWidget, &font))
        applyTextDefaults(font);
}

} // namespace KX
