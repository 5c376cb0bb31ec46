/*
 * Edits the default font and tab spacing for text and keeps them in the settings store. Showing
 * the dialog runs load(), which fills the widgets from the store. Until OK the widgets alone hold
 * the changes, then accept() reads them back through selectedFont() and tabSpacing() and stores
 * both. Cancel writes nothing.
 */
#include "dialogs/whiteboard/textdefaults.h"

#include "core/desktop/pictures.h"

#include "core/services/settingsstore.h"
#include "dialogs/formwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kFieldMaxWidth = 60;
const QString kDefaultFamily = QStringLiteral("Courier New");

} // namespace

const char* const TextDefaults::kFontKey = "wb_DefaultTextFont";
const char* const TextDefaults::kTabSpacingKey = "wb_DefaultTabSpacing";

TextDefaults::TextDefaults(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    // Removes the "?" help button that some platforms put in a dialog's title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_form.buttonBox, &QDialogButtonBox::accepted, this, &TextDefaults::accept);
    connect(m_form.buttonBox, &QDialogButtonBox::rejected, this, &TextDefaults::reject);
}

void TextDefaults::buildForm()
{
    setObjectName(QStringLiteral("TextDefaults"));
    setWindowTitle(tr("Text Defaults"));
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    Form& f = m_form;
    auto* layout = Named(new QVBoxLayout(this), "verticalLayout");

    auto* fontGroup = Named(new QGroupBox(tr("Font"), this), "groupBox_5");
    auto* fontForm = Named(new QFormLayout(fontGroup), "formLayout_4");
    f.cbFontFamily = Named(new QComboBox(fontGroup), "cbFontFamily");
    f.cbFontFamily->addItems({QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman")});
    f.cbFontSize = Named(new QComboBox(fontGroup), "cbFontSize");
    f.cbFontSize->setMaximumWidth(kFieldMaxWidth);
    for (int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        f.cbFontSize->addItem(QString::number(size));
    fontForm->addRow(Named(new QLabel(tr("Font Family"), fontGroup), "lblFont"), f.cbFontFamily);
    fontForm->addRow(Named(new QLabel(tr("Font Size"), fontGroup), "label"), f.cbFontSize);
    layout->addWidget(fontGroup);

    auto* styleGroup = Named(new QGroupBox(tr("Text Style"), this), "groupBox_3");
    auto* styleForm = Named(new QFormLayout(styleGroup), "formLayout_3");
    styleForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    f.chkBold = Named(new QCheckBox(tr("Bold"), styleGroup), "chkBold");
    f.chkItalic = Named(new QCheckBox(tr("Italic"), styleGroup), "chkItalic");
    f.chkUnderline = Named(new QCheckBox(tr("Underline"), styleGroup), "chkUnderline");
    f.chkStrikethrough = Named(new QCheckBox(tr("Strike-through"), styleGroup), "chkStrikethrough");
    for (QCheckBox* check : {f.chkBold, f.chkItalic, f.chkUnderline, f.chkStrikethrough})
        styleForm->addRow(check);
    layout->addWidget(styleGroup);

    auto* editorGroup = Named(new QGroupBox(tr("Text Editor"), this), "groupBox_4");
    auto* editorForm = Named(new QFormLayout(editorGroup), "formLayout_2");
    f.sbTabSpacing = Named(new QSpinBox(editorGroup), "sbTabSpacing");
    // The range comes before the value, and it also limits what load() sets later: a stored
    // spacing outside it is moved to the nearer end.
    f.sbTabSpacing->setRange(kMinTabSpacing, kMaxTabSpacing);
    f.sbTabSpacing->setValue(kDefaultTabSpacing);
    f.sbTabSpacing->setMaximumWidth(kFieldMaxWidth);
    editorForm->addRow(Named(new QLabel(tr("Tab Spacing"), editorGroup), "label_2"), f.sbTabSpacing);
    layout->addWidget(editorGroup);

    f.buttonBox = Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttonBox");
    layout->addWidget(f.buttonBox);
    // Fixed, yet never smaller than the desktop's fonts need.
    setFixedSize(QSize(kWidth, kHeight).expandedTo(sizeHint()));
}

// Selects `text`, adding it first if it is missing. A stored size of 13 is not among the 18
// offered, so it is appended after 72 and selected at index 18; the next load finds it there and
// adds nothing. Letter case counts, so "arial" becomes an entry beside "Arial". Empty text leaves
// the box without a selection.
void TextDefaults::choose(QComboBox* combo, const QString& text)
{
    int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored value the list does not offer is still the user's: it stays, and OK keeps it.
    if (index < 0 && !text.isEmpty()) {
        combo->addItem(text);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

void TextDefaults::load()
{
    QFont font;
    // fromString returns false for text it cannot parse, and the built-in default font is used
    // instead.
    if (!font.fromString(settingsGetString(QLatin1String(kFontKey), QString(), false)))
        font = QFont(kDefaultFamily, kDefaultPointSize);
    Form& f = m_form;
    choose(f.cbFontFamily, font.family());
    // A font sized in pixels reports a point size of -1. The size box is then left blank, which
    // selectedFont() understands as no size chosen.
    choose(f.cbFontSize, font.pointSize() > 0 ? QString::number(font.pointSize()) : QString());
    // The check boxes know only on and off, so finer styles are simplified: a demi-bold font ticks
    // Bold and is saved as QFont::Bold, and an oblique one is saved as italic.
    f.chkBold->setChecked(font.weight() > QFont::Normal);
    f.chkItalic->setChecked(font.style() != QFont::StyleNormal);
    f.chkUnderline->setChecked(font.underline());
    f.chkStrikethrough->setChecked(font.strikeOut());
    f.sbTabSpacing->setValue(settingsGetInt(QLatin1String(kTabSpacingKey), kDefaultTabSpacing, false));
}

QFont TextDefaults::selectedFont() const
{
    // Starts from the application's default font, which supplies whatever the form has no field
    // for.
    QFont font;
    font.setFamily(m_form.cbFontFamily->currentText());
    const int size = m_form.cbFontSize->currentText().toInt();
    // Blank text converts to 0, and setPointSize needs a value above 0, so the default size stays.
    if (size > 0)
        font.setPointSize(size);
    font.setWeight(m_form.chkBold->isChecked() ? QFont::Bold : QFont::Normal);
    font.setStyle(m_form.chkItalic->isChecked() ? QFont::StyleItalic : QFont::StyleNormal);
    font.setUnderline(m_form.chkUnderline->isChecked());
    font.setStrikeOut(m_form.chkStrikethrough->isChecked());
    return font;
}

int TextDefaults::tabSpacing() const
{
    return m_form.sbTabSpacing->value();
}

// Overrides QDialog's slot so that OK stores the values before the dialog closes. The font is
// saved in QFont's own text form, the one load() parses with fromString.
void TextDefaults::accept()
{
    settingsSetValues({{QLatin1String(kFontKey), selectedFont().toString()},
                       {QLatin1String(kTabSpacingKey), tabSpacing()}});
    QDialog::accept();
}

void TextDefaults::showEvent(QShowEvent* event)
{
    // Loading on show and not in the constructor drops edits left behind by an earlier Cancel and
    // picks up settings changed in the meantime.
    load();
    QDialog::showEvent(event);
}
