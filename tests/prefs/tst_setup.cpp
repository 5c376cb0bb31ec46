/*
 * Drives the preferences dialog through one shared fixture and compares the widgets, the Pref
 * entries registered for them and the settings in the store. Where a test is about a stored state,
 * it writes the settings or fills the fixture's device lists first and calls Create afterwards,
 * because the dialog takes up what it finds at its start. The fixture is reset after each test and
 * each data row, except for the registration table, whose rows look at one dialog. Pictures are
 * saved only when an environment variable names a directory.
 */
#include "setupfixture.h"

#include "prefs/servicehosts.h"

#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QUuid>
#include <QtTest>

namespace {

// Log Details' default level in another language.
class LevelTranslator : public QTranslator
{
public:
    // A QTranslator with no loaded file counts as empty, and installTranslator sends no
    // LanguageChange event for an empty one. Without this override the dialog would never hear of
    // the new language.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Only this one string of the Setup context is translated. For anything else the null
        // string tells Qt to look further and end at the source text; an empty but non-null string
        // would count as a translation and blank the label.
        return qstrcmp(context, "Setup") == 0 && qstrcmp(source, "Default: all but debug output") == 0
                   ? QStringLiteral("Domyślnie: wszystko")
                   : QString();
    }
};

} // namespace

using KxTest::onDisk;

using namespace KX;

// QtTest runs the private slots in the order they are declared. The last row of registrationTable
// leaves its dialog in the fixture, so in a full run the Create call of the next test starts with
// that one still held.
class TestSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls this after every data row too, not just after every function. The rows of
    // schoolEditionKeepsTheAccountTab therefore start afresh, and each has to store its own
    // account skin.
    void cleanup()
    {
        // The table's rows share one dialog.
        if (QTest::currentTestFunction() != QLatin1String("registrationTable"))
            m_fixture.Reset();
    }

    void registrationTable_data();
    void registrationTable();
    void formHasEveryPageAndWidget();
    void screenshots();
    void firstStart();
    void storedStateAtStart();
    void generalPageShowsWhatIsInForce();
    void retranslationKeepsDataServersAndSelections();
    void schoolEditionKeepsTheAccountTab_data();
    void schoolEditionKeepsTheAccountTab();
    void voiceDevices();
    void noMicrophone();

private:
    // Needs a dialog, so call it only after Create. A wrong name or an unrelated type gives null,
    // while a subclass is found: cmbDataServer is a KxComboBox and is still returned for
    // QComboBox.
    template <class T>
    T* child(const char* name) const
    {
        return m_fixture.setup->findChild<T*>(QLatin1String(name));
    }

    KxTest::SetupFixture m_fixture;
};

void TestSetup::initTestCase()
{
    // A name of its own: the Secret Service is shared by every test of the session.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestSetup")), S_OK);
    // Gives the first test the same starting point that cleanup gives the later ones.
    m_fixture.Reset();
}

// One row for each registered preference: its key, whether it is stored encoded, its default, the
// object name of its widget (empty for none) and its page group. Group 1 marks the account rows,
// including the web server address, group 2 the proxy rows, and 0 everything else.
void TestSetup::registrationTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("encoded");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("group");
    // A variant that holds a null string, not an invalid variant: the test also compares the type,
    // and an invalid one has no string type.
    const QVariant none(QString{});
    // The key doubles as the row's tag, so a failure names the preference, and a single one can be
    // run by its key.
    auto row = [](const char* key, bool encoded, const QVariant& d, const char* widget, int group) {
        QTest::newRow(key) << QString::fromLatin1(key) << encoded << d << QString::fromLatin1(widget) << group;
    };
    row("pref_acctEMail", true, none, "", 0);
    row("pref_voipTcp", false, true, "", 0);
    row("pref_voipServerAddress_Pz5", false, QString::fromLatin1(ServiceHosts::kVoiceServerHost), "", 0);
    row("pref_voipCallerid", true, none, "", 0);
    row("custom_debug", false, false, "", 0);
    row("custom_debug_console", false, false, "", 0);
    row("custom_debug_to_log", false, false, "", 0);
    row("pz5_pref_dockPostition", false, 5, "", 0);
    row("custom_colorTolerance", false, 0, "", 0);
    row("pref_useHighQuality", false, true, "", 0);
    row("pref_useGoodQuality", false, true, "", 0);
    row("pref_useMediumQuality", false, true, "", 0);
    row("pref_useLowQuality", false, true, "", 0);
    row("pref_miscUpdateLevel2", false, 1, "cmbUpdateLevel", 0);
    // 99 lies outside the box's four entries. This is why a first start has a current index of -1,
    // which generalPageShowsWhatIsInForce looks into.
    row("pref_miscLogLevel", false, 99, "cmbLogLevel", 0);
    row("pref_watchdog", false, 0, "cmbWatchdog", 0);
    row("pref_calleridLookupUrl", false, QString::fromLatin1(ServiceHosts::kCallerIdLookupUrl), "editCalleridUrl", 0);
    row("pref_quickAccessUrl", false, none, "editQuickAccess", 0);
    row("pref_startMinimized", false, false, "chkStartMinimized", 0);
    row("pref_closeOption", false, 1, "", 0);
    row("pref_closeAsk", false, true, "chkExitAsk", 0);
    row("pref_autoShare_pz5", false, false, "chkAutoShare", 0);
    row("pref_encryption", false, false, "chkEncrypt", 0);
    row("pref_autoShareRecordings_pz5", false, false, "chkAutoShareRecording", 0);
    row("pref_privChatMix", false, true, "chkPrivateChatWithPublicChat", 0);
    row("pref_saveLogs", false, false, "chkSaveLogs", 0);
    row("pref_acctUsername", true, none, "editUserName", 1);
    row("pref_acctPassword", true, none, "editPassword", 1);
    row("custom_webserver_url", false, Setup::DefaultWebServerUrl(), "editAuthenticationServer", 1);
    row("pref_acctFirstname", true, none, "editFirstname", 1);
    row("pref_acctLastname", true, none, "editLastname", 1);
    row("pref_acctAlias", true, QStringLiteral("Guest"), "editAlias", 1);
    row("pref_acctCompany", true, none, "editCompany", 1);
    row("pref_acctTitle", true, none, "editTitle", 1);
    row("pref_acctPhone", true, none, "editPhone", 1);
    row("pref_locationDescription", true, none, "editLocation", 1);
    row("pref_voipRegister", false, true, "chkInComingCalls", 0);
    row("pref_voiceInputdevice", false, none, "cmbMic", 0);
    row("pref_voiceInputdeviceSP", false, none, "cmbMicSP", 0);
    row("pref_voiceOutputdevice", false, none, "cmbSpeaker", 0);
    row("pref_voiceOutputdeviceSP", false, none, "cmbSpeakerSP", 0);
    row("pref_voiceRingdevice", false, none, "cmbRinger", 0);
    row("pref_voiceRingPcSpeaker", false, true, "chkRingSpeaker", 0);
    row("pref_proxyConfig", false, 0, "cmbProxyType", 2);
    row("pref_proxyHttpAddress", false, none, "editProxyHttpAddress", 2);
    row("pref_proxyHttpPort", false, 0, "editProxyHttpPort", 2);
    row("pref_proxyHttpsAddress", false, none, "editProxyHttpsAddress", 2);
    row("pref_proxyHttpsPort", false, 0, "editProxyHttpsPort", 2);
    row("pref_voipPort", false, 0, "editUdpPort", 0);
    row("pref_networkSpeedIndex", false, 0, "cmbNetSpeed", 0);
    row("pref_location", false, none, "cmbDataServer", 0);
    // The one encoded preference whose default is a number; the others marked as encoded hold
    // text.
    row("pref_locationId", true, 0, "", 0);
    row("pref_locationDesc", false, none, "", 0);
    row("pref_locationForce", false, false, "chkDataServerForce", 0);
    row("pref_link_autoStart", false, false, "chkLinkStart", 0);
    // Neither a host installation nor an edition with guest shortcuts.
    row("pref_link_autoDesktop2", false, false, "chkLinkDesktop", 0);
    row("pref_link_autoPrograms", false, false, "chkLinkPrograms", 0);
    row("pref_audioOutlatency", false, 300, "sliderOutlatency", 0);
}

// Each row proves that its key is registered as listed. The count at the end closes the other
// direction: 58 rows found and 58 keys in total leave no room for an unlisted one. A new
// preference needs its row and a higher count, or every row fails.
void TestSetup::registrationTable()
{
    QFETCH(QString, key);
    QFETCH(QVariant, defaultValue);
    QFETCH(QString, widget);
    // Only the first row builds the dialog. Since cleanup skips this function, later rows find it
    // still there, and a single row run by itself makes its own.
    if (!m_fixture.setup)
        m_fixture.Create();
    QVERIFY(m_fixture.setup);
    const Pref* entry = Pref::Find(key);
    QVERIFY2(entry, qPrintable(key));
    QTEST(entry->IsEncoded(), "encoded");
    // QVariant's equality compares numbers across types, so an int 0 would pass for a bool false.
    // The type is therefore checked before the value.
    QCOMPARE(entry->Default().userType(), defaultValue.userType());
    QCOMPARE(entry->Default(), defaultValue);
    // An entry without a widget turns into an empty string, which equals the empty widget column.
    // One comparison thus covers both a wrong widget and an unexpected one.
    QCOMPARE(entry->Widget() ? entry->Widget()->objectName() : QString(), widget);
    // A matching object name is not enough: the widget has to sit inside this very dialog,
    // whatever page or group box lies between.
    if (entry->Widget())
        QCOMPARE(qobject_cast<QWidget*>(entry->Widget())->window(), m_fixture.setup.get());
    QTEST(entry->PageGroup(), "group");
    // Nothing registers a key the table lacks.
    QCOMPARE(Pref::Keys().size(), 58);
}

// Checks the dialog as built, before it is ever shown. That is why the hidden widgets are tested
// with isHidden: isVisible is false for every child of a window that is not shown, so it would
// prove nothing.
void TestSetup::formHasEveryPageAndWidget()
{
    Setup* setup = m_fixture.Create();
    QCOMPARE(setup->objectName(), QStringLiteral("SetupClass"));
    QCOMPARE(setup->windowTitle(), QStringLiteral("Preferences"));
    // The form's maximum (566 x 600) cut its longer labels: the dialog grows to what its texts need.
    QCOMPARE(setup->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(!setup->isVisible());

    auto* tabs = child<QTabWidget>("setupTabWidget");
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), 0);
    const QStringList pages{"tabGeneral", "tabAccount", "tabAudio", "tabNetwork"};
    const QStringList titles{"General", "Account Setup", "Audio Setup", "Network Setup"};
    QCOMPARE(tabs->count(), pages.size());
    // The lists run in tab order, so this fixes the position of each page as well as its name and
    // title. Other tests rely on it, taking index 1 for the account page.
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), pages[i]);
        QCOMPARE(tabs->tabText(i), titles[i]);
    }

    // The class names are matched with inherits, which accepts subclasses. For cmbDataServer the
    // subclass itself is asked for, as a plain QComboBox would not do there.
    const QList<QPair<const char*, const char*>> widgets = {
        {"cmbUpdateLevel", "QComboBox"}, {"cmbLogLevel", "QComboBox"}, {"cmbWatchdog", "QComboBox"},
        {"editCalleridUrl", "QLineEdit"}, {"editQuickAccess", "QLineEdit"}, {"chkLinkStart", "QCheckBox"},
        {"radioCloseExit", "QRadioButton"}, {"radioCloseHide", "QRadioButton"}, {"chkSaveLogs", "QCheckBox"},
        {"sliderCaptureDelay", "QSlider"}, {"selectProfile", "QComboBox"}, {"btnProfileRevert", "QPushButton"},
        {"cbEnableProfiles", "QCheckBox"}, {"txtAccountType", "QLabel"}, {"btnValidateAccount", "QPushButton"},
        {"btnClearAccount", "QPushButton"}, {"editLocation", "QLineEdit"}, {"btnManageOnline", "QPushButton"},
        {"btnSpeakerPhone", "QToolButton"}, {"cmbRinger", "QComboBox"}, {"chkSIPTCP", "QCheckBox"},
        {"cmbSIPDestPort", "QComboBox"}, {"sliderInlatency", "QSlider"}, {"btnAudioControlPanel", "QPushButton"},
        {"btnTestNetwork", "QPushButton"}, {"radioUdpPortSpecific", "QRadioButton"}, {"editUdpPort", "QLineEdit"},
        {"cmbDataServer", "KxComboBox"}, {"chkDataServerForce", "QCheckBox"}, {"buttonBox", "QDialogButtonBox"}};
    for (const auto& w : widgets) {
        QObject* object = setup->findChild<QObject*>(QLatin1String(w.first));
        QVERIFY2(object, w.first);
        QVERIFY2(object->inherits(w.second), w.first);
    }

    QCOMPARE(child<QLabel>("txtAccountType")->text(), QStringLiteral("No Account"));
    QCOMPARE(child<QLineEdit>("editPassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QComboBox>("cmbNetSpeed")->itemText(3), QStringLiteral("High Speed DSL/Cable Modem"));
    QCOMPARE(child<QComboBox>("cmbProxyType")->count(), 3);
    // The spaces on both sides belong to the title's text.
    QCOMPARE(child<QGroupBox>("groupMisc")->title(), QStringLiteral("    Miscellaneous    "));
    QCOMPARE(child<QLineEdit>("editProxyHttpPort")->maximumWidth(), 50);
    QCOMPARE(child<QLineEdit>("editProxyHttpsPort")->minimumWidth(), 50);
    auto* slider = child<QSlider>("sliderCaptureDelay");
    // This lower end matters beyond the form: on a first start it becomes the stored capture
    // delay, see firstStart.
    QCOMPARE(slider->minimum(), 200);
    QCOMPARE(slider->maximum(), 5000);
    // Hidden by construction.
    for (const char* name : {"groupStartup", "groupShortcuts", "btnSystemInfo", "btnManageOnline",
                             "cmbSIPDestPort", "lblDestPort", "sliderInlatency"})
        QVERIFY2(setup->findChild<QWidget*>(QLatin1String(name))->isHidden(), name);
    auto* box = child<QDialogButtonBox>("buttonBox");
    // The whole set is compared, so an additional button fails just like a missing one.
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
}

// Saves one picture per page, for example preferences-general.png for the first tab. Without the
// directory variable the test is skipped and not failed.
void TestSetup::screenshots()
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("KX_SCREENSHOT_DIR is not set");
    // Filled before Create, so the device lists are in place by the time the dialog asks for them.
    m_fixture.mics = QStringList{QStringLiteral("Built-in Microphone"), QStringLiteral("USB Headset")};
    m_fixture.speakers = QStringList{QStringLiteral("Built-in Speakers")};
    m_fixture.ringers = m_fixture.speakers;
    Setup* setup = m_fixture.Create();
    setup->DataServerBox()->addItem(QStringLiteral("Frankfurt"));
    setup->show();
    QVERIFY(QTest::qWaitForWindowExposed(setup));
    auto* tabs = child<QTabWidget>("setupTabWidget");
    QDir().mkpath(dir);
    // Indexed by tab position below, so it needs a name for every tab, in tab order.
    const QStringList names{"general", "account", "audio", "network"};
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QVERIFY(setup->grab().save(QDir(dir).filePath(QStringLiteral("preferences-%1.png").arg(names[i]))));
    }
}

// Starts with an empty store and separates what construction writes from what
// InitGeneralPreferences merely shows. Create gets false twice here, and the general part is then
// started by hand.
void TestSetup::firstStart()
{
    Setup* setup = m_fixture.Create(false, false);
    // Construction stores -1, although the registered default is 0. The box shows index 0 later
    // on, and the stored -1 has to survive that.
    QCOMPARE(onDisk(QStringLiteral("pref_proxyConfig")).toString(), QStringLiteral("-1"));
    const QString guid = settingsGetEncoded(QStringLiteral("pref_loginGuid"), QString());
    // QUuid turns malformed text into a null id, so this rejects an empty value and a garbled one
    // alike.
    QVERIFY(!QUuid(guid).isNull());
    QCOMPARE(Xps::Instance()->GetLocationKey(), guid);
    // No stored delay: the slider stays at its minimum, which is stored.
    QCOMPARE(onDisk(QStringLiteral("pref_captureDelay")).toInt(), 200);
    QCOMPARE(child<QLabel>("lblDelay")->text(), QStringLiteral("(200ms)"));
    // The field shows the server in use.
    QCOMPARE(child<QLineEdit>("editAuthenticationServer")->text(), Setup::DefaultWebServerUrl());

    setup->InitGeneralPreferences();
    QCOMPARE(child<QComboBox>("cmbProxyType")->currentIndex(), 0);
    // Showing the first proxy type must not count as choosing it: the store still holds -1.
    QCOMPARE(onDisk(QStringLiteral("pref_proxyConfig")).toString(), QStringLiteral("-1"));
    QVERIFY(!child<QLineEdit>("editProxyHttpAddress")->isEnabled());
    QVERIFY(child<QRadioButton>("radioCloseExit")->isChecked());
    QVERIFY(!child<QLineEdit>("editAuthenticationServer")->isEnabled());

    // The location key is made once.
    m_fixture.setup.reset();
    // The dialog goes first, then the entries that refer to its widgets. Neither step may touch
    // the stored guid, and the second dialog has to take it over instead of making another.
    Pref::DeleteAll();
    m_fixture.Create(false, false);
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_loginGuid"), QString()), guid);
    // Taken out by hand at the end, so that this test leaves no guid of its own behind.
    settingsRemoveEncoded(QStringLiteral("pref_loginGuid"));
}

// All settings are written before Create, and each must reach its widget, with one exception: log
// saving does not carry over into a new start.
void TestSetup::storedStateAtStart()
{
    settingsSetValue(QStringLiteral("pref_saveLogs"), true);
    settingsSetValue(QStringLiteral("pref_captureDelay"), 1000);
    settingsSetValue(QStringLiteral("pref_proxyConfig"), 2);
    settingsSetValue(QStringLiteral("pref_closeOption"), 0);
    settingsSetValue(QStringLiteral("pref_miscLogLevel"), 2);
    Setup* setup = m_fixture.Create(true, false);
    Q_UNUSED(setup);
    // Stored as true above, yet off in the box and on disk: the start itself clears it.
    QVERIFY(!child<QCheckBox>("chkSaveLogs")->isChecked());
    QVERIFY(!onDisk(QStringLiteral("pref_saveLogs")).toBool());
    QCOMPARE(child<QSlider>("sliderCaptureDelay")->value(), 1000);
    QCOMPARE(child<QLabel>("lblDelay")->text(), QStringLiteral("(1000ms)"));
    QCOMPARE(child<QComboBox>("cmbProxyType")->currentIndex(), 2);
    QVERIFY(child<QLineEdit>("editProxyHttpsPort")->isEnabled());
    QVERIFY(child<QRadioButton>("radioCloseHide")->isChecked());
    QCOMPARE(child<QComboBox>("cmbLogLevel")->currentIndex(), 2);
    // Passing true to GetInt skips a value that is only shown, as the switches test in
    // TestSetupAccessors demonstrates. Getting 1 here means the choice took effect without OK or
    // Apply.
    child<QRadioButton>("radioCloseExit")->setChecked(true);
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_closeOption"), true), 1);
}

// A first start's General page: Log Details tells the default level in force, and what closing
// the window does can be chosen (the close prompt's "Always ask" is undone here only).
void TestSetup::generalPageShowsWhatIsInForce()
{
    Setup* setup = m_fixture.Create(true, false);
    setup->show();
    QVERIFY(QTest::qWaitForWindowExposed(setup));
    child<QTabWidget>("setupTabWidget")->setCurrentIndex(0);
    auto* level = child<QComboBox>("cmbLogLevel");
    QCOMPARE(level->currentIndex(), -1);
    // Text is drawn in the box's left part, where a box without a current entry is blank.
    const QImage drawn = level->grab().toImage();
    // Counts dark pixels, grey below 160, in the left half of the box. The first four columns are
    // left out to keep the frame from counting, and the right half because the drop-down arrow is
    // there. A box 200 pixels wide is scanned from x = 4 to 99.
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 4; x < drawn.width() / 2; ++x)
            inked += qGray(drawn.pixel(x, y)) < 160 ? 1 : 0;
    QVERIFY2(inked > 40, qPrintable(QString::number(inked)));
    // The text follows the language, and comes back with it.
    LevelTranslator polish;
    // The language change reaches the widgets through posted events and the repaint follows later,
    // so both comparisons retry while the event loop runs.
    QCoreApplication::installTranslator(&polish);
    QTRY_VERIFY(level->grab().toImage() != drawn);
    QCoreApplication::removeTranslator(&polish);
    QTRY_COMPARE(level->grab().toImage(), drawn);
    auto* shutdown = child<QGroupBox>("groupShutdown");
    QVERIFY(shutdown->isVisible());
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QVERIFY(setup->grab().save(QDir(dir).filePath(QStringLiteral("preferences-general-first-start.png"))));
    // Clicks near the left edge, on the round indicator. The default would be the centre, which
    // may lie beyond the text of a stretched radio button, where a click does nothing.
    QTest::mouseClick(child<QRadioButton>("radioCloseHide"), Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_closeOption"), true), 0);
    QVERIFY(child<QCheckBox>("chkExitAsk")->isVisible());
}

// Translating again means new texts in the combo boxes. Three things are at stake: entries added
// at run time must stay, a value in force must be selected again, and a selection that was never
// applied is dropped.
void TestSetup::retranslationKeepsDataServersAndSelections()
{
    settingsSetValue(QStringLiteral("pref_miscUpdateLevel2"), 2);
    Setup* setup = m_fixture.Create();
    QComboBox* servers = setup->DataServerBox();
    QCOMPARE(servers, child<QComboBox>("cmbDataServer"));
    servers->addItem(QStringLiteral("Frankfurt"));
    servers->addItem(QStringLiteral("Test Dallas"));
    child<QComboBox>("cmbNetSpeed")->setCurrentIndex(3); // shown, not applied

    setup->Retranslate();
    // The entry the box starts with plus the two added above; the first added one keeps index 1.
    QCOMPARE(servers->count(), 3);
    QCOMPARE(servers->itemText(1), QStringLiteral("Frankfurt"));
    QCOMPARE(child<QComboBox>("cmbUpdateLevel")->currentIndex(), 2);
    QCOMPARE(child<QComboBox>("cmbNetSpeed")->currentIndex(), 0); // back to the value in force
    // Still four entries: the translated texts replace the old ones and are not appended to them.
    QCOMPARE(child<QComboBox>("cmbLogLevel")->count(), 4);
    QVERIFY(!child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->text().isEmpty());
}

void TestSetup::schoolEditionKeepsTheAccountTab_data()
{
    QTest::addColumn<QString>("accountSkin");
    QTest::addColumn<bool>("school");
    QTest::newRow("pz") << QStringLiteral("pz") << false;
    QTest::newRow("wrf") << QStringLiteral("wrf") << true;
    // The leading space and the capitals show that the stored skin is trimmed and compared without
    // regard to case.
    QTest::newRow("WRF as stored") << QStringLiteral(" WRF") << true;
}

// The school edition hides the profile and login widgets but keeps the page itself, so the tab
// count is 4 in every row.
void TestSetup::schoolEditionKeepsTheAccountTab()
{
    QFETCH(QString, accountSkin);
    QFETCH(bool, school);
    settingsSetValue(QStringLiteral("pref_acctSkin"), accountSkin);
    Setup* setup = m_fixture.Create(false, false);
    auto* tabs = child<QTabWidget>("setupTabWidget");
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("tabAccount"));
    // Compared with the flag itself, so the widgets must be hidden for the school and must not be
    // hidden otherwise.
    for (const char* name : {"cbEnableProfiles", "widgetProfiles", "groupboxLoginDetails"})
        QCOMPARE(setup->findChild<QWidget*>(QLatin1String(name))->isHidden(), school);
    // Leaving and entering the account mode moves the page, never doubles it.
    setup->SetAccountSetupMode(true);
    QCOMPARE(tabs->count(), 4);
    setup->SetAccountSetupMode(false);
    QCOMPARE(tabs->count(), 3);
    setup->SetAccountSetupMode(true);
    QCOMPARE(tabs->count(), 4);
    // The page returns to its old place at index 1; the count alone would also accept it at the
    // end.
    QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("tabAccount"));
}

// Covers the three ways a device box can start: a stored name that is present, nothing stored, and
// a stored name that is no longer among the devices.
void TestSetup::voiceDevices()
{
    m_fixture.mics = QStringList{QStringLiteral("Mic A"), QStringLiteral("Mic B")};
    m_fixture.speakers = QStringList{QStringLiteral("Speaker A")};
    m_fixture.ringers = QStringList{QStringLiteral("Ringer A")};
    settingsSetValue(QStringLiteral("pref_voiceInputdevice"), QStringLiteral("Mic B"));
    // Not in the ringer list, so the box ends with no selection at index -1. Falling back to the
    // first device is kept for a preference with nothing stored.
    settingsSetValue(QStringLiteral("pref_voiceRingdevice"), QStringLiteral("Unplugged"));
    settingsSetValue(QStringLiteral("pref_voipPort"), 5070);
    // The same as the registered default, which is why the key has to be gone from the store at
    // the end.
    settingsSetValue(QStringLiteral("pref_audioOutlatency"), 300);
    Setup* setup = m_fixture.Create(true, false);
    // Attached before InitVoicePreferences, since a spy records only what is emitted after its
    // creation.
    QSignalSpy changed(setup, &Setup::SignalSetupChanged);
    QVERIFY(!setup->IsVoiceReady());
    setup->InitVoicePreferences();
    QCOMPARE(changed.count(), 1);
    QVERIFY(setup->IsVoiceReady());

    QCOMPARE(child<QComboBox>("cmbMic")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>("cmbMicSP")->currentIndex(), 0); // nothing stored: the first device
    QCOMPARE(child<QComboBox>("cmbRinger")->currentIndex(), -1);
    QCOMPARE(Pref::GetString(QStringLiteral("pref_voiceInputdevice")), QStringLiteral("Mic B")); // by name
    QVERIFY(child<QComboBox>("cmbMicSP")->isHidden());
    QVERIFY(!child<QComboBox>("cmbMic")->isHidden());

    QVERIFY(child<QRadioButton>("radioUdpPortSpecific")->isChecked());
    QVERIFY(child<QLineEdit>("editUdpPort")->isEnabled());
    // Taken with value(), which yields 0 when nothing was recorded: the comparison then fails, but
    // the test does not crash.
    QCOMPARE(m_fixture.sourcePorts.value(0), 5070);
    // Port 0 stands for a random port. Setting it must switch the radio buttons and lock the port
    // field at once.
    Pref::SetValue(QStringLiteral("pref_voipPort"), 0);
    QVERIFY(child<QRadioButton>("radioUdpPortRandom")->isChecked());
    QVERIFY(!child<QLineEdit>("editUdpPort")->isEnabled());

    // Saved at once: the default leaves the store.
    QVERIFY(!onDisk(QStringLiteral("pref_audioOutlatency")).isValid());
    QCOMPARE(child<QLabel>("lblOutlatency")->text(), QStringLiteral("Audio Output (300ms jitter buffer)"));
}

// With no devices the box stays empty and the preference reads as an empty string. No port is
// stored either, so the default of 0 selects the random port.
void TestSetup::noMicrophone()
{
    Setup* setup = m_fixture.Create(true, true);
    Q_UNUSED(setup);
    QCOMPARE(child<QComboBox>("cmbMic")->count(), 0);
    QCOMPARE(Pref::GetString(QStringLiteral("pref_voiceInputdevice")), QString());
    QVERIFY(child<QRadioButton>("radioUdpPortRandom")->isChecked());
}

KX_TEST_MAIN_ISOLATED(TestSetup)
#include "tst_setup.moc"
