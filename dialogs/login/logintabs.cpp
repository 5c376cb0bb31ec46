#include "dialogs/login/login.h"

#include "dialogs/dialoglinks.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kBackgroundWidth = 173;
constexpr int kSmallTabPoint = 9;
constexpr int kTabPoint = 10;
// The desktop's sans font runs wider than the tabs were drawn for: their texts get a point less
// and a narrower indent, so "Play a Recording" still fits beside its icon.
constexpr int kFontAllowance = 1;
constexpr int kTextIndent = 8;

// A tab's face: a framed gradient from `top` to `bottom`, lighter or tinted, so the checked tab
// stands out.
QString tabLook(const char* top, const char* bottom)
{
    return QStringLiteral("border: 1px solid #9a9a9a; border-radius: 4px; "
                          "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);")
        .arg(QLatin1String(top), QLatin1String(bottom));
}

// The shorter texts of a large display scale belong to the form's context, as its own do.
struct LoginTabTexts
{
    Q_DECLARE_TR_FUNCTIONS(Login)
};

} // namespace

namespace KX {

void Login::setFourthTabVisible(bool on)
{
    m_ui->configureTabButton->setVisible(on);
    styleTabButtons(on ? kTabHeightFour : kTabHeightThree);
    resize(width(), kMinHeight);
}

void Login::styleTabButtons(int height)
{
    const QString plain = tabLook("#fdfdfd", "#d6d6d6");
    const QString marked = tabLook("#c9dcf5", "#8fb3e3");
    const int point = (DialogServices::dpiScale() > kLargeScale ? kSmallTabPoint : kTabPoint) - kFontAllowance;
    QString style;
    for (const char* state : {"", ":default"})
        style += QStringLiteral("QPushButton#THISBUTTON%1 { %2 }").arg(QLatin1String(state), plain);
    for (const char* state : {":pressed", ":flat", ":checked"})
        style += QStringLiteral("QPushButton#THISBUTTON%1 { %2 }").arg(QLatin1String(state), marked);
    style += QStringLiteral("QPushButton#THISBUTTON { background-size: %1px HEIGHTpx; background-color: transparent; "
                            "text-align: left; padding-left: %2px; font-size: %3pt; }")
                 .arg(kBackgroundWidth)
                 .arg(kTextIndent)
                 .arg(point);
    style.replace(QLatin1String("HEIGHT"), QString::number(height));
    const int left = m_ui->loginTabButton->x();
    int top = m_ui->loginTabButton->y();
    for (QPushButton* tab : {m_ui->loginTabButton, m_ui->joinTabButton, m_ui->testTabButton, m_ui->configureTabButton}) {
        QString own = style;
        tab->setStyleSheet(own.replace(QLatin1String("THISBUTTON"), tab->objectName()));
        tab->setGeometry(left, top, kTabWidth, height);
        top += height;
    }
}

void Login::retranslateUi()
{
    m_ui->retranslateUi(this);
    if (DialogServices::dpiScale() <= kLargeScale) {
        m_ui->joinTabButton->setText(QCoreApplication::translate("Login", "Join a Meeting or\n Play a Recording"));
        return;
    }
    m_ui->autoText->setText(LoginTabTexts::tr(
        "<p align=\"center\" style=\"font-size:8pt\">New users, or to switch users, please close this window by "
        "clicking the &quot;Exit&quot; button below, and in Tutorama click<br/><b>&quot;PZ5 As Me&quot;</b></p>"));
    m_ui->label_4->setText(LoginTabTexts::tr("<b>Auto-Login (Tutorama Users)</b>"));
    QFont font = m_ui->label_4->font();
    font.setPointSize(kSmallTabPoint);
    m_ui->label_4->setFont(font);
    m_ui->label_4->setStyleSheet(QStringLiteral("QPushButton {font-size: 9pt; font-weight: bold;}"));
    const QList<QPair<QPushButton*, const char*>> tabs{{m_ui->configureTabButton, QT_TRANSLATE_NOOP("Login", "Auto-Login")},
                                                       {m_ui->loginTabButton, QT_TRANSLATE_NOOP("Login", "Login")},
                                                       {m_ui->joinTabButton, QT_TRANSLATE_NOOP("Login", "Join Meeting")},
                                                       {m_ui->testTabButton, QT_TRANSLATE_NOOP("Login", "Test Setup")}};
    for (const auto& t : tabs) {
        t.first->setText(LoginTabTexts::tr(t.second));
        QFont tabFont = t.first->font();
        tabFont.setPointSize(kSmallTabPoint);
        t.first->setFont(tabFont);
    }
    m_ui->label_2->setText(LoginTabTexts::tr("Login Info"));
}

} // namespace KX
