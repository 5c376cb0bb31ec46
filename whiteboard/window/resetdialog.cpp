/*
 * Builds the reset form and, on OK, runs the resets that are ticked. setupUi creates the widgets
 * without text, has retranslateUi fill in the wording and wires the buttons to the dialog. The
 * widgets hang in the dialog's Qt object tree, while Ui_ResetDialog only holds pointers to them.
 * Nothing is passed to the whiteboard window before accept reads the boxes, so reject has nothing
 * to take back.
 */
#include "whiteboard/window/resetdialog.h"

#include "core/desktop/pictures.h"

#include "whiteboard/window/sharedwhiteboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QVBoxLayout>

namespace KX {

namespace {
// Only a starting size: the layout's size constraint raises the minimum when the texts need more
// room.
constexpr QSize kDialogSize{348, 202};
constexpr int kMargin = 2;
constexpr int kBoxMargin = 10;
constexpr int kBoxSpacing = 3;
constexpr int kCheckBoxPointSize = 12;

// The boxes are laid out rather than placed: each label shows whole in any language and at any
// scale, and the dialog grows to hold them.
QCheckBox* checkBox(QWidget* parent, QBoxLayout* column, const char* name)
{
    // The box starts without text; retranslateUi sets it. Its parent is the group or frame whose
    // column it joins.
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    QFont font = box->font();
    font.setPointSize(kCheckBoxPointSize);
    box->setFont(font);
    column->addWidget(box);
    return box;
}

// A layout built with a parent installs itself on that widget, and a widget takes only one, so
// call this once per widget. The bottom margin is half the others: 10 / 2 = 5.
QVBoxLayout* column(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin / 2);
    layout->setSpacing(kBoxSpacing);
    return layout;
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds nothing
// and returns the English text.
QString translate(const char* text)
{
    return QApplication::translate("ResetDialog", text);
}
} // namespace

void Ui_ResetDialog::setupUi(QDialog* dialog)
{
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ResetDialog"));
    dialog->resize(kDialogSize);
    dialog->setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    dialog->setModal(true);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Keeps the dialog from being made smaller than its contents.
    verticalLayout->setSizeConstraint(QLayout::SetMinimumSize);

    outerBox = new QGroupBox(dialog);
    outerBox->setObjectName(QStringLiteral("outerBox"));
    QVBoxLayout* outer = column(outerBox);
    groupBoxToolbarSettings = new QGroupBox(outerBox);
    groupBoxToolbarSettings->setObjectName(QStringLiteral("groupBoxToolbarSettings"));
    QVBoxLayout* settings = column(groupBoxToolbarSettings);
    checkBoxResetColor = checkBox(groupBoxToolbarSettings, settings, "checkBoxResetColor");
    checkBoxResetHighlighter = checkBox(groupBoxToolbarSettings, settings, "checkBoxResetHighlighter");
    checkBoxResetTools = checkBox(groupBoxToolbarSettings, settings, "checkBoxResetTools");
    // A disabled box cannot be ticked by the user, yet accept still reads its state.
    for (QCheckBox* box : {checkBoxResetColor, checkBoxResetHighlighter, checkBoxResetTools})
        box->setEnabled(false);
    outer->addWidget(groupBoxToolbarSettings);

    groupBoxToolbarLocations = new QGroupBox(outerBox);
    groupBoxToolbarLocations->setObjectName(QStringLiteral("groupBoxToolbarLocations"));
    checkBoxResetAllLocations = checkBox(groupBoxToolbarLocations, column(groupBoxToolbarLocations), "checkBoxResetAllLocations");
    outer->addWidget(groupBoxToolbarLocations);

    // A frame without an outline gives this choice the same margins as the two groups while
    // keeping it outside both.
    frameResetAll = new QFrame(outerBox);
    frameResetAll->setObjectName(QStringLiteral("frameResetAll"));
    frameResetAll->setFrameShape(QFrame::NoFrame);
    frameResetAll->setFrameShadow(QFrame::Raised);
    frameResetAll->setLineWidth(0);
    checkBoxResetAll = checkBox(frameResetAll, column(frameResetAll), "checkBoxResetAll");
    outer->addWidget(frameResetAll);
    verticalLayout->addWidget(outerBox);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    // Has to follow the creation of the widgets, as it uses their pointers unchecked.
    retranslateUi(dialog);
    // accept and reject are virtual, so connecting the QDialog members still reaches the overrides
    // of ResetDialog.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

// Touches texts only, so it can run again after a language change without disturbing the ticks.
void Ui_ResetDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(translate(QT_TRANSLATE_NOOP("ResetDialog", "Reset")));
    outerBox->setTitle(QString());
    groupBoxToolbarSettings->setTitle(translate(QT_TRANSLATE_NOOP("ResetDialog", "Toolbar Settings")));
    checkBoxResetColor->setText(translate(QT_TRANSLATE_NOOP("ResetDialog", "Reset Color Toolbar to Default Colors")));
    checkBoxResetHighlighter->setText(
        translate(QT_TRANSLATE_NOOP("ResetDialog", "Reset Highlighter Toolbar to Default Colors")));
    checkBoxResetTools->setText(
        translate(QT_TRANSLATE_NOOP("ResetDialog", "Reset Tools Toolbar to Default Tools Settings")));
    groupBoxToolbarLocations->setTitle(translate(QT_TRANSLATE_NOOP("ResetDialog", "Toolbar Locations")));
    checkBoxResetAllLocations->setText(translate(QT_TRANSLATE_NOOP("ResetDialog", "Reset All to Default Locations")));
    checkBoxResetAll->setText(
        translate(QT_TRANSLATE_NOOP("ResetDialog", "Reset All to Default Colors, Settings and Locations")));
}

// The form is owned here; the window is borrowed and may be null, in which case OK just closes the
// dialog.
ResetDialog::ResetDialog(QWidget* parent, SharedWhiteBoard* window)
    : QDialog(parent), m_ui(new Ui_ResetDialog), m_window(window)
{
    m_ui->setupUi(this);
}

ResetDialog::~ResetDialog()
{
    // Frees only the struct of pointers. The widgets are children of the dialog and go with its
    // base class.
    delete m_ui;
}

void ResetDialog::accept()
{
    if (m_window) {
        // The boxes are tested independently: with this one and the locations box both ticked,
        // resetToolbarLocations runs twice.
        if (m_ui->checkBoxResetAll->isChecked()) {
            m_window->resetColorToolBar();
            m_window->resetToolbarLocations();
            m_window->resetToolbars();
        }
        if (m_ui->checkBoxResetColor->isChecked())
            m_window->resetColorToolBar();
        if (m_ui->checkBoxResetTools->isChecked())
            m_window->resetToolbars();
        if (m_ui->checkBoxResetAllLocations->isChecked())
            m_window->resetToolbarLocations();
    }
    // Closes the dialog with the Accepted result, after the resets have run.
    QDialog::accept();
}

void ResetDialog::reject()
{
    QDialog::reject();
}

} // namespace KX
