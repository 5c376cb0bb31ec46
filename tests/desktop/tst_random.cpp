#include "core/desktop/random.h"

#include <QtTest>

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void minimalStandardSequence()
    {
        Random random(1);
        QCOMPARE(random.Next(), Q_INT64_C(16806));
        QCOMPARE(random.Next(), Q_INT64_C(282475248));
    }
    void staysInRange()
    {
        // The largest seed and a time seed both stay inside 0 .. 2^31 - 3.
        for (Random random : {Random(2147483646), Random()}) {
            for (int i = 0; i < 100000; ++i) {
                const qint64 v = random.Next();
                QVERIFY(v >= 0 && v <= 2147483645);
            }
        }
        QVERIFY(Random::GlobalNext() >= 0);
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
