#include "whiteboard/window/resetdialog.h"

#include "whiteboard/window/sharedwhiteboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QVBoxLayout>

namespace KX {

namespace {
constexpr QSize kDialogSize{348, 202};
constexpr int kMargin = 2;
constexpr int kCheckBoxPointSize = 12;
constexpr int kSettingsBoxHeight = 80;
constexpr int kLocationsBoxHeight = 45;

QCheckBox* checkBox(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    QFont font = box->font();
    font.setPointSize(kCheckBoxPointSize);
    box->setFont(font);
    return box;
}

QString translate(const char* text)
{
    return QApplication::translate("ResetDialog", text);
}
} // namespace

void Ui_ResetDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ResetDialog"));
    dialog->resize(kDialogSize);
    const QString logo = QStringLiteral(":/wb/Resources/kestrix-new-logo.png");
    if (QFile::exists(logo))
        dialog->setWindowIcon(QIcon(logo));
    dialog->setModal(true);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);

    outerBox = new QGroupBox(dialog);
    outerBox->setObjectName(QStringLiteral("outerBox"));
    groupBoxToolbarSettings = new QGroupBox(outerBox);
    groupBoxToolbarSettings->setObjectName(QStringLiteral("groupBoxToolbarSettings"));
    groupBoxToolbarSettings->setGeometry(QRect(6, 3, 324, kSettingsBoxHeight));
    groupBoxToolbarSettings->setFixedHeight(kSettingsBoxHeight);
    checkBoxResetColor = checkBox(groupBoxToolbarSettings, "checkBoxResetColor", QRect(10, 20, 241, 17));
    checkBoxResetHighlighter = checkBox(groupBoxToolbarSettings, "checkBoxResetHighlighter", QRect(10, 40, 271, 17));
    checkBoxResetTools = checkBox(groupBoxToolbarSettings, "checkBoxResetTools", QRect(10, 60, 231, 17));
    for (QCheckBox* box : {checkBoxResetColor, checkBoxResetHighlighter, checkBoxResetTools})
        box->setEnabled(false);

    groupBoxToolbarLocations = new QGroupBox(outerBox);
    groupBoxToolbarLocations->setObjectName(QStringLiteral("groupBoxToolbarLocations"));
    groupBoxToolbarLocations->setGeometry(QRect(6, 83, 324, kLocationsBoxHeight));
    groupBoxToolbarLocations->setFixedHeight(kLocationsBoxHeight);
    checkBoxResetAllLocations = checkBox(groupBoxToolbarLocations, "checkBoxResetAllLocations", QRect(10, 20, 211, 17));

    frameResetAll = new QFrame(outerBox);
    frameResetAll->setObjectName(QStringLiteral("frameResetAll"));
    frameResetAll->setGeometry(QRect(6, 130, 324, 32));
    frameResetAll->setFrameShape(QFrame::NoFrame);
    frameResetAll->setFrameShadow(QFrame::Raised);
    frameResetAll->setLineWidth(0);
    checkBoxResetAll = checkBox(frameResetAll, "checkBoxResetAll", QRect(10, 10, 311, 16));
    verticalLayout->addWidget(outerBox);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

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

ResetDialog::ResetDialog(QWidget* parent, SharedWhiteBoard* window)
    : QDialog(parent), m_ui(new Ui_ResetDialog), m_window(window)
{
    m_ui->setupUi(this);
}

ResetDialog::~ResetDialog()
{
    delete m_ui;
}

void ResetDialog::accept()
{
    if (m_window) {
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
    QDialog::accept();
}

void ResetDialog::reject()
{
    QDialog::reject();
}

} // namespace KX
