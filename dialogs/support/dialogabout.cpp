#include "dialogs/support/dialogabout.h"

#include "core/desktop/pictures.h"

#include "dialogs/formwidgets.h"
#include "dialogs/support/supporttexts.h"

#include "core/desktop/fileutils.h"
#include "core/services/appversion.h"
#include "panels/kxprogressbar.h"
#include "prefs/skin.h"
#include "server/xps.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

constexpr int kAboutSize = 300;
constexpr int kAboutMargin = 4;
constexpr int kAboutLogoSize = 32;
constexpr int kCaptureButtonHeight = 32;
constexpr int kAccountMargin = 3;

} // namespace

DialogAbout::DialogAbout(QWidget* parent)
    : QDialog(parent)
    , m_xps(Xps::Instance())
    , m_progress(std::make_unique<KxProgressBar>(this))
{
    if (m_xps)
        m_account = m_xps->GetAccount();
    BuildForm();
    if (parent && parent->metaObject()->indexOfSlot("SlotCapturingPackets(bool)") >= 0)
        connect(this, SIGNAL(SignalCapturingPackets(bool)), parent, SLOT(SlotCapturingPackets(bool)));
    if (m_xps)
        connect(m_xps, &Xps::SignalXpsAccountInfo, this, &DialogAbout::SlotXpsAccountInfo, Qt::QueuedConnection);
    connect(m_progress.get(), &KxProgressBar::SignalFileComplete, this, &DialogAbout::SlotFileComplete);
    connect(btnCaptureDetect, &QPushButton::clicked, this, &DialogAbout::SlotCaptureDetect);
    connect(btnCaptureStart, &QPushButton::clicked, this, &DialogAbout::SlotCaptureStart);
    connect(btnCaptureStop, &QPushButton::clicked, this, &DialogAbout::SlotCaptureStop);
    connect(btnCaptureSend, &QPushButton::clicked, this, &DialogAbout::SlotCaptureSend);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(this, &DialogAbout::SignalCrashSend, this, &DialogAbout::SlotCrashSend, Qt::QueuedConnection);
    lblCaptured->installEventFilter(this);

    btnCaptureStart->setEnabled(false);
    btnCaptureStop->setEnabled(false);
    btnCaptureSend->setEnabled(false);
    updateAccountDetails();
    hide();
    setWindowFlags((windowFlags() | Qt::BypassGraphicsProxyWidget) & ~Qt::WindowContextHelpButtonHint);
}

DialogAbout::~DialogAbout()
{
    if (m_capture)
        m_capture->Stop();
}

void DialogAbout::updateAccountDetails()
{
    RetranslateForm();
    // The account line is told in the language in force.
    if (m_account.validated) {
        lblAccountType->setText(accountTypeText(m_account));
        lblAccountType->setToolTip(lblAccountType->text());
    }
    const QString base = webServerBase();
    lblUrl->setText(supportLinkText());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client"), QStringLiteral("pz5"));
    query.addQueryItem(QStringLiteral("version"), GetAppVersion());
    query.addQueryItem(QStringLiteral("skin"), Skin::Instance() ? Skin::CurrentSkinKey() : QString());
    const QString queryText = QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    m_captureHelpUrl = QStringLiteral("%1/capture%2").arg(base, queryText);
    lblCaptureInfo->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                .arg(m_captureHelpUrl.toHtmlEscaped(), tr("Get more details").toHtmlEscaped()));
    lblVersion->setText(versionLineText());
}

void DialogAbout::SlotXpsAccountInfo(const CAccountInfo& account)
{
    m_account = account;
    const QString description = m_account.validated ? accountTypeText(m_account) : QString();
    updateAccountDetails();
    lblAccountType->setText(description);
    lblAccountType->setToolTip(description);
}

bool DialogAbout::openCaptureHelp()
{
    return QDesktopServices::openUrl(QUrl(m_captureHelpUrl));
}

void DialogAbout::attachAndActivate(QWidget* widget)
{
    setParent(widget, windowFlags() | Qt::WindowStaysOnTopHint | Qt::Window);
    show();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

bool DialogAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblCaptured && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (!m_captureFilePath.isEmpty())
            shellOpen(m_captureFilePath);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DialogAbout::BuildForm()
{
    setObjectName(QStringLiteral("DialogAboutClass"));
    resize(kAboutSize, kAboutSize);
    setBaseSize(kAboutSize, kAboutSize);
    setWindowIcon(KX::Picture(QStringLiteral("kestrix-new-logo.png")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kAboutMargin, kAboutMargin, kAboutMargin, kAboutMargin);
    // At least 300 x 300 and no height limit: the lines that say what a capture records and sends
    // need their room.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addStrut(kAboutSize);

    auto* top = new QHBoxLayout;
    lblLogo = Named(new QLabel(this), "lblLogo");
    lblLogo->setFixedSize(kAboutLogoSize, kAboutLogoSize);
    lblLogo->setScaledContents(true);
    lblLogo->setPixmap(KX::PicturePixmap(QStringLiteral("kestrix-new-logo.png")));
    lblVersion = Named(new QLabel(this), "lblVersion");
    top->addWidget(lblLogo);
    top->addWidget(lblVersion, 1);
    layout->addLayout(top);
    lblAccountType = Named(new QLabel(this), "lblAccountType");
    lblAccountType->setMargin(kAccountMargin);
    lblAccountType->setFrameShape(QFrame::NoFrame);
    layout->addWidget(lblAccountType);

    grpPacketCapture = Named(new QGroupBox(this), "grpPacketCapture");
    auto* capture = new QVBoxLayout(grpPacketCapture);
    lblCaptureInfo = Named(new QLabel(grpPacketCapture), "lblCaptureInfo");
    lblCaptureInfo->setTextFormat(Qt::RichText);
    lblCaptureInfo->setOpenExternalLinks(true);
    capture->addWidget(lblCaptureInfo);
    btnCaptureDetect = Named(new QPushButton(grpPacketCapture), "btnCaptureDetect");
    capture->addWidget(btnCaptureDetect);
    auto* startStop = new QHBoxLayout;
    btnCaptureStart = Named(new QPushButton(grpPacketCapture), "btnCaptureStart");
    btnCaptureStart->setMinimumHeight(kCaptureButtonHeight);
    btnCaptureStop = Named(new QPushButton(grpPacketCapture), "btnCaptureStop");
    btnCaptureStop->setMinimumHeight(kCaptureButtonHeight);
    startStop->addWidget(btnCaptureStart);
    startStop->addWidget(btnCaptureStop);
    capture->addLayout(startStop);
    btnCaptureSend = Named(new QPushButton(grpPacketCapture), "btnCaptureSend");
    capture->addWidget(btnCaptureSend);
    auto* countRow = new QHBoxLayout;
    lblCaptured = Named(new QLabel(grpPacketCapture), "lblCaptured");
    lblCount = Named(new QLabel(grpPacketCapture), "lblCount");
    lblCount->setFrameShape(QFrame::StyledPanel);
    countRow->addWidget(lblCaptured);
    countRow->addWidget(lblCount, 1);
    capture->addLayout(countRow);
    lblCaptureDetails = Named(new QLabel(grpPacketCapture), "lblCaptureDetails");
    lblCaptureDetails->setTextFormat(Qt::PlainText);
    lblCaptureDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
    capture->addWidget(lblCaptureDetails);
    layout->addWidget(grpPacketCapture);

    lblUrl = Named(new QLabel(this), "lblUrl");
    lblUrl->setTextFormat(Qt::RichText);
    lblUrl->setOpenExternalLinks(true);
    layout->addWidget(lblUrl);
    lblCopyRight = Named(new QLabel(this), "lblCopyRight");
    lblCopyRight->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblCopyRight);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    btnOk = Named(new QPushButton(this), "btnOk");
    bottom->addWidget(btnOk);
    layout->addLayout(bottom);
    lblCount->setText(QStringLiteral("0"));

    setTabOrder(lblCaptureInfo, btnCaptureDetect);
    setTabOrder(btnCaptureDetect, btnCaptureStart);
    setTabOrder(btnCaptureStart, btnCaptureStop);
    setTabOrder(btnCaptureStop, btnCaptureSend);
    setTabOrder(btnCaptureSend, lblUrl);
    setTabOrder(lblUrl, btnOk);
}

void DialogAbout::RetranslateForm()
{
    setWindowTitle(tr("Packet Capture"));
    grpPacketCapture->setTitle(tr("    Packet Capture Options    "));
    btnCaptureDetect->setText(tr("Detect Packet Capture Driver"));
    btnCaptureStart->setText(tr("Start Capture"));
    btnCaptureStop->setText(tr("Stop Capture"));
    btnCaptureSend->setText(tr("Send Capture to Support Team"));
    lblCaptured->setText(tr("Packets Captured"));
    lblCopyRight->setText(tr("Panoptix, a web-conferencing client."));
    btnOk->setText(tr("Hide Dialog"));
    lblVersion->setText(QStringLiteral("$version$"));
}
