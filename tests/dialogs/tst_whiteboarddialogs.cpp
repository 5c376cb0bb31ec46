/*
 * Drives the whiteboard dialogs and popups by clicking their real widgets, then checks what comes
 * back through getters, signals and the settings store. Qt Test runs the private slots in
 * declaration order, and a slot ending in _data fills the rows that its namesake fetches with
 * QFETCH. Each test builds its widgets on the stack, so only the settings store carries state from
 * one test to the next. It must be open before a test uses it, and the text defaults tests set or
 * remove their keys before they build the dialog.
 */
#include "dialogs/whiteboard/dialogurltext.h"
#include "dialogs/whiteboard/sharingmenu.h"
#include "dialogs/whiteboard/textdefaults.h"
#include "dialogs/whiteboard/urlminitoolbar.h"

#include "core/services/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

class TestWhiteboardDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void urlCompletion_data();
    void urlCompletion();
    void urlWarning_data();
    void urlWarning();
    void urlDialogCancelKeepsTheFields();
    void miniToolbarReportsButtons();
    void sharingMenuChoices();
    void sharingMenuRemovesTheFirstMatch();
    void sharingMenuClosesLikeAMenu();
    void textDefaultsStartFromTheDefaults();
    void textDefaultsRoundTrip_data();
    void textDefaultsRoundTrip();
    void textDefaultsCancelStoresNothing();

private:
    static void Screenshot(QWidget* widget, const QString& name);
    static void AddThree(SharingMenu& menu);
};

// Qt Test calls this once before the first test, and a failure here keeps the others from running.
// The separate application name gives the tests settings of their own.
void TestWhiteboardDialogs::initTestCase()
{
    QCOMPARE(settingsOpenApplication(QStringLiteral("PanoptixTestWhiteboardDialogs")), KX::S_OK);
}

// Does nothing unless KX_SCREENSHOT_DIR is set. The folder must already exist, since saving a
// pixmap does not create it, and the save result is not checked, so a missing picture never fails
// a test.
void TestWhiteboardDialogs::Screenshot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KX_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void TestWhiteboardDialogs::urlCompletion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("url");
    QTest::newRow("no scheme") << "example.com/a?b=1" << "http://example.com/a?b=1";
    QTest::newRow("https stays") << "https://example.com" << "https://example.com";
    QTest::newRow("ftp stays") << "ftp://files.example.com/x" << "ftp://files.example.com/x";
    QTest::newRow("scheme in capitals") << "HTTP://Example.com" << "http://example.com";
    QTest::newRow("mail") << "mailto:ann@example.com" << "mailto:ann@example.com";
    // Blanks have to go before the scheme is added, otherwise they would end up inside the
    // address.
    QTest::newRow("blanks around") << "  example.com  " << "http://example.com";
    QTest::newRow("nothing typed") << "" << "";
}

void TestWhiteboardDialogs::urlCompletion()
{
    QFETCH(QString, typed);
    QFETCH(QString, url);
    DialogUrlText dialog;
    dialog.setFields(QStringLiteral("Shown"), typed);
    QCOMPARE(dialog.url(), url);
    QCOMPARE(dialog.displayText(), QStringLiteral("Shown"));
}

void TestWhiteboardDialogs::urlWarning_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("warned");
    QTest::newRow("host and path") << "www.example.com/page" << false;
    QTest::newRow("upper case host") << "Example.COM" << false;
    QTest::newRow("country domain") << "example.de" << false;
    QTest::newRow("https with port") << "https://example.com:8443/x" << false;
    // A mail address has no host part yet passes, while the script row below also has a scheme and
    // no host and is warned about. The check therefore cannot rest on the host alone.
    QTest::newRow("mail") << "mailto:ann@example.com" << false;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blanks") << "   " << true;
    QTest::newRow("no host") << "http://" << true;
    QTest::newRow("a local file") << "/etc/passwd" << true;
    QTest::newRow("script") << "javascript:alert(1)" << true;
}

void TestWhiteboardDialogs::urlWarning()
{
    QFETCH(QString, typed);
    QFETCH(bool, warned);
    DialogUrlText dialog;
    // A new dialog is quiet although its address is still empty; the warning is expected only
    // after an edit, as the "empty" row shows.
    QVERIFY(!dialog.isWarningShown());
    // QLineEdit signals a change only when the text differs. Without this first value, the "empty"
    // row would set "" over "" and no check would run.
    dialog.urlEdit()->setText(QStringLiteral("x"));
    dialog.urlEdit()->setText(typed);
    QCOMPARE(dialog.isWarningShown(), warned);
    // The Active group is named explicitly, so the colour read does not depend on whether the
    // dialog, which is never shown here, has the focus.
    QCOMPARE(dialog.urlEdit()->palette().color(QPalette::Active, QPalette::Text),
             warned ? QColor(Qt::red) : QColor(Qt::black));
    // The warning never blocks Accept.
    QVERIFY(dialog.acceptButton()->isEnabled());
}

void TestWhiteboardDialogs::urlDialogCancelKeepsTheFields()
{
    DialogUrlText dialog;
    // An address without a host, so the first screenshot shows the warning.
    dialog.setFields(QStringLiteral("Docs"), QStringLiteral("http://"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // focusWidget() gives the dialog's own focus child, so this holds even if the window manager
    // has not made the window active.
    QCOMPARE(dialog.focusWidget(), dialog.textEdit());
    Screenshot(&dialog, QStringLiteral("dialogurltext-warning"));
    dialog.cancelButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.displayText(), QStringLiteral("Docs"));
    // The same object is used again after Cancel, so its result has to change from Rejected to
    // Accepted.
    dialog.setFields(QStringLiteral("Docs"), QStringLiteral("docs.example.com"));
    dialog.show();
    Screenshot(&dialog, QStringLiteral("dialogurltext"));
    dialog.acceptButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestWhiteboardDialogs::miniToolbarReportsButtons()
{
    KX::UrlMiniToolbar bar;
    QCOMPARE(bar.size(), QSize(KX::UrlMiniToolbar::kWidth, KX::UrlMiniToolbar::kHeight));
    QSignalSpy pressed(&bar, &KX::UrlMiniToolbar::SignalButtonPressed);
    // Hidden: a click is not the user's any more.
    bar.launchForMeButton()->click();
    // QAbstractButton::click() checks only that the button is enabled and fires on a hidden one
    // too, so the toolbar itself has to drop this click.
    QCOMPARE(pressed.count(), 0);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    Screenshot(&bar, QStringLiteral("urlminitoolbar"));
    bar.launchForEveryoneButton()->click();
    bar.launchForMeButton()->click();
    bar.editButton()->click();
    QCOMPARE(pressed.count(), 3);
    // Each spy entry is the argument list of one emission, in click order; argument 0 is the
    // button's enum value.
    QCOMPARE(pressed.at(0).at(0).toInt(), int(KX::UrlMiniToolbar::ButtonLaunchForEveryone));
    QCOMPARE(pressed.at(1).at(0).toInt(), int(KX::UrlMiniToolbar::ButtonLaunchForMe));
    QCOMPARE(pressed.at(2).at(0).toInt(), int(KX::UrlMiniToolbar::ButtonEdit));
    // The bar stays up until its owner hides it; only the presenter opens links for everyone, and
    // a viewer does not edit the presenter's link: each switch greys its own button.
    QVERIFY(bar.isVisible());
    bar.setLaunchForEveryoneEnabled(false);
    QVERIFY(!bar.launchForEveryoneButton()->isEnabled());
    QVERIFY(bar.launchForMeButton()->isEnabled() && bar.editButton()->isEnabled());
    bar.setEditEnabled(false);
    QVERIFY(!bar.editButton()->isEnabled());
    QVERIFY(bar.launchForMeButton()->isEnabled());
    Screenshot(&bar, QStringLiteral("urlminitoolbar-viewer"));
    bar.setLaunchForEveryoneEnabled(true);
    bar.setEditEnabled(true);
    QVERIFY(bar.launchForEveryoneButton()->isEnabled() && bar.editButton()->isEnabled());
    bar.closeButton()->click();
    QVERIFY(bar.isHidden());
}

// Fills rows 0 to 2 in this order, which the tests rely on when they address rows by index. The
// ids go in as lower case and are expected back as "SIP-A" and so on.
void TestWhiteboardDialogs::AddThree(SharingMenu& menu)
{
    menu.addParticipant(QStringLiteral("sip-a"), QStringLiteral("Ann"));
    menu.addParticipant(QStringLiteral("sip-b"), QStringLiteral("Bob"));
    menu.addParticipant(QStringLiteral("sip-c"), QStringLiteral("Cy"));
}

void TestWhiteboardDialogs::sharingMenuChoices()
{
    SharingMenu menu;
    const SharingMenu::Form& f = menu.form();
    AddThree(menu);
    QSignalSpy accepted(&menu, &SharingMenu::SignalAccepted);
    // Nothing chosen: nothing to accept.
    QVERIFY(!f.btnOk->isEnabled());
    // click() on a disabled button does nothing, so no signal may arrive.
    f.btnOk->click();
    QCOMPARE(accepted.count(), 0);

    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    f.chkSelectAll->click();
    QCOMPARE(menu.selectedParticipants(), (QStringList{"SIP-A", "SIP-B", "SIP-C"}));
    QVERIFY(f.btnOk->isEnabled());
    Screenshot(&menu, QStringLiteral("sharingmenu"));
    // The box follows the list as well as driving it: dropping Bob unticks it, and choosing him
    // again completes the set and ticks it.
    f.listWidget->item(1)->setSelected(false);
    QVERIFY(!f.chkSelectAll->isChecked());
    f.listWidget->item(1)->setSelected(true);
    QVERIFY(f.chkSelectAll->isChecked());

    // One participant for a presenter: of three chosen, one stays.
    f.rbChangePresenter->click();
    QCOMPARE(menu.shareMode(), int(SharingMenu::ChangePresenter));
    // Ann, Bob and Cy were all chosen; the switch to single selection keeps the first one, not the
    // last one clicked.
    QCOMPARE(menu.selectedParticipants(), QStringList{"SIP-A"});
    QVERIFY(!f.chkSelectAll->isEnabled());
    QCOMPARE(f.listWidget->selectionMode(), QAbstractItemView::SingleSelection);
    f.btnOk->click();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(menu.isHidden());

    // The menu is hidden by now, but its mode buttons still have to work, since the same object
    // can be shown again.
    f.rbShareAndPresentCopyOfSlide->click();
    QCOMPARE(menu.shareMode(), int(SharingMenu::ShareAndPresentCopy));
    f.rbShareCopyOfSlide->click();
    QCOMPARE(menu.shareMode(), int(SharingMenu::ShareCopy));
    // Leaving the presenter mode must undo both of its limits: the single selection and the
    // disabled "select all" box.
    QCOMPARE(f.listWidget->selectionMode(), QAbstractItemView::MultiSelection);
    QVERIFY(f.chkSelectAll->isEnabled());
    // Only Ann is still chosen here, so the first click selects all three and the second clears
    // them, which also disables OK again.
    f.chkSelectAll->click();
    QCOMPARE(menu.selectedParticipants().size(), 3);
    f.chkSelectAll->click();
    QVERIFY(menu.selectedParticipants().isEmpty());
    QVERIFY(!f.btnOk->isEnabled());
}

// Ids match without regard to case and adding does not merge duplicates, so "sip-B" fits both the
// second and the fourth row. One call removes one row: Ann, Bob, Cy, Bob again becomes Ann, Cy,
// Bob again.
void TestWhiteboardDialogs::sharingMenuRemovesTheFirstMatch()
{
    SharingMenu menu;
    AddThree(menu);
    menu.addParticipant(QStringLiteral("SIP-B"), QStringLiteral("Bob again"));
    menu.removeParticipant(QStringLiteral("sip-B"));
    QListWidget* list = menu.form().listWidget;
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Cy"));
    QCOMPARE(list->item(2)->text(), QStringLiteral("Bob again"));
    // Removing an unknown id leaves the list as it is.
    menu.removeParticipant(QStringLiteral("nobody"));
    QCOMPARE(list->count(), 3);
    menu.clearParticipants();
    QCOMPARE(list->count(), 0);
}

void TestWhiteboardDialogs::sharingMenuClosesLikeAMenu()
{
    // A second window is needed to take the activation away from the menu.
    QWidget other;
    other.resize(200, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    SharingMenu menu;
    AddThree(menu);
    menu.form().listWidget->item(2)->setSelected(true);
    menu.show();
    menu.activateWindow();
    // The menu must really be active first, or activating the other window would cause no
    // deactivation to react to.
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    other.activateWindow();
    // Activation changes arrive through the event loop, so this polls until the menu hides or the
    // time runs out.
    QTRY_VERIFY(menu.isHidden());
    menu.show();
    // Being closed by a focus change must not lose the choice; Cy is still selected when the menu
    // returns.
    QCOMPARE(menu.selectedParticipants(), QStringList{"SIP-C"});
}

void TestWhiteboardDialogs::textDefaultsStartFromTheDefaults()
{
    // Both keys go before the dialog is built, so values left by an earlier run cannot pass for
    // defaults.
    settingsRemove(QLatin1String(TextDefaults::kFontKey));
    settingsRemove(QLatin1String(TextDefaults::kTabSpacingKey));
    TextDefaults dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const TextDefaults::Form& f = dialog.form();
    QCOMPARE(f.cbFontFamily->currentText(), QStringLiteral("Courier New"));
    QCOMPARE(f.cbFontSize->currentText(), QStringLiteral("10"));
    QVERIFY(!f.chkBold->isChecked() && !f.chkItalic->isChecked());
    QVERIFY(!f.chkUnderline->isChecked() && !f.chkStrikethrough->isChecked());
    QCOMPARE(dialog.tabSpacing(), 8);
    QVERIFY(dialog.width() >= TextDefaults::kWidth && dialog.height() >= TextDefaults::kHeight);
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    Screenshot(&dialog, QStringLiteral("textdefaults"));
}

void TestWhiteboardDialogs::textDefaultsRoundTrip_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("shownTabs");
    QTest::newRow("listed") << "Times New Roman" << 14 << 4 << 4;
    // A font size and family outside the offered lists must still be shown as stored, while the
    // tab spacing is capped: 20 is stored and 16 appears.
    QTest::newRow("unlisted size and family") << "DejaVu Sans" << 13 << 20 << 16;
}

void TestWhiteboardDialogs::textDefaultsRoundTrip()
{
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(int, tabs);
    QFETCH(int, shownTabs);
    // Every style except underline is set, so the later click on underline shows that a change is
    // saved together with the untouched styles.
    QFont stored(family, size);
    stored.setBold(true);
    stored.setItalic(true);
    stored.setStrikeOut(true);
    settingsSetValue(QLatin1String(TextDefaults::kFontKey), stored.toString());
    settingsSetValue(QLatin1String(TextDefaults::kTabSpacingKey), tabs);
    TextDefaults dialog;
    dialog.show();
    const TextDefaults::Form& f = dialog.form();
    QCOMPARE(f.cbFontFamily->currentText(), family);
    QCOMPARE(f.cbFontSize->currentText(), QString::number(size));
    QVERIFY(f.chkBold->isChecked() && f.chkItalic->isChecked() && f.chkStrikethrough->isChecked());
    QVERIFY(!f.chkUnderline->isChecked());
    QCOMPARE(dialog.tabSpacing(), shownTabs);
    f.chkUnderline->click();
    f.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QFont saved;
    QVERIFY(saved.fromString(settingsGetString(QLatin1String(TextDefaults::kFontKey), QString(), false)));
    QCOMPARE(saved.family(), family);
    QCOMPARE(saved.pointSize(), size);
    QVERIFY(saved.bold() && saved.italic() && saved.underline() && saved.strikeOut());
    // Accepting writes the value shown, so in the second row the stored 20 is replaced by 16.
    QCOMPARE(settingsGetInt(QLatin1String(TextDefaults::kTabSpacingKey), 0, false), shownTabs);
    QCOMPARE(dialog.selectedFont(), saved);
}

void TestWhiteboardDialogs::textDefaultsCancelStoresNothing()
{
    // These values differ from the defaults (Courier New 10, spacing 8), so a Cancel that wrote
    // defaults would be noticed as well as one that wrote the edits.
    settingsSetValue(QLatin1String(TextDefaults::kFontKey), QFont(QStringLiteral("Arial"), 12).toString());
    settingsSetValue(QLatin1String(TextDefaults::kTabSpacingKey), 6);
    const QString before = settingsGetString(QLatin1String(TextDefaults::kFontKey), QString(), false);
    TextDefaults dialog;
    dialog.show();
    dialog.form().chkBold->click();
    dialog.form().sbTabSpacing->setValue(10);
    dialog.form().buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(settingsGetString(QLatin1String(TextDefaults::kFontKey), QString(), false), before);
    QCOMPARE(settingsGetInt(QLatin1String(TextDefaults::kTabSpacingKey), 0, false), 6);
}

// The include below pulls in the moc output, which is needed because the Q_OBJECT class is defined
// in a .cpp file.
QTEST_MAIN(TestWhiteboardDialogs)
#include "tst_whiteboarddialogs.moc"
