// The close prompt: exit or keep running hidden.
#include "mainwindow/dialoghidewindow.h"

#include "core/desktop/pictures.h"

#include "prefs/pref.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

const char* const kOptionKey = "pref_closeOption";
const char* const kAskKey = "pref_closeAsk";

} // namespace

void Ui::DialogHideWindowClass::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("DialogHideWindowClass"));
    dialog->resize(389, 181);
    dialog->setMinimumSize(239, 107);
    dialog->setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    btnExit = new QPushButton(dialog);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    lblExit = new QLabel(dialog);
    lblExit->setObjectName(QStringLiteral("lblExit"));
    lblExit->setWordWrap(true);
    btnHide = new QPushButton(dialog);
    btnHide->setObjectName(QStringLiteral("btnHide"));
    lblHide = new QLabel(dialog);
    lblHide->setObjectName(QStringLiteral("lblHide"));
    lblHide->setWordWrap(true);
    line_3 = new QFrame(dialog);
    line_3->setObjectName(QStringLiteral("line_3"));
    line_3->setFrameShape(QFrame::HLine);
    line_3->setFrameShadow(QFrame::Sunken);
    chkAlwaysAsk = new QCheckBox(dialog);
    chkAlwaysAsk->setObjectName(QStringLiteral("chkAlwaysAsk"));
    gridLayout->addWidget(btnExit, 0, 0);
    gridLayout->addWidget(lblExit, 0, 1);
    gridLayout->addWidget(btnHide, 1, 0);
    gridLayout->addWidget(lblHide, 1, 1);
    gridLayout->addWidget(line_3, 2, 0, 1, 2);
    gridLayout->addWidget(chkAlwaysAsk, 3, 0, 1, 2);
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui::DialogHideWindowClass::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr("PZ5 is still running..."));
    btnExit->setText(tr(" &Exit Application"));
    lblExit->setText(tr("PZ5 will disconnect from any active calls, close the main window and close the tray icon."));
    btnHide->setText(tr(" &Hide Application"));
    lblHide->setText(tr("PZ5 will continue to run so that you can make and receive voice and web conferencing calls "
                        "quickly."));
    chkAlwaysAsk->setText(tr("Always ask"));
}

DialogHideWindow::DialogHideWindow(QWidget* parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    hide();
}

void DialogHideWindow::Load()
{
    m_option = Pref::GetInt(QLatin1String(kOptionKey));
    m_ask = Pref::GetBool(QLatin1String(kAskKey));
}

int DialogHideWindow::Ask(int* option, bool* ask)
{
    Load();
    m_result = 0;
    if (m_ask) {
        m_result = -1;
        exec();
    }
    if (option)
        *option = m_option;
    if (ask)
        *ask = m_ask;
    return m_result;
}

void DialogHideWindow::showEvent(QShowEvent* event)
{
    Load();
    QPushButton* chosen = m_option == kExit ? ui.btnExit : ui.btnHide;
    ui.btnExit->setAutoDefault(chosen == ui.btnExit);
    ui.btnHide->setAutoDefault(chosen == ui.btnHide);
    chosen->setDefault(true);
    chosen->setFocus();
    ui.chkAlwaysAsk->setChecked(m_ask);
    QDialog::showEvent(event);
}

void DialogHideWindow::Choose(int option)
{
    m_option = option;
    m_ask = ui.chkAlwaysAsk->isChecked();
    Pref::SetValue(QLatin1String(kAskKey), m_ask, true);
    Pref::SetValue(QLatin1String(kOptionKey), m_option, true);
    m_result = 0;
    accept();
}

void DialogHideWindow::on_btnHide_clicked()
{
    Choose(kHide);
}

void DialogHideWindow::on_btnExit_clicked()
{
    Choose(kExit);
}
