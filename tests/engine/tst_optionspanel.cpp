#include "engine/share/presentationoptionswidget.h"
#include "tests/engine/sharefixture.h"

#include <QPushButton>

using namespace KX;

class TestOptionsPanel : public QObject
{
    Q_OBJECT
private slots:
    void newPanelIsPinnedAndOpen();
    void unpinShrinksAndHoverWaitsForTheLock();
    void pressOnThePanelActsOnce();
    void pinsFollowEachOtherQuietly();
    void textOrigin_data();
    void textOrigin();
    void followsTheLanguage();
};

void TestOptionsPanel::newPanelIsPinnedAndOpen()
{
    PresentationOptionsWidget panel(nullptr);
    QCOMPARE(panel.size(), QSize(262, 49));
    QCOMPARE(panel.openHeight(), 49);
    QVERIFY(panel.isPinned());
    QCOMPARE(panel.pinButton()->pos(), QPoint(30, 24));
    QCOMPARE(panel.optionsButton()->pos(), QPoint(53, 24));
    QCOMPARE(panel.optionsButton()->size(), QSize(179, 22));
    QVERIFY(panel.text().startsWith(QStringLiteral("Current Time: ")));
    QVERIFY(panel.windowFlags() & Qt::WindowStaysOnTopHint);
    panel.move(300, 0);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    ShareTest::screenshot(&panel, QStringLiteral("optionspanel.png"));
}

void TestOptionsPanel::unpinShrinksAndHoverWaitsForTheLock()
{
    PresentationOptionsWidget panel(nullptr);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy pinned(&panel, &PresentationOptionsWidget::SignalPinned);
    QTest::mouseClick(panel.pinButton(), Qt::LeftButton);
    QCOMPARE(pinned.count(), 1);
    QCOMPARE(pinned.first().first().toBool(), false);
    QTRY_COMPARE(panel.height(), 3);
    // Within 250 ms of the click hovering does nothing, after that it opens at once.
    if (panel.isAnimationLocked()) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&panel, &enter);
        QCOMPARE(panel.height(), 3);
    }
    QTRY_VERIFY(!panel.isAnimationLocked());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&panel, &enter);
    QCOMPARE(panel.height(), 49);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    QTRY_COMPARE(panel.height(), 3);

    // Pinned again: open, and leaving does nothing.
    QTest::mouseClick(panel.pinButton(), Qt::LeftButton);
    QCOMPARE(panel.height(), 49);
    QApplication::sendEvent(&panel, &leave);
    QTest::qWait(200);
    QCOMPARE(panel.height(), 49);
}

void TestOptionsPanel::pressOnThePanelActsOnce()
{
    PresentationOptionsWidget panel(nullptr);
    panel.show();
    QSignalSpy pinned(&panel, &PresentationOptionsWidget::SignalPinned);
    QSignalSpy options(&panel, &PresentationOptionsWidget::SignalShowSharingOptions);
    // A press on the panel's own surface where a button lies (the buttons take no press here).
    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, panel.pinButton()->geometry().center());
    QCOMPARE(pinned.count(), 1);
    QVERIFY(!panel.isPinned());
    QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, panel.optionsButton()->geometry().center());
    QCOMPARE(options.count(), 1);
    QTest::mouseClick(panel.optionsButton(), Qt::LeftButton);
    QCOMPARE(options.count(), 2);
    QCOMPARE(pinned.count(), 1);
}

// The session client pins every other panel through SetPinned: no second signal goes out.
void TestOptionsPanel::pinsFollowEachOtherQuietly()
{
    PresentationOptionsWidget first(nullptr);
    PresentationOptionsWidget second(nullptr);
    connect(&first, &PresentationOptionsWidget::SignalPinned, &second, &PresentationOptionsWidget::SetPinned);
    connect(&second, &PresentationOptionsWidget::SignalPinned, &first, &PresentationOptionsWidget::SetPinned);
    QSignalSpy firstSpy(&first, &PresentationOptionsWidget::SignalPinned);
    QSignalSpy secondSpy(&second, &PresentationOptionsWidget::SignalPinned);
    QTest::mouseClick(first.pinButton(), Qt::LeftButton);
    QVERIFY(!second.isPinned());
    QCOMPARE(firstSpy.count(), 1);
    QCOMPARE(secondSpy.count(), 0);
}

void TestOptionsPanel::textOrigin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("duration");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("duration") << QStringLiteral("Duration: 00:12:09") << true << QPoint(34, 18);
    // The line is placed by what it tells, in any language.
    QTest::newRow("duration in Polish") << QStringLiteral("Czas trwania: 00:12:09") << true << QPoint(34, 18);
    QTest::newRow("time") << QStringLiteral("Current Time: 09:05:PM") << false << QPoint(22, 16);
}

void TestOptionsPanel::textOrigin()
{
    QFETCH(QString, text);
    QFETCH(bool, duration);
    PresentationOptionsWidget panel(nullptr);
    panel.SetText(text, duration);
    QTEST(panel.textOrigin(), "origin");
}

namespace {

// A language whose words are long: every text of the panel, three times over.
class LongTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "KX::PresentationOptionsWidget") != 0 && qstrcmp(context, "PresentationOptionsWidget") != 0)
            return QString();
        const QString text = QString::fromUtf8(source);
        return QStringLiteral("%1 %1 %1").arg(text.contains(QLatin1String("%1")) ? QStringLiteral("Teraz") : text)
               + (text.contains(QLatin1String("%1")) ? QStringLiteral(" %1") : QString());
    }
};

} // namespace

// A panel made before a language switch shows the new language's words, whole, and keeps its
// middle where it hung; back in English it is the form's size again.
void TestOptionsPanel::followsTheLanguage()
{
    PresentationOptionsWidget panel(nullptr);
    panel.move(400, 0);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const int centre = panel.x() + panel.width() / 2;
    const int englishWidth = panel.width();
    auto* button = static_cast<QPushButton*>(panel.optionsButton());
    LongTranslator longer;
    QCoreApplication::installTranslator(&longer);
    QTRY_COMPARE(button->text(), QStringLiteral("Share Screen Settings Share Screen Settings Share Screen Settings"));
    QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(QString::number(button->width())));
    QVERIFY(panel.optionsButton()->geometry().right() < panel.width());
    QVERIFY(panel.text().startsWith(QStringLiteral("Teraz Teraz Teraz ")));
    QVERIFY(panel.textOrigin().x() + panel.fontMetrics().horizontalAdvance(panel.text()) < panel.width());
    QTRY_COMPARE(panel.x() + panel.width() / 2, centre);
    ShareTest::screenshot(&panel, QStringLiteral("optionspanel-long.png"));
    QCoreApplication::removeTranslator(&longer);
    QTRY_COMPARE(button->text(), QStringLiteral("Share Screen Settings"));
    QCOMPARE(panel.width(), englishWidth);
}

KX_SHARE_TEST_MAIN(TestOptionsPanel)
#include "tst_optionspanel.moc"
