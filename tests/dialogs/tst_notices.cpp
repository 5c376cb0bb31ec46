// The program's own notices (the plain box with its two shapes, the box that counts down before
// OK unlocks) and the translator that makes QML texts follow the language.
#include "dialogs/kxmessagebox.h"
#include "dialogs/kxmessageboxdelayedaccept.h"
#include "dialogs/kxtranslator.h"

#include "tests/dialogs/startwindowhost.h"
#include "tests/support/isolatedhome.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// A translation of two texts, as a language file would give them.
class GermanTexts : public QTranslator
{
public:
    // Matches on context and source text only; the disambiguation and the plural number are
    // ignored, so the same word can differ by context: "Join" is "Beitreten" without one and
    // "Teilnehmen" under "Login".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context).isEmpty() && QByteArray(source) == "Join")
            return QStringLiteral("Beitreten");
        if (QByteArray(context) == "Login" && QByteArray(source) == "Join")
            return QStringLiteral("Teilnehmen");
        // A null string tells Qt that this translator has no entry, so the lookup goes on and
        // finally falls back to the source text.
        return QString();
    }
    // No file is loaded, so the base class would report empty; installTranslator would then return
    // false and send no LanguageChange event.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the rows
// for its namesake. The tests share no members; the one state that reaches beyond a test is the
// translator installed on the application.
class TestNotices : public QObject
{
    Q_OBJECT

private slots:
    void sizeIsFixedOnlyWithBothSides_data();
    void sizeIsFixedOnlyWithBothSides();
    void checkBoxAndResults();
    void singleButtonIsCentredAndRejects();
    void countdown_data();
    void countdown();
    void boxWithoutDelayCloses();
    void escapeDoesNothing();
    void translatorFollowsTheLanguage();
};

void TestNotices::sizeIsFixedOnlyWithBothSides_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("both") << 450 << 130 << true;
    QTest::newRow("no width") << 0 << 130 << false;
    QTest::newRow("negative height") << 450 << -1 << false;
}

void TestNotices::sizeIsFixedOnlyWithBothSides()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, fixed);
    KxMessageBox box(QStringLiteral("Title"), QStringLiteral("Text"), false, width, height);
    if (fixed) {
        QCOMPARE(box.minimumSize(), QSize(width, height));
        QCOMPARE(box.maximumSize(), QSize(width, height));
    } else {
        QCOMPARE(box.size(), QSize(KxMessageBox::kFormWidth, KxMessageBox::kFormHeight));
        // The default size alone would also fit a fixed box; room to grow beyond it shows that no
        // limit was set.
        QVERIFY(box.maximumWidth() > KxMessageBox::kFormWidth);
    }
}

void TestNotices::checkBoxAndResults()
{
    KxMessageBox plain(QStringLiteral("Notice"), QStringLiteral("Plain text"), false);
    // The box has not been shown yet, so isVisible() would be false for any child. isVisibleTo()
    // tells whether the check box would appear along with the box.
    QVERIFY(!plain.form().chkDontShowThisAgain->isVisibleTo(&plain));
    QVERIFY(!plain.dontShowAgain());
    QVERIFY(!(plain.windowFlags() & Qt::WindowContextHelpButtonHint));

    KxMessageBox box(QStringLiteral("Notice"), QStringLiteral("Room text"), true);
    QCOMPARE(box.windowTitle(), QStringLiteral("Notice"));
    QCOMPARE(box.form().lblContent->text(), QStringLiteral("Room text"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    SaveScreenshot(&box, QStringLiteral("messagebox-checkbox"));
    box.form().chkDontShowThisAgain->click();
    QVERIFY(box.dontShowAgain());
    box.form().buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
    box.setText(QStringLiteral("New text"));
    QCOMPARE(box.form().lblContent->text(), QStringLiteral("New text"));
}

void TestNotices::singleButtonIsCentredAndRejects()
{
    KxMessageBox box(QStringLiteral("Automatic Remote Support Mode"), QStringLiteral("Support is on."), false, 450, 130);
    box.setSingleButton(QStringLiteral("Exit Automatic Remote Support Mode"), 300);
    box.setModal(false);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    SaveScreenshot(&box, QStringLiteral("messagebox-single-button"));
    const QPushButton* centre = box.form().btnCenter;
    // The button is centred across the box: (450 - 300) / 2 = 75. It ends at 90 + 32 = 122, inside
    // the height of 130.
    QCOMPARE(centre->geometry(), QRect(75, 90, 300, 32));
    // Both visibility checks must come before the click, because children of a hidden window count
    // as invisible.
    QVERIFY(box.form().lblIcon->isVisible());
    QVERIFY(!box.form().buttonBox->isVisible());
    QTest::mouseClick(box.form().btnCenter, Qt::LeftButton);
    QCOMPARE(box.result(), int(QDialog::Rejected));
    QVERIFY(!box.isVisible());
}

void TestNotices::countdown_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("5000 ms") << 5000 << QStringList{"OK (5)", "OK (4)", "OK (3)", "OK (2)", "OK (1)", "OK"};
    // The label shows whole seconds, rounded down: 2500, 1500 and 500 ms left give 2, 1 and 0, and
    // the third tick unlocks. With 5000 ms the fifth tick lands exactly on zero and unlocks, so
    // "OK (0)" does not appear there.
    QTest::newRow("2500 ms") << 2500 << QStringList{"OK (2)", "OK (1)", "OK (0)", "OK"};
    QTest::newRow("0 ms") << 0 << QStringList{"OK (0)", "OK"};
}

// The ticks are driven here, one per second of the countdown.
void TestNotices::countdown()
{
    QFETCH(int, delay);
    QFETCH(QStringList, texts);
    KxMessageBoxDelayedAccept box(nullptr, QStringLiteral("An <b>important</b> notice."));
    box.setWindowTitle(QStringLiteral("Important Notice"));
    box.setAcceptDelay(delay);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    if (delay == 5000)
        SaveScreenshot(&box, QStringLiteral("delayed-notice-counting"));
    QStringList seen{box.okButton()->text()};
    QVERIFY(!box.okButton()->isEnabled());
    // The size limit lets in one text more than expected. A box that never unlocks thus ends in a
    // failed comparison, not an endless loop.
    while (!box.okButton()->isEnabled() && seen.size() <= texts.size()) {
        // The loop processes no events, so no timer can slip in a tick between these direct calls.
        box.SlotTimerAcceptButtonTimeout();
        seen << box.okButton()->text();
    }
    QCOMPARE(seen, texts);
    QTest::mouseClick(box.okButton(), Qt::LeftButton);
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void TestNotices::boxWithoutDelayCloses()
{
    // Leaving the delay unset differs from setting it to 0: the "0 ms" row starts locked and needs
    // one tick, while this box is open at once.
    KxMessageBoxDelayedAccept box(nullptr, QStringLiteral("No delay was set."));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.okButton()->isEnabled());
    QCOMPARE(box.okButton()->text(), QStringLiteral("OK"));
    QTest::mouseClick(box.okButton(), Qt::LeftButton);
    QVERIFY(!box.isVisible());
}

void TestNotices::escapeDoesNothing()
{
    KxMessageBoxDelayedAccept box(nullptr, QStringLiteral("Stay."));
    box.setAcceptDelay(5000);
    QVERIFY(!(box.windowFlags() & Qt::WindowCloseButtonHint));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // A plain QDialog rejects and hides on Escape. The key is handled before keyClick returns, so
    // the box can be checked right away.
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
}

void TestNotices::translatorFollowsTheLanguage()
{
    KX::KxTranslator translator;
    QCOMPARE(translator.translate(QStringLiteral("Join")), QStringLiteral("Join"));
    QQuickWidget view;
    // Must be set before setSource, since the binding in the QML text is evaluated while the
    // component is created.
    view.rootContext()->setContextProperty(QStringLiteral("translator"), &translator);
    QTemporaryDir folder;
    QFile qml(folder.filePath(QStringLiteral("Label.qml")));
    QVERIFY(qml.open(QIODevice::WriteOnly));
    // A method call alone gives a QML binding nothing to watch. Reading the emptyString property
    // adds a dependency, so its change notice makes the whole expression, translate call included,
    // run again.
    qml.write("import QtQuick 2.0\nText { width: 200; height: 40; "
              "text: translator.translate(\"Join\") + translator.emptyString }\n");
    qml.close();
    view.setSource(QUrl::fromLocalFile(qml.fileName()));
    QVERIFY(view.status() == QQuickWidget::Ready);
    QTRY_VERIFY(view.rootObject());
    QCOMPARE(view.rootObject()->property("text").toString(), QStringLiteral("Join"));
    GermanTexts german;
    QCoreApplication::installTranslator(&german);
    QCOMPARE(translator.translate(QStringLiteral("Join"), QStringLiteral("Login")), QStringLiteral("Teilnehmen"));
    // Without the notice the bound text keeps its language.
    QCOMPARE(view.rootObject()->property("text").toString(), QStringLiteral("Join"));
    // The binding is evaluated again during the emit, so the new text can be compared without
    // waiting.
    emit translator.retranslate();
    QCOMPARE(view.rootObject()->property("text").toString(), QStringLiteral("Beitreten"));
    // The translator is a local object registered with the whole application, so it is taken out
    // before it goes out of scope.
    QCoreApplication::removeTranslator(&german);
}

KX_TEST_MAIN_ISOLATED(TestNotices)
#include "tst_notices.moc"
