/*
 * Checks ClockSeededRandom. After Randomize, every Rnd value must lie in [0, 1) and 100000 draws
 * must reach close to both ends. Two generators seeded one right after the other must give
 * different first eight values.
 */
#include "platform/Random.h"

#include <QTest>
#include <QVector>

class RandomTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesLieInTheUnitInterval();
    void twoStartsInTheSameSecondDiffer();
};

void RandomTest::valuesLieInTheUnitInterval()
{
    ClockSeededRandom random;
    random.Randomize();
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float r = random.Rnd();
        QVERIFY(r >= 0.0f && r < 1.0f);
        lowest = qMin(lowest, r);
        highest = qMax(highest, r);
    }
    // Spread over the whole interval.
    QVERIFY(lowest < 0.001f);
    QVERIFY(highest > 0.999f);
}

void RandomTest::twoStartsInTheSameSecondDiffer()
{
    // Builds and seeds a fresh generator on each call, so both calls are seeded moments apart,
    // usually within the same clock second.
    const auto firstValues = [] {
        ClockSeededRandom random;
        random.Randomize();
        QVector<float> values;
        for (int i = 0; i < 8; ++i)
            values.append(random.Rnd());
        return values;
    };
    const QVector<float> first = firstValues();
    const QVector<float> second = firstValues();
    // Equal sequences would mean the seed does not change within a second.
    QVERIFY(first != second);
}

QTEST_MAIN(RandomTest)
#include "tst_random.moc"
