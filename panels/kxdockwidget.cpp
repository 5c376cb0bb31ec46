#include "panels/kxdockwidget.h"

#include "core/services/settingsstore.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KxDockWidget::KxDockWidget(QWidget* parent, const QString& name)
    : QDockWidget(parent)
    , m_name(name)
{
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating)
            StoreGeometry();
    });
}

void KxDockWidget::StoreGeometry()
{
    if (isFloating() && isVisible())
        settingsSetValue(GeometryKey(), saveGeometry());
}

void KxDockWidget::moveEvent(QMoveEvent* event)
{
    QDockWidget::moveEvent(event);
    StoreGeometry();
}

void KxDockWidget::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    StoreGeometry();
}

void KxDockWidget::InstallHelpPanel(QWidget* content)
{
    auto* layout = new QVBoxLayout(content);
    m_helpLabel = new QLabel(content);
    m_helpLabel->setWordWrap(true);
    m_helpLabel->hide();
    m_helpButton = new QPushButton(content);
    m_helpButton->hide();
    layout->addWidget(m_helpLabel);
    layout->addWidget(m_helpButton);
    layout->addStretch();
    connect(m_helpButton, &QPushButton::clicked, this, [this] { emit SignalHelpPanel(m_helpKind); });
}

void KxDockWidget::ShowHelpPanel(EHelpPanel kind, const QString& prompt, const QString& buttonText)
{
    if (!m_helpLabel)
        return;
    m_helpKind = kind;
    if (kind == HelpPanelNone) {
        m_helpLabel->hide();
        m_helpButton->hide();
        return;
    }
    static const char* const prompts[] = {"", QT_TR_NOOP("Please Complete Account Setup."),
                                          QT_TR_NOOP("Please Create a Session."),
                                          QT_TR_NOOP("Click here to Upgrade to a Premium Account.")};
    static const char* const buttons[] = {"", QT_TR_NOOP("Setup My Account"), QT_TR_NOOP("Add New Meeting"),
                                          QT_TR_NOOP("Upgrade to Premium")};
    const int i = kind >= HelpPanelAccountSetup && kind <= HelpPanelUpgrade ? int(kind) : 1;
    m_helpLabel->setText(prompt.isEmpty() ? tr(prompts[i]) : prompt);
    m_helpButton->setText(buttonText.isEmpty() ? tr(buttons[i]) : buttonText);
    m_helpLabel->show();
    m_helpButton->show();
}
