/*
 * Shows one prompt with one button inside a host widget and reports clicks together with the
 * current kind. Install must come first, since it creates both widgets; ShowPanel then picks their
 * texts and stores the kind that SlotButtonClicked later sends.
 */
#include "panels/kxhelppanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

struct HelpTexts
{
    const char* prompt;
    const char* button;
};

// Indexed by the EHelpPanel value, so the order must follow the enum; entry 0 only holds the place
// of HelpPanelNone.
const HelpTexts kTexts[] = {
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("KxHelpPanel", "Please Complete Account Setup."), QT_TRANSLATE_NOOP("KxHelpPanel", "Setup My Account")},
    {QT_TRANSLATE_NOOP("KxHelpPanel", "Please Create a Session."), QT_TRANSLATE_NOOP("KxHelpPanel", "Add New Meeting")},
    {QT_TRANSLATE_NOOP("KxHelpPanel", "Click here to Upgrade to a Premium Account."),
     QT_TRANSLATE_NOOP("KxHelpPanel", "Upgrade to Premium")},
};

const HelpTexts* TextsOf(EHelpPanel kind)
{
    const int i = int(kind);
    // Kind 2 gives "Please Create a Session."; 0 and anything from 4 up give null.
    return i > 0 && i < int(std::size(kTexts)) ? &kTexts[i] : nullptr;
}

} // namespace

KxHelpPanel::KxHelpPanel(QObject* parent)
    : QObject(parent)
{
    // Lets the kind travel as an argument of queued signals.
    qRegisterMetaType<EHelpPanel>("EHelpPanel");
}

void KxHelpPanel::Install(QWidget* host)
{
    m_host = host;
    if (!host)
        return;
    m_layout = new QVBoxLayout(host);
    m_prompt = new QLabel(QString(), host);
    m_prompt->hide();
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setWordWrap(true);
    m_layout->addWidget(m_prompt);
    m_button = new QPushButton(QString(), host);
    m_button->hide();
    // Queued: the click has finished with the button before a handler may replace the panel.
    connect(m_button, &QPushButton::clicked, this, &KxHelpPanel::SlotButtonClicked, Qt::QueuedConnection);
    m_layout->addWidget(m_button);
    m_layout->addStretch();
    ShowPanel(HelpPanelNone, QString(), QString());
}

void KxHelpPanel::ShowPanel(EHelpPanel kind, const QString& prompt, const QString& buttonText)
{
    // The guarded pointers also turn null once the host and its children are destroyed.
    if (!m_host || !m_prompt || !m_button)
        return;
    m_kind = kind;
    if (kind == HelpPanelNone) {
        m_prompt->hide();
        m_button->hide();
        return;
    }
    const HelpTexts* texts = TextsOf(kind);
    if (!prompt.isEmpty())
        m_prompt->setText(prompt);
    else if (texts)
        m_prompt->setText(tr(texts->prompt));
    // A kind without texts of its own keeps the button's previous label when none is passed.
    if (!buttonText.isEmpty())
        m_button->setText(buttonText);
    else if (texts)
        m_button->setText(tr(texts->button));
    m_prompt->show();
    m_button->show();
}

QLabel* KxHelpPanel::Prompt() const
{
    return m_prompt;
}

QPushButton* KxHelpPanel::Button() const
{
    return m_button;
}

void KxHelpPanel::SlotButtonClicked()
{
    // The click arrives queued, so the panel may have been hidden in the meantime; it is then
    // dropped.
    if (m_kind != HelpPanelNone)
        emit SignalHelpPanel(m_kind);
}
