#include "app/ChanceOfScore.h"

#include <QLocale>
#include <QTest>
#include <cmath>

class ChanceOfScoreTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void atLeast_data();
    void atLeast();
    void explanation_data();
    void explanation();
};

void ChanceOfScoreTest::atLeast_data()
{
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<int>("cards");
    QTest::addColumn<double>("expected");

    // The expected values were computed independently with SciPy 1.10.1:
    //   from scipy.stats import binom
    //   binom.sf(hits - 1, guesses, 1 / cards)
    // and are recorded here with all the digits repr() printed.
    const struct
    {
        int hits, guesses, cards;
        double expected;
    } rows[] = {
        {1, 1, 2, 0.5},
        {0, 5, 4, 1.0},
        {12, 30, 3, 0.27613563469036206},
        {8, 14, 2, 0.395263671875},
        {14, 14, 2, 6.103515625e-05},
        {5, 5, 5, 0.0003200000000000001},
        {3, 10, 4, 0.4744071960449219},
        {2, 20, 2, 0.9999799728393555},
        {1, 20, 5, 0.9884707849539315},
        {7, 12, 5, 0.0039031316480000024},
        {400, 400, 5, 2.582249878086966e-280},
        {60, 100, 2, 0.02844396682049044},
        {40, 100, 4, 0.0006865922079629914},
        {16383, 32766, 2, 0.5022039160048166},
        {16500, 32766, 2, 0.09901286064783493},
        {17500, 32766, 2, 2.729636358813544e-35},
        {10923, 32766, 3, 0.4974026704286827},
        {11400, 32766, 3, 1.2253333896626486e-08},
        {10500, 32766, 3, 0.9999996601280394},
        {8300, 32766, 4, 0.08426638316773835},
        {9000, 32766, 4, 9.688799235003808e-25},
        {6400, 32766, 5, 0.9833177661544623},
        {7000, 32766, 5, 4.845215496410741e-10},
        {1, 32766, 5, 1.0},
        {0, 32766, 4, 1.0},
        {32766, 32766, 3, 0.0},
    };
    for (const auto &row : rows) {
        QTest::addRow("%d of %d at %d cards", row.hits, row.guesses, row.cards)
            << row.hits << row.guesses << row.cards << row.expected;
    }
}

void ChanceOfScoreTest::atLeast()
{
    QFETCH(int, hits);
    QFETCH(int, guesses);
    QFETCH(int, cards);
    QFETCH(double, expected);

    const double chance = ChanceOfScore::atLeast(hits, guesses, cards);
    if (expected == 0.0) {
        // Below the smallest double: nothing is left to compare but zero.
        QCOMPARE(chance, 0.0);
        return;
    }
    QVERIFY2(std::abs(chance - expected) <= 1e-9 * expected,
             qPrintable(QStringLiteral("%1, expected %2").arg(chance, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void ChanceOfScoreTest::explanation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("text");

    QTest::newRow("none yet") << "en_US" << 3 << 0 << 0
        << "No guesses since the number of cards was set to 3. Luck alone hits 33% of the time.";
    QTest::newRow("p in hundredths") << "en_US" << 3 << 30 << 12
        << "Since the number of cards was set to 3: 12 hits in 30 guesses; luck alone averages "
           "10. Luck alone does this well or better 28 times in 100 (p = 0.28).";
    QTest::newRow("one of one") << "en_US" << 2 << 1 << 1
        << "Since the number of cards was set to 2: 1 hit in 1 guess; luck alone averages 0.5. "
           "Luck alone does this well or better 50 times in 100 (p = 0.50).";
    QTest::newRow("none of one") << "en_US" << 5 << 1 << 0
        << "Since the number of cards was set to 5: 0 hits in 1 guess; luck alone averages 0.2. "
           "Luck alone does this well or better 100 times in 100 (p = 1.0).";
    QTest::newRow("average in hundredths") << "en_US" << 4 << 5 << 1
        << "Since the number of cards was set to 4: 1 hit in 5 guesses; luck alone averages "
           "1.25. Luck alone does this well or better 76 times in 100 (p = 0.76).";
    QTest::newRow("p in ten-thousandths") << "en_US" << 5 << 12 << 7
        << "Since the number of cards was set to 5: 7 hits in 12 guesses; luck alone averages "
           "2.4. Luck alone does this well or better 39 times in 10,000 (p = 0.0039).";
    QTest::newRow("p rounds up to 0.10") << "en_US" << 2 << 39 << 24
        << "Since the number of cards was set to 2: 24 hits in 39 guesses; luck alone averages "
           "19.5. Luck alone does this well or better 10 times in 100 (p = 0.10).";
    QTest::newRow("below 0.0001") << "en_US" << 2 << 14 << 14
        << "Since the number of cards was set to 2: 14 hits in 14 guesses; luck alone averages "
           "7. Luck alone does this well or better fewer than 1 time in 10,000 (p < 0.0001).";
    QTest::newRow("German, none yet") << "de_DE" << 2 << 0 << 0
        << "No guesses since the number of cards was set to 2. Luck alone hits 50% of the time.";
    QTest::newRow("German, thirds") << "de_DE" << 3 << 31 << 13
        << "Since the number of cards was set to 3: 13 hits in 31 guesses; luck alone averages "
           "10,33. Luck alone does this well or better 20 times in 100 (p = 0,20).";
    QTest::newRow("German, full document") << "de_DE" << 3 << 32766 << 11400
        << "Since the number of cards was set to 3: 11.400 hits in 32.766 guesses; luck alone "
           "averages 10.922. Luck alone does this well or better fewer than 1 time in 10.000 "
           "(p < 0,0001).";
}

void ChanceOfScoreTest::explanation()
{
    QFETCH(QString, locale);
    QFETCH(int, cards);
    QFETCH(int, guesses);
    QFETCH(int, hits);
    QFETCH(QString, text);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(ChanceOfScore::explanation(cards, guesses, hits), text);
}

QTEST_GUILESS_MAIN(ChanceOfScoreTest)
#include "tst_chanceofscore.moc"
