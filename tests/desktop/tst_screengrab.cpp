#include "core/desktop/screengrab.h"

#include <QScreen>
#include <QtTest>

class TestScreenGrab : public QObject
{
    Q_OBJECT

private slots:
    void grabShowsWhatIsOnScreen()
    {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(10, 200, 30));
        window.setPalette(palette);
        window.setGeometry(50, 60, 120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QPixmap picture;
        QTRY_VERIFY(grabMainDisplay(&picture) && picture.toImage().pixelColor(110, 100) == QColor(10, 200, 30));
        QCOMPARE(picture.size(), QGuiApplication::primaryScreen()->geometry().size());
        QVERIFY(!grabMainDisplay(nullptr));
    }
};

QTEST_MAIN(TestScreenGrab)
#include "tst_screengrab.moc"
