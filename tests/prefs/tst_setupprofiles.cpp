// Account profiles against the session's Secret Service (gnome-keyring): enabled, switched,
// added, duplicated, removed and reverted; the settings file never holds a password.
#include "setupfixture.h"

#include "tests/support/boxanswerer.h"
#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace KX;
using KxTest::onDisk;

// Fills in the account form, works the profile controls and then compares three places: the
// dialog, the profile list in the settings, and the passwords, which are kept apart under each
// profile's id. One test needs an environment without a Secret Service and the others need one
// with it, so init() skips whichever do not fit.
class TestSetupProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enabling_data();
    void enabling();
    void switchingSavesThenLoads();
    void newProfileLeavesTheOthersAlone();
    void duplicateAndRemove();
    void revertMode();
    void validatedUserGetsAProfile();
    void blankNameOnLeaving();
    void withoutSecretServiceNoPasswordIsKept();

private:
    template <class T>
    T* child(const char* name) const
    {
        return m_fixture.setup->findChild<T*>(QLatin1String(name));
    }
    QComboBox* Box() const { return child<QComboBox>("selectProfile"); }
    void Type(const QString& user, const QString& password, const QString& first);
    // Enables profiles, answering the question with Yes.
    void Enable();
    // Two profiles, "ann" (current after this) and "bob".
    void TwoProfiles();
    // Setting the index alone is what a program does; QComboBox emits activated() only for a
    // user's choice, so it is emitted here by hand.
    void Choose(int index);
    QVariantList Stored() const { return settingsGetValue(QStringLiteral("_accountProfiles"), QVariantList(), false).toList(); }
    QString SecretOf(int index) const
    {
        const QString id = Stored().value(index).toMap().value(QStringLiteral("id")).toString();
        return settingsGetEncoded(QStringLiteral("_accountProfilePassword_") + id, QStringLiteral("<none>"));
    }
    void NoPasswordInTheFile();

    KxTest::SetupFixture m_fixture;
    QStringList m_secrets; // profile passwords written, to look for in the file
};

void TestSetupProfiles::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestSetupProfiles")), S_OK);
}

void TestSetupProfiles::init()
{
    // The variable splits the class into two runs: where it is set only this one test runs,
    // elsewhere all but this one.
    if (QTest::currentTestFunction() == QLatin1String("withoutSecretServiceNoPasswordIsKept")) {
        if (!qEnvironmentVariableIsSet("KX_NO_SECRET_SERVICE"))
            QSKIP("runs as its own suite, without a Secret Service");
    } else if (qEnvironmentVariableIsSet("KX_NO_SECRET_SERVICE")) {
        QSKIP("needs the Secret Service");
    }
    m_fixture.Reset();
    // Written before Create(), as the dialog reads its preferences while it is being made.
    settingsSetValue(QStringLiteral("pref_proxyConfig"), 0);
    m_fixture.Create();
}

void TestSetupProfiles::cleanup()
{
    // The password keys can be built only from the ids in the stored list, so the passwords go
    // first and the fixture is reset afterwards.
    for (int i = 0; i < Stored().size(); ++i) {
        const QString id = Stored().at(i).toMap().value(QStringLiteral("id")).toString();
        settingsRemoveEncoded(QStringLiteral("_accountProfilePassword_") + id);
    }
    for (const char* key : {"pref_acctUsername", "pref_acctPassword", "pref_acctFirstname"})
        settingsRemoveEncoded(QLatin1String(key));
    m_fixture.Reset();
    m_secrets.clear();
}

// Fills in the form only; nothing is stored until the dialog saves the profile.
void TestSetupProfiles::Type(const QString& user, const QString& password, const QString& first)
{
    child<QLineEdit>("editUserName")->setText(user);
    child<QLineEdit>("editPassword")->setText(password);
    child<QLineEdit>("editFirstname")->setText(first);
    // An empty password is not noted, because every file "contains" the empty string and the
    // search would report it as found.
    if (!password.isEmpty())
        m_secrets << password;
}

void TestSetupProfiles::Enable()
{
    // Set before the click, because the question is asked while the click is being handled.
    KxTest::answerWith(QMessageBox::Yes);
    child<QCheckBox>("cbEnableProfiles")->click();
}

// Enabling turns the form's content into profile 0, "ann". Adding makes profile 1 and shows an
// empty form, which is filled in for "bob" and saved explicitly. Choosing 0 at the end leaves ann
// loaded.
void TestSetupProfiles::TwoProfiles()
{
    Type(QStringLiteral("ann"), QStringLiteral("ann-secret-1"), QStringLiteral("Ann"));
    Enable();
    child<QPushButton>("btnProfileAdd")->click();
    Type(QStringLiteral("bob"), QStringLiteral("bob-secret-2"), QStringLiteral("Bob"));
    m_fixture.setup->SaveCurrentProfile(QString());
    Choose(0);
}

void TestSetupProfiles::Choose(int index)
{
    Box()->setCurrentIndex(index);
    emit Box()->activated(index);
}

void TestSetupProfiles::NoPasswordInTheFile()
{
    // Pending settings are written out first; otherwise the file could lack a password that is
    // about to be saved into it.
    settingsSync();
    QFile file(settingsFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const QString& secret : qAsConst(m_secrets))
        QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(secret));
    // Beyond the passwords themselves, no entry may carry this word. The search heeds case, so it
    // targets a lower-case field name in a stored profile.
    QVERIFY(!bytes.contains("password"));
}

// The name in the third column doubles as the switch: where it is blank, every check expects
// profiles to be off.
void TestSetupProfiles::enabling_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("name"); // of the first profile; "" when none was made
    QTest::newRow("with a user name") << "ann@example.com" << int(QMessageBox::Yes) << "ann@example.com";
    // A profile needs a name even when the form has no user, so a fixed one is used.
    QTest::newRow("without one") << "" << int(QMessageBox::Yes) << "Default Account";
    QTest::newRow("declined") << "ann@example.com" << int(QMessageBox::No) << "";
}

void TestSetupProfiles::enabling()
{
    QFETCH(QString, user);
    QFETCH(int, answer);
    QFETCH(QString, name);
    Type(user, QStringLiteral("first-secret"), QStringLiteral("Ann"));
    QSignalSpy profiles(m_fixture.setup.get(), &Setup::SignalAccountProfiles);
    KxTest::answerWith(QMessageBox::StandardButton(answer));
    child<QCheckBox>("cbEnableProfiles")->click();
    const bool on = !name.isEmpty();
    // A declined question has to take the tick back, although the click had already set it.
    QCOMPARE(child<QCheckBox>("cbEnableProfiles")->isChecked(), on);
    QCOMPARE(onDisk(QStringLiteral("pref_multipleProfiles")).toBool(), on);
    // The two parts take turns: the checkbox is shown while profiles are off, the profile controls
    // while they are on.
    QCOMPARE(child<QWidget>("widgetProfiles")->isHidden(), !on);
    QCOMPARE(child<QWidget>("widgetProfileCheckbox")->isHidden(), on);
    QCOMPARE(Stored().size(), on ? 1 : 0);
    if (!on)
        return;
    QCOMPARE(Box()->itemText(0), name);
    QCOMPARE(Stored().first().toMap().value(QStringLiteral("alias")).toString(), name);
    // Enabling alone moves the typed password into the Secret Service; no separate save is needed.
    QCOMPARE(SecretOf(0), QStringLiteral("first-secret"));
    QVERIFY(!profiles.isEmpty());
    QCOMPARE(profiles.last().at(0).value<QList<QString>>(), QList<QString>{name});
    QCOMPARE(profiles.last().at(1).toInt(), -1);
    QVERIFY(!profiles.last().at(2).toBool());
    // The last remaining profile cannot be removed, and here it is the only one.
    QVERIFY(!child<QPushButton>("btnProfileRemove")->isEnabled());
    NoPasswordInTheFile();
}

void TestSetupProfiles::switchingSavesThenLoads()
{
    TwoProfiles();
    QCOMPARE(child<QLineEdit>("editUserName")->text(), QStringLiteral("ann"));
    QCOMPARE(child<QLineEdit>("editPassword")->text(), QStringLiteral("ann-secret-1"));
    // Edited and left: the edit goes into the profile that was current.
    child<QLineEdit>("editFirstname")->setText(QStringLiteral("Annie"));
    // Leaving a profile saves the form first and loads the other one second. In the reverse order
    // bob's data would be written into ann's entry, which the name and both passwords below would
    // show.
    Choose(1);
    QCOMPARE(child<QLineEdit>("editUserName")->text(), QStringLiteral("bob"));
    QCOMPARE(child<QLineEdit>("editPassword")->text(), QStringLiteral("bob-secret-2"));
    QCOMPARE(Stored().at(0).toMap().value(QStringLiteral("firstname")).toString(), QStringLiteral("Annie"));
    QCOMPARE(onDisk(QStringLiteral("_accountProfileCurrent")).toInt(), 1);
    QCOMPARE(SecretOf(0), QStringLiteral("ann-secret-1"));
    QCOMPARE(SecretOf(1), QStringLiteral("bob-secret-2"));
    NoPasswordInTheFile();

    // A new run of the dialog finds them, the last one current.
    m_fixture.Create();
    QCOMPARE(Box()->count(), 2);
    QCOMPARE(Box()->currentIndex(), 1);
    QCOMPARE(m_fixture.setup->FindProfile(QStringLiteral("bob")), 1);
    QVERIFY(m_fixture.setup->HasAccountProfile(QStringLiteral("ann")));
    QVERIFY(!m_fixture.setup->HasAccountProfile(QStringLiteral("carl")));
}

void TestSetupProfiles::newProfileLeavesTheOthersAlone()
{
    TwoProfiles();
    // The whole entry is kept, so the later comparison covers every field and not only the user
    // name.
    const QVariantMap ann = Stored().at(0).toMap();
    child<QPushButton>("btnProfileAdd")->click();
    // Profiles are named by their index: the third one, at index 2, becomes "Account 2".
    QCOMPARE(Box()->currentText(), QStringLiteral("Account 2"));
    QCOMPARE(child<QLineEdit>("editUserName")->text(), QString());
    Type(QStringLiteral("carl"), QStringLiteral("carl-secret-3"), QStringLiteral("Carl"));
    // The switch away is what saves carl, and it must put him into entry 2 while entry 0 stays as
    // it was.
    Choose(0);
    QCOMPARE(Stored().at(0).toMap(), ann);
    QCOMPARE(Stored().at(2).toMap().value(QStringLiteral("username")).toString(), QStringLiteral("carl"));
    QCOMPARE(SecretOf(2), QStringLiteral("carl-secret-3"));
    QCOMPARE(child<QLineEdit>("editPassword")->text(), QStringLiteral("ann-secret-1"));
    NoPasswordInTheFile();
}

void TestSetupProfiles::duplicateAndRemove()
{
    TwoProfiles();
    // The copy goes to the end of the list and takes the password along.
    child<QPushButton>("btnProfileDuplicate")->click();
    QCOMPARE(Box()->count(), 3);
    QCOMPARE(Stored().size(), 3);
    QCOMPARE(Stored().at(2).toMap().value(QStringLiteral("username")).toString(), QStringLiteral("ann"));
    QCOMPARE(SecretOf(2), QStringLiteral("ann-secret-1"));
    const QString copyId = Stored().at(2).toMap().value(QStringLiteral("id")).toString();
    // With a shared id, removing the original below would take the copy's password with it.
    QVERIFY(copyId != Stored().at(0).toMap().value(QStringLiteral("id")).toString());

    // Removing profile 0 of three: the former second one is shown, first, and loaded.
    const QString removedId = Stored().at(0).toMap().value(QStringLiteral("id")).toString();
    // Makes the original current again, since Remove acts on the current profile.
    Choose(0);
    KxTest::answerWith(QMessageBox::Yes);
    child<QPushButton>("btnProfileRemove")->click();
    QCOMPARE(Box()->count(), 2);
    QCOMPARE(Box()->currentIndex(), 0);
    // The name stays as it was given: bob moves to index 0 but is still "Account 1".
    QCOMPARE(Box()->currentText(), QStringLiteral("Account 1"));
    QCOMPARE(child<QLineEdit>("editUserName")->text(), QStringLiteral("bob"));
    QCOMPARE(Stored().size(), 2);
    // Its password left the Secret Service with it.
    QCOMPARE(settingsGetEncoded(QStringLiteral("_accountProfilePassword_") + removedId, QStringLiteral("<none>")),
             QStringLiteral("<none>"));

    // Declined, and then refused for the last one.
    KxTest::answerWith(QMessageBox::No);
    child<QPushButton>("btnProfileRemove")->click();
    QCOMPARE(Box()->count(), 2);
    KxTest::answerWith(QMessageBox::Yes);
    child<QPushButton>("btnProfileRemove")->click();
    QCOMPARE(Box()->count(), 1);
    QVERIFY(!child<QPushButton>("btnProfileRemove")->isEnabled());
    // A disabled button ignores clicks, so the slot is called directly to show that it refuses the
    // last profile by itself.
    QMetaObject::invokeMethod(m_fixture.setup.get(), "SlotProfileRemove");
    QCOMPARE(Box()->count(), 1);
    QCOMPARE(Stored().size(), 1);
    NoPasswordInTheFile();
}

// A restricted account arrives while profiles are in use. The profile box gives way to the Revert
// button, listeners get an empty list, and the stored profiles must come through untouched.
void TestSetupProfiles::revertMode()
{
    TwoProfiles();
    // Taken before the account arrives, to show later that an apply in this state changes no
    // stored profile.
    const QVariantList before = Stored();
    CAccountInfo restricted;
    restricted.validated = true;
    restricted.isActive = true;
    restricted.st = true;
    restricted.username = QStringLiteral("kiosk");
    QSignalSpy profiles(m_fixture.setup.get(), &Setup::SignalAccountProfiles);
    m_fixture.setup->SlotXpsValidateAccount(200, 0, restricted, QStringLiteral("test"));
    QVERIFY(!profiles.isEmpty());
    QVERIFY(profiles.last().at(0).value<QList<QString>>().isEmpty());
    QCOMPARE(profiles.last().at(1).toInt(), -99);
    QVERIFY(profiles.last().at(2).toBool());
    QVERIFY(!child<QPushButton>("btnProfileRevert")->isHidden());
    QVERIFY(Box()->isHidden());
    // Nothing is stored while it lasts.
    child<QLineEdit>("editFirstname")->setText(QStringLiteral("Changed"));
    // In the ordinary state this would save the form into the current profile.
    m_fixture.setup->SlotApply();
    QCOMPARE(Stored(), before);
    // Revert loads the profile selected last.
    m_fixture.setup->SelectProfile(-1);
    QVERIFY(child<QPushButton>("btnProfileRevert")->isHidden());
    QCOMPARE(child<QLineEdit>("editUserName")->text(), QStringLiteral("ann"));
    // "Ann" and not "Changed" shows that the form was loaded from the stored profile, and that the
    // edit was dropped.
    QCOMPARE(child<QLineEdit>("editFirstname")->text(), QStringLiteral("Ann"));
    settingsRemoveEncoded(QStringLiteral("pref_acctUsername"));
}

void TestSetupProfiles::validatedUserGetsAProfile()
{
    TwoProfiles();
    // With a name that has no profile, saving adds one and makes it current, whereas the empty
    // argument used elsewhere saves into the current profile. Bob stays at index 1, as the new
    // entry goes to the end.
    m_fixture.setup->SaveCurrentProfile(QStringLiteral("dora"));
    QCOMPARE(Box()->count(), 3);
    QCOMPARE(Box()->currentText(), QStringLiteral("dora"));
    QCOMPARE(Stored().size(), 3);
    QCOMPARE(m_fixture.setup->FindProfile(QStringLiteral("bob")), 1);
}

void TestSetupProfiles::blankNameOnLeaving()
{
    TwoProfiles();
    m_fixture.setup->ShowDialog(nullptr);
    // Focus moves between widgets only take effect in an active window, and the name is corrected
    // when the box loses focus.
    QVERIFY(QTest::qWaitForWindowActive(m_fixture.setup.get()));
    Box()->setFocus();
    // Spaces alone count as no name, so the box falls back to a fixed one.
    Box()->setEditText(QStringLiteral("   "));
    child<QLineEdit>("editFirstname")->setFocus();
    QTRY_COMPARE(Box()->itemText(0), QStringLiteral("Account Profile"));
}

// Without a Secret Service the profile is still made, but its password is given up rather than
// written to the settings file, and the user is told so.
void TestSetupProfiles::withoutSecretServiceNoPasswordIsKept()
{
    Type(QStringLiteral("ann"), QStringLiteral("unkept-secret"), QStringLiteral("Ann"));
    QStringList shown;
    KxTest::whenBoxShown([&shown](QMessageBox* box) {
        shown << box->text();
        box->button(QMessageBox::Yes)->click();
        // The second answerer is set from within the first, so the boxes are taken in turn: first
        // the question, then the notice about the password.
        KxTest::whenBoxShown([&shown](QMessageBox* next) {
            shown << next->text();
            next->button(QMessageBox::Ok)->click();
        });
    });
    child<QCheckBox>("cbEnableProfiles")->click();
    // Both boxes open and close within the click, so no waiting is needed here.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.last().startsWith(QStringLiteral("The password of this account profile could not be kept")),
             qPrintable(shown.last()));
    // The profile itself is stored; only its password is missing.
    QCOMPARE(Stored().size(), 1);
    QCOMPARE(SecretOf(0), QStringLiteral("<none>"));
    // Told once per run.
    m_fixture.setup->SaveCurrentProfile(QString());
    QCOMPARE(shown.size(), 2);
    // The typed password was noted by Type(), so this shows that it did not end up in the file for
    // want of a better place.
    NoPasswordInTheFile();
}

KX_TEST_MAIN_ISOLATED(TestSetupProfiles)
#include "tst_setupprofiles.moc"
