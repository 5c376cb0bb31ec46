#include "prefs/setup.h"

#include "ui_setup.h"

#include "prefs/kxcombobox.h"
#include "prefs/pref.h"
#include "prefs/skin.h"

#include "server/xps.h"
#include "server/xpslinks.h"

#include "net/kxconnection.h"
#include "net/kxproxylist.h"
#include "net/proxylogindialog.h"

#include "core/services/dialoghelpers.h"
#include "core/services/settingsstore.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

// Construction, the start-up steps and the general page.

namespace {

Setup* g_setup = nullptr;

constexpr int kNeverConfigured = -1;
constexpr int kFontPixelSize = 11;
constexpr int kMinimumHeight = 570;
constexpr int kDefaultOutLatencyMs = 300;

const char* const kDeviceKeys[] = {"pref_voiceInputdevice", "pref_voiceInputdeviceSP", "pref_voiceOutputdevice",
                                   "pref_voiceOutputdeviceSP", "pref_voiceRingdevice"};

// Draws a text in a combo box while no entry is current (the box's own placeholder text is not
// drawn by this Qt).
class NoEntryText : public QObject
{
public:
    // `source` is looked up at each paint, so the text follows the language in force.
    NoEntryText(QComboBox* box, const char* source)
        : QObject(box)
        , m_source(source)
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QComboBox*>(watched);
        if (!box || event->type() != QEvent::Paint || box->currentIndex() >= 0)
            return false;
        QStylePainter painter(box);
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        option.currentText = Setup::tr(m_source);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }

private:
    const char* m_source;
};

} // namespace

Setup::Setup(QWidget* parent, const SetupLinks& links)
    : QDialog(parent), ui(new Ui_SetupClass), m_links(links), m_xps(Xps::Instance())
{
    g_setup = this;
    const CServer automatic{0, QStringLiteral("Automatic"), tr("Automatic")};
    m_servers.insert(0, automatic);
    m_serverNames.insert(0, automatic.name);
    m_uploadSpeed = settingsGetInt(QStringLiteral("pref_networkUploadSpeed"), 0, false);

    setWindowModality(Qt::NonModal);
    ui->setupUi(this);
    // The form was laid out for 11-point type at 72 dots per inch: 11 pixels keeps its texts inside
    // the fixed width on a 96 dpi X display.
    QFont f = font();
    f.setPixelSize(kFontPixelSize);
    setFont(f);
    setMinimumHeight(kMinimumHeight);
    // The form's fixed width cut its longer labels ("Show Private Chat With Public Chat", the
    // capture delay's): the dialog grows to what its layout needs instead.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetMinimumSize);

    LoadAccountInfo(m_heldAccount);
    ui->btnManageOnline->setVisible(m_heldAccount.sal);

    for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Apply, QDialogButtonBox::Cancel})
        setDialogButtonText(ui->buttonBox, which);

    connect(ui->cbEnableProfiles, &QCheckBox::clicked, this, &Setup::SlotEnableMultipleProfiles);
    connect(ui->buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &Setup::SlotApply);
    connect(ui->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &Setup::SlotOk);
    connect(ui->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &Setup::SlotCancel);
    connect(ui->btnSystemInfo, &QPushButton::clicked, this, &Setup::SlotSystemInfo);
    connect(ui->btnAudioControlPanel, &QPushButton::clicked, this, &Setup::SlotAudioControlPanel);
    connect(ui->btnAdvancedAccount, &QPushButton::clicked, this, &Setup::SlotAdvancedAccount);
    connect(ui->btnManageOnline, &QPushButton::clicked, this, &Setup::SlotManageOnline);
    connect(ui->btnValidateAccount, &QPushButton::clicked, this, &Setup::SlotValidateAccount);
    connect(ui->btnTestNetwork, &QPushButton::clicked, this, &Setup::SlotTestNetwork);
    connect(ui->btnClearAccount, &QPushButton::clicked, this, &Setup::SlotClearAccount);
    if (m_links.phone) {
        connect(m_links.phone, SIGNAL(SignalVoipDevicesChanged(QString, QString, QString)), this,
                SLOT(SlotVoipDevicesChanged(QString, QString, QString)));
        connect(m_links.phone, SIGNAL(SignalVoipDeviceListsChanged()), this, SLOT(SlotVoipDeviceListsChanged()));
    }
    if (m_xps)
        connect(m_xps, &Xps::SignalXpsGetClosestServers, this, &Setup::SlotXpsGetClosestServers);

    ui->btnSystemInfo->hide();
    // Starting with the desktop and shortcuts are not this desktop's; what closing the window
    // does is, and the close prompt's choices can be changed back here only.
    ui->groupStartup->hide();
    ui->groupShortcuts->hide();
    // The stored default lies beyond the list: the box says what it means rather than show blank.
    new NoEntryText(ui->cmbLogLevel, QT_TR_NOOP("Default: all but debug output"));

    RegisterPreferences();

    ui->chkSIPTCP->setChecked(Pref::GetBool(QStringLiteral("pref_voipTcp")));
    const CServer chosen{Pref::GetInt(QStringLiteral("pref_locationId")), Pref::GetString(QStringLiteral("pref_location")),
                         Pref::GetString(QStringLiteral("pref_locationDesc"))};

    connect(ui->sliderCaptureDelay, &QSlider::valueChanged, this, &Setup::SlotCaptureDelayChanged);
    ui->sliderCaptureDelay->setValue(Pref::GetInt(QStringLiteral("pref_captureDelay")));
    SlotCaptureDelayChanged(ui->sliderCaptureDelay->value());
    connect(ui->cmbLogLevel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SlotLogLevelChanged(ui->cmbLogLevel->itemText(index)); });
    if (m_xps)
        m_xps->SetDataServer(chosen);

    m_accountPageAside = ui->tabAccount;
    if (Skin::IsEdition(Skin::AccountSkinKey(), QStringLiteral("wrf"))) {
        ui->cbEnableProfiles->hide();
        ui->widgetProfiles->hide();
        ui->groupboxLoginDetails->hide();
        ui->groupboxAccountInfo->setTitle(QString());
        SetAccountSetupMode(false);
    } else {
        SetAccountSetupMode(true);
        ui->cbEnableProfiles->show();
        ui->widgetProfiles->show();
        ui->groupboxLoginDetails->show();
    }

    ui->setupTabWidget->setCurrentIndex(0);
    hide();
    KxConnection::SetPreferences(this);
    updateXpsLinks([this](XpsLinks& xpsLinks) {
        xpsLinks.loadAccountInfo = &Setup::LoadAccountInfo;
        xpsLinks.isPhoneEnabled = &Setup::IsPhoneEnabled;
        xpsLinks.signedInAccount = [this] { return m_heldAccount; };
        // The edition in force as the edition table holds it: every request names it, and reading it
        // must not wait on the Secret Service.
        xpsLinks.currentSkinKey = [] { return Skin::Instance() ? Skin::Instance()->CurrentKey() : Skin::CurrentSkinKey(); };
        xpsLinks.skinFromServer = [](const QString& key) {
            return Skin::Instance() ? Skin::Instance()->SkinDisplayName(key) : key;
        };
        // A sign-in another of the service's hosts accepted: that host becomes the web server.
        xpsLinks.setWebServer = [](const QString& url) {
            settingsSetOrRemoveString(QStringLiteral("custom_webserver_dns"), QUrl(url).host());
            Pref::SetValue(QStringLiteral("custom_webserver_url"), url, true);
        };
    });
}

Setup::~Setup()
{
    if (g_setup == this) {
        updateXpsLinks([](XpsLinks& xpsLinks) {
            xpsLinks.loadAccountInfo = nullptr;
            xpsLinks.isPhoneEnabled = nullptr;
            xpsLinks.signedInAccount = nullptr;
            xpsLinks.currentSkinKey = nullptr;
            xpsLinks.skinFromServer = nullptr;
            xpsLinks.setWebServer = nullptr;
        });
        KxConnection::SetPreferences(nullptr);
    }
    LeaveDialogStack();
    // The registry outlives the dialog: no handler may call into it afterwards.
    for (const char* key : kDeviceKeys)
        Pref::SetCallback(QLatin1String(key), nullptr);
    Pref::SetCallback(QStringLiteral("pref_voipPort"), nullptr);
    Pref::SetCallback(QStringLiteral("pref_location"), nullptr);
    if (g_setup == this)
        g_setup = nullptr;
    delete m_loginDialog;
}

Setup* Setup::Instance()
{
    return g_setup;
}

Xps* Setup::Client() const
{
    return m_xps;
}

Pref* Setup::AttachHandler(const QString& key, TCallback<Setup>::Member member)
{
    auto* handler = new TCallback<Setup>(this, member);
    Pref* entry = Pref::SetCallback(key, handler);
    if (!entry)
        delete handler;
    return entry;
}

void Setup::InitGeneralPreferences()
{
    if (Pref::GetInt(QStringLiteral("pref_closeOption")) == 1)
        ui->radioCloseExit->setChecked(true);
    else
        ui->radioCloseHide->setChecked(true);

    const bool shortcuts = Skin::IsHost() || (Skin::Instance() && Skin::Instance()->Flag(CSkinInfo::guestShortcuts));
    Pref::RegisterWidget(QStringLiteral("pref_link_autoStart"), false, ui->chkLinkStart, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_link_autoDesktop2"), shortcuts, ui->chkLinkDesktop, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_link_autoPrograms"), shortcuts, ui->chkLinkPrograms, Pref::NoGroup);

    const int mode = Pref::GetInt(ProxyConfigKey(), true);
    if (mode == kNeverConfigured) {
        // Shown as "No Proxies"; the store keeps "never configured" until the dialog is applied.
        setWaitCursor(true);
        KxProxyList::Load(KxProxyList::NoProxies);
        Pref::SetValue(ProxyConfigKey(), int(KxProxyList::NoProxies), false);
        setWaitCursor(false);
    } else {
        KxProxyList::Load(mode);
    }
    on_cmbProxyType_currentIndexChanged(Pref::GetInt(ProxyConfigKey()));

    m_authServerTip = tr("Do not change the Authentication Server unless directed to by your service provider.");
    ui->editAuthenticationServer->setToolTip(m_authServerTip);
    ui->editAuthenticationServer->setText(
        settingsGetString(QStringLiteral("custom_webserver_url"), DefaultWebServerUrl(), false));
    ui->editAuthenticationServer->setEnabled(false);

    SlotSslAvailable(m_sslAvailable);
    ui->sliderInlatency->hide();
    ui->lblInlatency->hide();
}

void Setup::InitVoicePreferences()
{
    SetEnablePhone(settingsGetBool(QStringLiteral("pref_enablePhone"), true, false), true);
    if (m_links.reinitialisePhone)
        m_links.reinitialisePhone(false);
    ShowSpeakerPhoneDevices(false);
    if (Pref* port = AttachHandler(QStringLiteral("pref_voipPort"), &Setup::OnVoipPortPref))
        port->ShowValue();
    for (const char* key : kDeviceKeys)
        AttachHandler(QLatin1String(key), &Setup::OnAudioDevicePref);
    FillAudioDeviceLists(false);

    if (Pref* latency = Pref::RegisterWidget(QStringLiteral("pref_audioOutlatency"), kDefaultOutLatencyMs,
                                             ui->sliderOutlatency, Pref::NoGroup))
        latency->Save();
    ui->lblOutlatency->setText(tr("Audio Output (%1ms jitter buffer)")
                                   .arg(settingsGetInt(QStringLiteral("pref_audioOutlatency"), kDefaultOutLatencyMs, false)));
    m_voiceReady = true;
    emit SignalSetupChanged();
}

void Setup::Retranslate()
{
    ui->retranslateUi(this);
    // The nearest location's first entry is the page's own, whatever the service lists after it.
    m_servers[0].displayName = tr("Automatic");
    if (m_dataServerBox && m_dataServerBox->count() > 0)
        m_dataServerBox->setItemText(0, m_servers.value(0).displayName);
    if (m_heldAccount.validated)
        ShowAccountDescription(m_heldAccount);
    Pref::RefreshComboIndexes();
    RetranslateButtonBox();
}

void Setup::RetranslateButtonBox()
{
    for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Apply, QDialogButtonBox::Cancel})
        setDialogButtonText(ui->buttonBox, which);
}

void Setup::SetAccountSetupMode(bool show)
{
    QTabWidget* tabs = ui->setupTabWidget;
    if (show && m_accountPageAside) {
        // The page may still be in its place (as built by the form): it is never listed twice.
        if (tabs->indexOf(m_accountPageAside) < 0)
            tabs->insertTab(1, m_accountPageAside, tr("Account Setup"));
        else
            tabs->setTabText(tabs->indexOf(m_accountPageAside), tr("Account Setup"));
        m_accountPageAside = nullptr;
    } else if (!show && !m_accountPageAside) {
        m_accountPageAside = ui->tabAccount;
        tabs->removeTab(1);
        tabs->setCurrentIndex(0);
    }
}

void Setup::SlotSslAvailable(bool available)
{
    // Without TLS the box cannot be changed, but a required encryption stays required: a session
    // that asks for it then fails instead of going on in the clear.
    m_sslAvailable = available;
    ui->chkEncrypt->setEnabled(available);
}

void Setup::SlotCaptureDelayChanged(int ms)
{
    Pref::SetValue(QStringLiteral("pref_captureDelay"), ms, false);
    ui->lblDelay->setText(QStringLiteral("(%1ms)").arg(ms));
}

void Setup::SlotLogLevelChanged(const QString& text)
{
    const bool all = text == tr("All");
    if (all != Pref::GetBool(QStringLiteral("custom_debug_to_log"), true) && isVisible())
        ui->lblLogDetails->setText(tr("Log Details (Restart Required)"));
    SetDebugLogging(all);
}

void Setup::SetDebugLogging(bool on)
{
    Pref::SetValue(QStringLiteral("custom_debug"), on, true);
    Pref::SetValue(QStringLiteral("custom_debug_to_log"), on, true);
    if (m_links.setPhoneDebug)
        m_links.setPhoneDebug(on);
}

void Setup::on_radioCloseExit_toggled(bool checked)
{
    if (checked)
        Pref::SetValue(QStringLiteral("pref_closeOption"), 1, false);
}

void Setup::on_radioCloseHide_toggled(bool checked)
{
    if (checked)
        Pref::SetValue(QStringLiteral("pref_closeOption"), 0, false);
}
