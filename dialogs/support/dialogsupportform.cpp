#include "dialogs/support/dialogsupport.h"

#include "core/desktop/pictures.h"

#include "dialogs/formwidgets.h"
#include "panels/kxprogressbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSupportWidth = 669;
constexpr int kSupportHeight = 502;
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 450;
constexpr int kBaseSize = 300;
constexpr int kSupportSpacing = 4;
constexpr int kSupportLogoSize = 32;
constexpr int kCheckWidth = 150;
constexpr int kCheckHeight = 20;
constexpr int kCheckMinHeight = 17;
constexpr int kProgressMinWidth = 350;
constexpr int kSupportSpacerWidth = 40;
constexpr int kSupportSpacerHeight = 20;
constexpr int kLabelMargin = 2;

QSpacerItem* Spacer()
{
    return new QSpacerItem(kSupportSpacerWidth, kSupportSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

void DialogSupport::BuildForm()
{
    setObjectName(QStringLiteral("DialogSupportClass"));
    resize(kSupportWidth, kSupportHeight);
    setMinimumSize(kMinWidth, kMinHeight);
    setBaseSize(kBaseSize, kBaseSize);
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSupportSpacing, kSupportSpacing, kSupportSpacing, kSupportSpacing);
    layout->setSpacing(kSupportSpacing);

    auto* top = new QHBoxLayout;
    lblLogo = Named(new QLabel(this), "lblLogo");
    lblLogo->setFixedSize(kSupportLogoSize, kSupportLogoSize);
    lblLogo->setScaledContents(true);
    lblLogo->setPixmap(KX::PicturePixmap(QStringLiteral("kestrix-new-logo.png")));
    lblVersion = Named(new QLabel(this), "lblVersion");
    top->addWidget(lblLogo);
    top->addWidget(lblVersion, 1);
    layout->addLayout(top);

    groupBox_2 = Named(new QGroupBox(this), "groupBox_2");
    auto* accountLayout = new QVBoxLayout(groupBox_2);
    lblAccountType = Named(new QLabel(groupBox_2), "lblAccountType");
    lblAccountType->setMargin(kLabelMargin);
    lblAccountType->setFrameShape(QFrame::NoFrame);
    accountLayout->addWidget(lblAccountType);
    layout->addWidget(groupBox_2);

    groupBox = Named(new QGroupBox(this), "groupBox");
    auto* feedback = new QVBoxLayout(groupBox);
    auto* form = new QFormLayout;
    label = Named(new QLabel(groupBox), "label");
    textSubject = Named(new QLineEdit(groupBox), "textSubject");
    form->addRow(label, textSubject);
    label_2 = Named(new QLabel(groupBox), "label_2");
    textDetails = Named(new QPlainTextEdit(groupBox), "textDetails");
    form->addRow(label_2, textDetails);
    label_4 = Named(new QLabel(groupBox), "label_4");
    textEmail = Named(new QLineEdit(groupBox), "textEmail");
    form->addRow(label_4, textEmail);
    // The kind of request is named, and a screen reader reads the name with the choice.
    m_typeLabel = Named(new QLabel(groupBox), "lblActionType");
    actionType = Named(new QComboBox(groupBox), "actionType");
    m_typeLabel->setBuddy(actionType);
    form->addRow(m_typeLabel, actionType);
    feedback->addLayout(form);

    widgetUploadLogs = Named(new QWidget(groupBox), "widgetUploadLogs");
    auto* logsRow = new QHBoxLayout(widgetUploadLogs);
    logsRow->setContentsMargins(0, 0, 0, 0);
    chkUploadLogs = Named(new QCheckBox(widgetUploadLogs), "chkUploadLogs");
    chkUploadLogs->setFixedWidth(kCheckWidth);
    chkUploadLogs->setMinimumHeight(kCheckMinHeight);
    chkUploadLogs->setMaximumHeight(kCheckHeight);
    logsRow->addWidget(chkUploadLogs);
    m_logProgress->setMinimumWidth(kProgressMinWidth);
    logsRow->addWidget(m_logProgress);
    logsRow->addSpacerItem(Spacer());
    feedback->addWidget(widgetUploadLogs);

    widgetUploadScreenShot = Named(new QWidget(groupBox), "widgetUploadScreenShot");
    auto* shotRow = new QHBoxLayout(widgetUploadScreenShot);
    shotRow->setContentsMargins(0, 0, 0, 0);
    chkUploadScreenShot = Named(new QCheckBox(widgetUploadScreenShot), "chkUploadScreenShot");
    chkUploadScreenShot->setFixedWidth(kCheckWidth);
    chkUploadScreenShot->setMinimumHeight(kCheckMinHeight);
    chkUploadScreenShot->setMaximumHeight(kCheckHeight);
    shotRow->addWidget(chkUploadScreenShot);
    m_screenshotProgress->setMinimumWidth(kProgressMinWidth);
    shotRow->addWidget(m_screenshotProgress);
    m_btnPreview = Named(new QPushButton(widgetUploadScreenShot), "btnPreview");
    m_btnPreview->setAttribute(Qt::WA_Hover);
    m_btnRetake = Named(new QPushButton(widgetUploadScreenShot), "btnRetake");
    shotRow->addWidget(m_btnPreview);
    shotRow->addWidget(m_btnRetake);
    shotRow->addSpacerItem(Spacer());
    feedback->addWidget(widgetUploadScreenShot);

    buttonSubmit = Named(new QPushButton(groupBox), "buttonSubmit");
    feedback->addWidget(buttonSubmit);
    layout->addWidget(groupBox, 1);

    lblUrl = Named(new QLabel(this), "lblUrl");
    lblUrl->setAlignment(Qt::AlignCenter);
    lblUrl->setOpenExternalLinks(true);
    lblUrl->setTextFormat(Qt::RichText);
    lblUrl->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                    | Qt::LinksAccessibleByKeyboard);
    layout->addWidget(lblUrl);
    lblCopyRight = Named(new QLabel(this), "lblCopyRight");
    lblCopyRight->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblCopyRight);

    auto* bottom = new QHBoxLayout;
    bottom->addSpacerItem(Spacer());
    btnCaptureDialog = Named(new QPushButton(this), "btnCaptureDialog");
    btnOk = Named(new QPushButton(this), "btnOk");
    bottom->addWidget(btnCaptureDialog);
    bottom->addWidget(btnOk);
    layout->addLayout(bottom);
}

void DialogSupport::RetranslateForm()
{
    setWindowTitle(tr("Support"));
    groupBox_2->setTitle(tr("Account Details"));
    groupBox->setTitle(tr("Provide Feedback On Your Experience or Request Email Support"));
    label->setText(tr("Subject"));
    label_2->setText(tr("Details"));
    label_4->setText(tr("My Email"));
    m_typeLabel->setText(tr("Request Type"));
    chkUploadLogs->setText(tr("Upload Logs"));
    chkUploadScreenShot->setText(tr("Upload Screenshot"));
    // The two boxes stand in one column, as wide as the longer of their words needs.
    const int checks = qMax(kCheckWidth, qMax(chkUploadLogs->sizeHint().width(), chkUploadScreenShot->sizeHint().width()));
    chkUploadLogs->setFixedWidth(checks);
    chkUploadScreenShot->setFixedWidth(checks);
    m_btnPreview->setText(tr("Preview"));
    m_btnRetake->setText(tr("Retake"));
    buttonSubmit->setText(tr("Submit"));
    lblCopyRight->setText(tr("Panoptix, a web-conferencing client. Support requests go to the service's team."));
    btnCaptureDialog->setText(tr("Open Packet Capture Dialog"));
    btnOk->setText(tr("Hide Dialog"));
    lblVersion->setText(QStringLiteral("$version$"));
}
