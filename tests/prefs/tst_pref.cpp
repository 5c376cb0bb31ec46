/*
 * Checks the registry that ties a preference key to a default, an optional widget and the settings
 * store. A value can exist in three places: typed in the widget, in force in the registry, and
 * written in the store. The tests move it from one to the next and look at all three, reading the
 * file directly where it matters. The registry is static and the widgets outlive the single tests,
 * so cleanup() has to drop the registrations and the stored keys after each one.
 */
#include "prefs/pref.h"
#include "prefs/prefcallback.h"

#include "core/services/settingsstore.h"

#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

// What the settings file itself holds, read past the store's cache.
QVariant onDisk(const QString& key)
{
    settingsSync();
    return QSettings(settingsFileName(), QSettings::IniFormat).value(key);
}

// Counts its calls and answers a fixed value.
struct CountingCallback : Callback
{
    // Points to the test's own counter, which must outlive the callback or be detached from it in
    // time.
    int* calls;
    QVariant answer;
    CountingCallback(int* c, QVariant a) : calls(c), answer(std::move(a)) {}
    QVariant Invoke(const QString&, const QVariant&, const QVariant&, const QVariant&, bool) override
    {
        ++*calls;
        return answer;
    }
};

} // namespace

using namespace KX;

class TestPref : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void sameValue_data();
    void sameValue();
    void saveEqualToDefaultRemoves_data();
    void saveEqualToDefaultRemoves();
    void unregisteredKeysPassThrough();
    void boundAndUnboundSetValue();
    void groupModification();
    void comboRules();
    void storedTextLoadsInTheDefaultsType();
    void secondRegistrationKeepsTheFirst();
    void encodedValuesAreProtected();
    void deleteAllAnswersFromTheStore();
    void isTrue_data();
    void isTrue();
    void bindingMap();

private:
    // Parent of the widgets the tests create with new, so they are freed with the test object and
    // not at the end of each test.
    QWidget m_host;
};

void TestPref::initTestCase()
{
    // A name of its own: the Secret Service is shared by every test of the session.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPref")), S_OK);
}

void TestPref::cleanup()
{
    // The loop below removes just the keys found in the settings file. Protected values are not
    // among them, so a test that leaves one behind removes it itself.
    Pref::DeleteAll();
    for (const QString& key : QSettings(settingsFileName(), QSettings::IniFormat).allKeys())
        settingsRemove(key);
}

// The type of the reference decides how the other value is read, so swapping the two can change
// the answer.
void TestPref::sameValue_data()
{
    QTest::addColumn<QVariant>("reference");
    QTest::addColumn<QVariant>("other");
    QTest::addColumn<bool>("same");
    QTest::newRow("text 0 = int 0") << QVariant(0) << QVariant(QStringLiteral("0")) << true;
    // Blank text counts as 0 when the reference is a number. With empty text as the reference, in
    // a later row, 0 is compared as "0" and differs.
    QTest::newRow("blank text = int 0") << QVariant(0) << QVariant(QStringLiteral(" ")) << true;
    QTest::newRow("text 7 != int 0") << QVariant(0) << QVariant(QStringLiteral("7")) << false;
    // QVariant would turn "abc" into 0, so simply converting and comparing would call these equal.
    // Text that is no number has to be told apart first.
    QTest::newRow("word != int 0") << QVariant(0) << QVariant(QStringLiteral("abc")) << false;
    QTest::newRow("text true = bool") << QVariant(true) << QVariant(QStringLiteral("true")) << true;
    QTest::newRow("text 0 = false") << QVariant(false) << QVariant(QStringLiteral("0")) << true;
    QTest::newRow("word != false") << QVariant(false) << QVariant(QStringLiteral("no")) << false;
    QTest::newRow("int 1 = true") << QVariant(true) << QVariant(1) << true;
    QTest::newRow("int 0 = text 0") << QVariant(QStringLiteral("0")) << QVariant(0) << true;
    QTest::newRow("empty text != int 0") << QVariant(QString()) << QVariant(0) << false;
    // Text against text is compared exactly, so a change of case is a real change and gets saved.
    QTest::newRow("text is case-sensitive") << QVariant(QStringLiteral("Guest")) << QVariant(QStringLiteral("guest"))
                                            << false;
    QTest::newRow("text false = bool false") << QVariant(QStringLiteral("false")) << QVariant(false) << true;
}

void TestPref::sameValue()
{
    QFETCH(QVariant, reference);
    QFETCH(QVariant, other);
    QTEST(Pref::SameValue(reference, other), "same");
}

// "kept" says whether the key may be in the file after saving. A value equal to the default must
// leave none, even when it comes in another type, as the text "5" for the number 5.
void TestPref::saveEqualToDefaultRemoves_data()
{
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("kept");
    QTest::newRow("bool default") << QVariant(true) << QVariant(true) << false;
    QTest::newRow("bool other") << QVariant(true) << QVariant(false) << true;
    QTest::newRow("int default as text") << QVariant(5) << QVariant(QStringLiteral("5")) << false;
    QTest::newRow("int other") << QVariant(5) << QVariant(6) << true;
    QTest::newRow("string default") << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("x")) << false;
    QTest::newRow("string other") << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("y")) << true;
}

void TestPref::saveEqualToDefaultRemoves()
{
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, value);
    QFETCH(bool, kept);
    const QString key = QStringLiteral("pref_t");
    // An old value is stored first; otherwise the key would be missing from the start and its
    // removal would prove nothing.
    settingsSetValue(key, QStringLiteral("stale"));
    Pref::RegisterPlain(key, defaultValue);
    QVERIFY(Pref::SetValue(key, value, true));
    QCOMPARE(onDisk(key).isValid(), kept);
    // Registered again later with another default, an absent key takes that default.
    if (!kept) {
        // Since no copy of the old default was written, a later change of the default reaches
        // users who never chose another value.
        Pref::DeleteAll();
        Pref::RegisterPlain(key, QStringLiteral("other"));
        QCOMPARE(Pref::GetString(key, true), QStringLiteral("other"));
    }
}

void TestPref::unregisteredKeysPassThrough()
{
    // A key that is neither registered nor stored reads as 0, empty or false; ReadBool() lets the
    // caller name the fallback instead.
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_absent")), 0);
    QCOMPARE(Pref::GetString(QStringLiteral("pref_absent")), QString());
    QVERIFY(!Pref::GetBool(QStringLiteral("pref_absent")));
    QVERIFY(Pref::ReadBool(QStringLiteral("pref_absent"), true));
    // Written at once, whatever `save` says.
    QVERIFY(Pref::SetValue(QStringLiteral("pref_direct"), 42, false));
    QCOMPARE(onDisk(QStringLiteral("pref_direct")).toInt(), 42);
    // Without a registration there is nothing to compare with, so the key does not count as
    // modified and cannot take a callback.
    QVERIFY(!Pref::IsKeyModified(QStringLiteral("pref_direct")));
    QVERIFY(!Pref::SetCallback(QStringLiteral("pref_direct"), nullptr));
}

// SetValue() returns false for a key bound to a widget, even when it saves, and true for one
// without. The result tells which path was taken, not whether something failed.
void TestPref::boundAndUnboundSetValue()
{
    auto* edit = new QLineEdit(&m_host);
    Pref::RegisterWidget(QStringLiteral("pref_bound"), QStringLiteral("a"), edit, Pref::AccountGroup);
    Pref::RegisterPlain(QStringLiteral("pref_unbound"), 1);
    QCOMPARE(edit->text(), QStringLiteral("a"));

    // Bound: only the widget changes until saved.
    QVERIFY(!Pref::SetValue(QStringLiteral("pref_bound"), QStringLiteral(" b "), false));
    // With true the read gives the value in force, with false what the widget holds now. Here they
    // differ, "a" against "b", and that difference is what makes the key modified.
    QCOMPARE(Pref::GetString(QStringLiteral("pref_bound"), true), QStringLiteral("a"));
    QCOMPARE(Pref::GetString(QStringLiteral("pref_bound"), false), QStringLiteral("b")); // read trimmed
    QVERIFY(Pref::IsKeyModified(QStringLiteral("pref_bound")));
    QVERIFY(!onDisk(QStringLiteral("pref_bound")).isValid());
    // Saves and sets the widget's state in one call: the text goes to the file and the field ends
    // up disabled.
    QVERIFY(!Pref::SetValue(QStringLiteral("pref_bound"), QStringLiteral("c"), true, Pref::Disable));
    QCOMPARE(onDisk(QStringLiteral("pref_bound")).toString(), QStringLiteral("c"));
    QVERIFY(!edit->isEnabled());
    QVERIFY(!Pref::IsKeyModified(QStringLiteral("pref_bound")));

    // Unbound: the value in force changes at once; nothing is written without save.
    QVERIFY(Pref::SetValue(QStringLiteral("pref_unbound"), 3, false));
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_unbound"), true), 3);
    QVERIFY(!onDisk(QStringLiteral("pref_unbound")).isValid());
    QVERIFY(!Pref::IsKeyModified(QStringLiteral("pref_unbound"))); // group 0 never counts
}

void TestPref::groupModification()
{
    auto* user = new QLineEdit(&m_host);
    auto* port = new QLineEdit(&m_host);
    auto* misc = new QCheckBox(&m_host);
    Pref::RegisterWidget(QStringLiteral("pref_u"), QString(), user, Pref::AccountGroup);
    Pref::RegisterWidget(QStringLiteral("pref_p"), 0, port, Pref::ProxyGroup);
    // Entries in NoGroup are loaded, reverted and saved with all the others, but do not make a
    // group count as modified.
    Pref::RegisterWidget(QStringLiteral("pref_m"), false, misc, Pref::NoGroup);
    QVERIFY(!Pref::IsGroupModified(Pref::AccountGroup));
    QVERIFY(!Pref::IsGroupModified(Pref::ProxyGroup)); // "0" in the field equals int 0

    misc->setChecked(true);
    // The box now differs from its stored value, and still nothing is reported for this group.
    QVERIFY(!Pref::IsGroupModified(Pref::NoGroup));
    port->setText(QStringLiteral("8080"));
    QVERIFY(Pref::IsGroupModified(Pref::ProxyGroup));
    QVERIFY(!Pref::IsGroupModified(Pref::AccountGroup));

    QCOMPARE(Pref::SaveGroup(Pref::ProxyGroup), S_OK);
    QCOMPARE(onDisk(QStringLiteral("pref_p")).toString(), QStringLiteral("8080"));
    QVERIFY(!onDisk(QStringLiteral("pref_m")).isValid()); // other groups wait for SaveAll
    QVERIFY(!Pref::IsGroupModified(Pref::ProxyGroup));

    user->setText(QStringLiteral("typed"));
    // Puts the widgets of all groups back to the values in force, so the typed name and the tick
    // are both lost.
    Pref::RevertAll();
    QCOMPARE(user->text(), QString());
    QVERIFY(!misc->isChecked());
    // The revert cleared the tick, so it has to be set again for SaveAll() to have something to
    // write.
    misc->setChecked(true);
    QCOMPARE(Pref::SaveAll(), S_OK);
    QCOMPARE(onDisk(QStringLiteral("pref_m")).toBool(), true);
}

void TestPref::comboRules()
{
    auto* combo = new QComboBox(&m_host);
    combo->addItems({QStringLiteral("Minimum"), QStringLiteral("More")});
    int calls = 0;
    // Default beyond the items: no current item, and a read gives the value in force unasked.
    Pref* level = Pref::Register(QStringLiteral("pref_level"), 99, Pref::NoGroup, combo, false,
                                 new CountingCallback(&calls, QVariant(99)));
    // With two items, 99 fits no index. The box shows nothing selected, and the value must not be
    // cut down to the last item.
    QCOMPARE(combo->currentIndex(), -1);
    // Forgets calls made during registration, so the next check counts just those caused by the
    // read.
    calls = 0;
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_level")), 99);
    QCOMPARE(calls, 0);
    // The callback points to the local counter, so it is detached before the function ends.
    level->SetCallback(nullptr);

    // A text that names no item leaves the box without a current item.
    auto* devices = new QComboBox(&m_host);
    devices->addItems({QStringLiteral("Mic A"), QStringLiteral("Mic B")});
    Pref::RegisterWidget(QStringLiteral("pref_dev"), QString(), devices, Pref::NoGroup);
    Pref::SetValue(QStringLiteral("pref_dev"), QStringLiteral("Mic B"));
    QCOMPARE(devices->currentIndex(), 1);
    // Item texts are matched with their case: "mic b" does not find "Mic B", and the earlier
    // selection is dropped instead of kept.
    Pref::SetValue(QStringLiteral("pref_dev"), QStringLiteral("mic b"));
    QCOMPARE(devices->currentIndex(), -1);

    // Refilled items get the stored index back.
    Pref::SetValue(QStringLiteral("pref_level"), 1, true);
    // Clearing and refilling makes the first item current. RefreshComboIndexes() has to bring back
    // the stored 1, or the box would show "Minimum" for a user who chose "More".
    combo->clear();
    combo->addItems({QStringLiteral("Minimum"), QStringLiteral("More")});
    Pref::RefreshComboIndexes();
    QCOMPARE(combo->currentIndex(), 1);
}

void TestPref::storedTextLoadsInTheDefaultsType()
{
    // After a restart the settings file gives every value back as text.
    QSettings file(settingsFileName(), QSettings::IniFormat);
    // Written as text on purpose, past the store, to get the state a restart finds.
    file.setValue(QStringLiteral("pref_speed"), QStringLiteral("2"));
    file.setValue(QStringLiteral("pref_flag"), QStringLiteral("false"));
    file.sync();
    // Opening the application's settings again makes the store take in what was just written to
    // the file.
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestPref")), S_OK);

    auto* combo = new QComboBox(&m_host);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    auto* check = new QCheckBox(&m_host);
    // Ticked beforehand, so the stored "false" really has to clear it. Read as plain non-empty
    // text, "false" could pass for true.
    check->setChecked(true);
    Pref::RegisterWidget(QStringLiteral("pref_speed"), 0, combo, Pref::NoGroup);
    Pref::RegisterWidget(QStringLiteral("pref_flag"), true, check, Pref::NoGroup);
    // The text "2" has to become the number 2 to select the third item; taken as an item name it
    // would match none of a, b and c.
    QCOMPARE(combo->currentIndex(), 2);
    QVERIFY(!check->isChecked());
    QCOMPARE(Pref::GetValue(QStringLiteral("pref_speed"), true).userType(), int(QMetaType::Int));
}

void TestPref::secondRegistrationKeepsTheFirst()
{
    auto* first = new QLineEdit(&m_host);
    auto* second = new QLineEdit(&m_host);
    Pref::RegisterWidget(QStringLiteral("pref_twice"), QStringLiteral("d1"), first, Pref::AccountGroup);
    // Changed between the two registrations to show that the second one is not without effect: it
    // loads the first widget anew.
    settingsSetValue(QStringLiteral("pref_twice"), QStringLiteral("new"));
    Pref* again = Pref::RegisterWidget(QStringLiteral("pref_twice"), QStringLiteral("d2"), second, Pref::ProxyGroup);
    QCOMPARE(again->Default().toString(), QStringLiteral("d1"));
    // Default, widget and group all stay those of the first call. The second field is not bound
    // and remains empty, so a page that registers a key twice gets a dead field.
    QCOMPARE(again->Widget(), first);
    QCOMPARE(again->PageGroup(), int(Pref::AccountGroup));
    QCOMPARE(first->text(), QStringLiteral("new"));
    QCOMPARE(second->text(), QString());
}

void TestPref::encodedValuesAreProtected()
{
    auto* password = new QLineEdit(&m_host);
    Pref::RegisterEncodedWidget(QStringLiteral("pref_acctPassword"), QString(), password, Pref::AccountGroup);
    Pref::RegisterEncoded(QStringLiteral("pref_locationId"), 0);
    // A number default still reads back as text.
    QCOMPARE(Pref::GetValue(QStringLiteral("pref_locationId"), true).userType(), int(QMetaType::QString));
    QCOMPARE(Pref::GetString(QStringLiteral("pref_locationId"), true), QStringLiteral("0"));

    password->setText(QStringLiteral("s3cret"));
    QCOMPARE(Pref::SaveGroup(Pref::AccountGroup), S_OK);
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QString()), QStringLiteral("s3cret"));
    QFile file(settingsFileName());
    // A settings file that does not exist yet is fine too, since then the password cannot be in
    // it.
    QVERIFY(!file.open(QIODevice::ReadOnly) || !file.readAll().contains("s3cret"));

    // Clearing the field and saving removes the secret itself, not only the file's key.
    password->clear();
    QCOMPARE(Pref::SaveGroup(Pref::AccountGroup), S_OK);
    // The fallback "gone" comes back only if the entry is missing; a stored empty password would
    // come back as empty text.
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctPassword"), QStringLiteral("gone")), QStringLiteral("gone"));

    // An unregistered protected value is written to the protected store as well.
    QVERIFY(Pref::SetValue(QStringLiteral("pref_acctEMail"), QStringLiteral("a@b.example"), false, -1, true));
    QCOMPARE(settingsGetEncoded(QStringLiteral("pref_acctEMail"), QString()), QStringLiteral("a@b.example"));
    QVERIFY(!onDisk(QStringLiteral("pref_acctEMail")).isValid());
    // cleanup() goes by the keys in the settings file and would not find this one.
    settingsRemoveEncoded(QStringLiteral("pref_acctEMail"));
}

void TestPref::deleteAllAnswersFromTheStore()
{
    Pref::RegisterPlain(QStringLiteral("pref_x"), 5);
    Pref::SetValue(QStringLiteral("pref_x"), 6, false);
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_x")), 6);
    Pref::DeleteAll();
    QVERIFY(!Pref::Find(QStringLiteral("pref_x")));
    // Neither the unsaved 6 nor the default 5 survives: with the registration gone and nothing
    // stored, the read falls back to 0.
    QCOMPARE(Pref::GetInt(QStringLiteral("pref_x")), 0);
    QVERIFY(!Pref::Find(QString()));
}

// Stricter than a conversion to bool, which would take 2 and the word "no" as true. The accepted
// words may be in any case.
void TestPref::isTrue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("isTrue");
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("bool") << QVariant(true) << true;
    QTest::newRow("YES") << QVariant(QStringLiteral("YES")) << true;
    QTest::newRow("t") << QVariant(QStringLiteral("t")) << true;
    QTest::newRow("Ok") << QVariant(QStringLiteral("Ok")) << true;
    QTest::newRow("2") << QVariant(2) << false;
    QTest::newRow("no") << QVariant(QStringLiteral("no")) << false;
    QTest::newRow("empty") << QVariant(QString()) << false;
}

void TestPref::isTrue()
{
    QFETCH(QVariant, value);
    Pref* entry = Pref::RegisterPlain(QStringLiteral("pref_yes"), false);
    // The entry's default is a bool, yet the value has to arrive unconverted; otherwise 2 would
    // already have become true before IsTrue() sees it.
    Pref::SetValue(QStringLiteral("pref_yes"), value);
    QTEST(entry->IsTrue(), "isTrue");
}

// Widgets bound by BindWidget() follow other rules than registered keys: the value loads on
// binding and is written on unbinding, with no group or modified state checked here.
void TestPref::bindingMap()
{
    auto* check = new QCheckBox(&m_host);
    // A three-state box stores the check state as a number: 0 unchecked, 1 partial, 2 checked.
    check->setTristate(true);
    auto* slider = new QSlider(&m_host);
    slider->setRange(0, 100);
    auto* button = new QPushButton(&m_host);
    button->setCheckable(true);
    auto* secret = new QLineEdit(&m_host);
    secret->setEchoMode(QLineEdit::Password);
    auto* never = new QLineEdit(&m_host);

    settingsSetValue(QStringLiteral("mem_check"), 1);
    Pref::BindWidget(check, QStringLiteral("mem_check"), 0);
    // The stored 1 wins over the default 0.
    QCOMPARE(check->checkState(), Qt::PartiallyChecked);
    Pref::BindWidget(slider, QStringLiteral("mem_slider"), 40);
    QCOMPARE(slider->sliderPosition(), 40);
    Pref::BindWidget(button, QStringLiteral("mem_button"), QStringLiteral("true"));
    QVERIFY(button->isChecked());
    Pref::BindWidget(secret, QStringLiteral("mem_pin"), QString());

    check->setCheckState(Qt::Checked);
    secret->setText(QStringLiteral("4711"));
    // Unbinding writes the widget's present value, so it has to happen while the widget still
    // holds what the user left there.
    Pref::UnbindWidget(check);
    Pref::UnbindWidget(slider);
    Pref::UnbindWidget(secret);
    QCOMPARE(onDisk(QStringLiteral("mem_check")).toInt(), 2);
    // Written although it equals the default of 40, unlike a registered key, which would be
    // removed.
    QCOMPARE(onDisk(QStringLiteral("mem_slider")).toInt(), 40);
    // A password field is kept with the protected values only.
    QVERIFY(!onDisk(QStringLiteral("mem_pin")).isValid());
    QCOMPARE(settingsGetEncoded(QStringLiteral("mem_pin"), QString()), QStringLiteral("4711"));
    settingsRemoveEncoded(QStringLiteral("mem_pin"));

    // Unbound now, and never bound: saving writes nothing.
    check->setCheckState(Qt::Unchecked);
    Pref::SaveWidget(check);
    Pref::SaveWidget(never);
    QCOMPARE(onDisk(QStringLiteral("mem_check")).toInt(), 2);
}

KX_TEST_MAIN_ISOLATED(TestPref)
#include "tst_pref.moc"
