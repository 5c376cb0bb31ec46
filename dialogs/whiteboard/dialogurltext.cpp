/*
 * Collects a link's text and address, and judges the address on each change. slotUrlTextChanged
 * asks looksLikeUrl and sets the text colour and the warning from its answer, while Accept stays
 * available either way. Both looksLikeUrl and url() read the input through QUrl::fromUserInput, so
 * the address handed out is the one that was judged.
 */
#include "dialogs/whiteboard/dialogurltext.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

namespace {

constexpr int kUrlTextWidth = 500;
constexpr int kUrlTextHeight = 50;
constexpr int kUrlTextMargin = 6;
constexpr int kUrlTextBottomMargin = 2;
constexpr int kButtonsLeftMargin = 3;
// Lower case is enough here, since QUrl turns a scheme into lower case when it parses.
const QStringList kLinkSchemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                  QStringLiteral("mailto")};

} // namespace

DialogUrlText::DialogUrlText(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_textLabel(tr("Text to display: "))
    , m_urlLabel(tr("URL: "))
    , m_warningLabel(tr("Warning: The URL is not in the suggested format."))
    , m_acceptButton(new QPushButton(tr("Accept")))
    , m_cancelButton(new QPushButton(tr("Cancel")))
    , m_buttonFrame(new QFrame)
{
    setWindowTitle(tr("Adding URL"));
    m_textEdit.setObjectName(QStringLiteral("textEdit"));
    m_urlEdit.setObjectName(QStringLiteral("urlEdit"));
    m_warningLabel.setObjectName(QStringLiteral("warningLabel"));
    m_warningIcon.setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kWarningIconSize, kWarningIconSize));
    // A fresh dialog starts without the warning although its address is still empty; the first
    // change or setFields call brings the real verdict.
    m_warningLabel.hide();
    m_warningIcon.hide();
    m_textEdit.setMinimumWidth(kEditMinWidth);
    m_urlEdit.setMinimumWidth(kEditMinWidth);

    auto* buttons = new QHBoxLayout(m_buttonFrame);
    buttons->setContentsMargins(kButtonsLeftMargin, 0, 0, 0);
    buttons->addWidget(m_acceptButton);
    buttons->addWidget(m_cancelButton);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kUrlTextMargin, kUrlTextMargin, kUrlTextMargin, kUrlTextBottomMargin);
    grid->addWidget(&m_textLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(&m_textEdit, 0, 1, Qt::AlignLeft);
    grid->addWidget(&m_urlLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(&m_urlEdit, 1, 1, Qt::AlignLeft);
    grid->addWidget(&m_warningIcon, 2, 0, Qt::AlignRight);
    grid->addWidget(&m_warningLabel, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_buttonFrame, 3, 1, Qt::AlignRight);
    resize(kUrlTextWidth, kUrlTextHeight);

    connect(m_acceptButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_urlEdit, &QLineEdit::textChanged, this, &DialogUrlText::slotUrlTextChanged);
}

// The buttons must go before the frame. Its layout made it their parent, so deleting the frame
// first would delete them too, and the two deletes here would then hit freed memory.
DialogUrlText::~DialogUrlText()
{
    // The by-value members leave the dialog as they are destroyed; these are ours to delete.
    delete m_acceptButton;
    delete m_cancelButton;
    delete m_buttonFrame;
}

void DialogUrlText::setEditing(bool editing)
{
    setWindowTitle(editing ? tr("Editing URL") : tr("Adding URL"));
}

void DialogUrlText::setFields(const QString& text, const QString& url)
{
    m_textEdit.setText(text);
    m_urlEdit.setText(url);
    // QLineEdit emits textChanged only when the text differs, so setting the same address again
    // would not refresh the warning. This call makes sure of it.
    slotUrlTextChanged(url);
}

bool DialogUrlText::looksLikeUrl(const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid() || !kLinkSchemes.contains(url.scheme()))
        return false;
    if (url.scheme() == QLatin1String("mailto"))
        return url.path().contains(QLatin1Char('@'));
    return !url.host().isEmpty();
}

QString DialogUrlText::url() const
{
    const QString text = m_urlEdit.text();
    if (text.trimmed().isEmpty())
        return QString();
    // The one reading of the address the warning was decided on.
    const QUrl url = QUrl::fromUserInput(text);
    return url.isValid() ? url.toString() : QStringLiteral("http://") + text.trimmed();
}

void DialogUrlText::slotUrlTextChanged(const QString& text)
{
    const bool passes = looksLikeUrl(text);
    QPalette palette = m_urlEdit.palette();
    const QColor colour = passes ? QColor(Qt::black) : QColor(Qt::red);
    // All three groups are set so that the colour stays the same when the window loses focus or
    // the field is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, colour);
    m_urlEdit.setPalette(palette);
    m_warningLabel.setVisible(!passes);
    m_warningIcon.setVisible(!passes);
}

void DialogUrlText::showEvent(QShowEvent* event)
{
    m_textEdit.setFocus();
    QDialog::showEvent(event);
}
