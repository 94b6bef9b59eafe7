/*
 * Checks the three entry points of ChanceOfScore against fixed answers. atLeast gives the chance
 * that luck alone reaches a given number of hits, and is checked against a table built into the
 * code. logEvidence is checked against a tab-separated table that is read from a file while the
 * rows are built. explanation gives the full sentence shown to the player and is checked in
 * English and German. For each test, QTest first runs its _data function to build named rows, then
 * runs the test body once per row, with QFETCH pulling that row's columns. The German rows rely on
 * the translator loaded once in initTestCase, and on cleanup undoing each row's locale and
 * translator so that no row passes its language on to the next.
 */
#include "app/ChanceOfScore.h"

#include <QFile>
#include <QLocale>
#include <QTest>
#include <QTranslator>
#include <cmath>

class ChanceOfScoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void atLeast_data();
    void atLeast();
    void logEvidence_data();
    void logEvidence();
    void explanation_data();
    void explanation();

private:
    // Loaded once in initTestCase and installed only for rows whose locale starts with "de";
    // cleanup removes it again after every row.
    QTranslator m_german;
};

void ChanceOfScoreTest::initTestCase()
{
    // The translation is read from the program's resources; if it cannot be found, the whole test
    // case fails here, before any German row runs.
    QVERIFY(m_german.load(QStringLiteral(":/translations/zelvano_de.qm")));
}

// Runs after every row of every test, so each row starts from the system locale with no German
// translator.
void ChanceOfScoreTest::cleanup()
{
    // Without this reset, a German row would leave the decimal comma and the dot thousands
    // separator in place for the English rows that follow.
    QLocale::setDefault(QLocale::system());
    // For English rows the translator was never installed, and removeTranslator then just returns
    // false.
    QCoreApplication::removeTranslator(&m_german);
}

void ChanceOfScoreTest::atLeast_data()
{
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<int>("cards");
    // Column names must match the QFETCH names in atLeast, and each row must supply its values in
    // this column order.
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
    // Several rows can be checked by hand. 1 of 1 at 2 cards is 1/2. 0 hits is always reached, so
    // 1.0. 14 of 14 at 2 cards is 2^-14 = 6.103515625e-05. 5 of 5 at 5 cards is 5^-5 = 0.00032.
    // 400 of 400 at 5 cards is 5^-400, about 2.58e-280. 32 766 of 32 766 at 3 cards is far below
    // the smallest double. Each row is named from its inputs, so a failure shows them.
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

    // The result is the chance of hits or more hits in guesses tries, each a hit with chance
    // 1/cards.
    const double chance = ChanceOfScore::atLeast(hits, guesses, cards);
    // The relative bound 1e-9 * expected would itself be zero here, so the row is compared with
    // zero directly.
    if (expected == 0.0) {
        // Below the smallest double: nothing is left to compare but zero.
        QCOMPARE(chance, 0.0);
        return;
    }
    // The tolerance is relative, so tiny tails such as 2.58e-280 are checked as strictly as
    // chances near 1, where an absolute 1e-9 would accept almost any tiny value; the message gives
    // 17 significant digits, enough to tell any two doubles apart.
    QVERIFY2(std::abs(chance - expected) <= 1e-9 * expected,
        qPrintable(
            QStringLiteral("%1, expected %2").arg(chance, 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

void ChanceOfScoreTest::logEvidence_data()
{
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<int>("cards");
    QTest::addColumn<double>("expected");

    // Written by evidence_reference.py, which integrates the likelihoods
    // numerically with mpmath; run it again to regenerate the table.
    QFile table(QStringLiteral(EVIDENCE_REFERENCE));
    // If the file will not open, the data function fails with the path as its message and no rows
    // are built.
    QVERIFY2(table.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(table.fileName()));
    while (!table.atEnd()) {
        // Lines are trimmed first, so a # after leading blanks still marks a comment line.
        const QByteArray line = table.readLine().trimmed();
        if (line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        // Every data line must have exactly four tab-separated fields; any other count stops the
        // table here rather than building a row with missing values.
        QCOMPARE(fields.size(), 4);
        // The file orders its fields cards, guesses, hits, evidence, which differs from the column
        // order hits, guesses, cards, so the fields are read by position and then pushed in column
        // order.
        const int cards = fields[0].toInt();
        const int guesses = fields[1].toInt();
        const int hits = fields[2].toInt();
        QTest::addRow("%d of %d at %d cards", hits, guesses, cards)
            << hits << guesses << cards << fields[3].toDouble();
    }
}

void ChanceOfScoreTest::logEvidence()
{
    QFETCH(int, hits);
    QFETCH(int, guesses);
    QFETCH(int, cards);
    QFETCH(double, expected);

    // 1e-9 apart in the log is 1e-9 relative in the evidence itself, and
    // holds even where the evidence is far beyond a double's range.
    const double logEvidence = ChanceOfScore::logEvidence(hits, guesses, cards);
    // The bound is absolute, unlike in atLeast, because the comparison is made on the logarithm
    // rather than on the evidence itself.
    QVERIFY2(std::abs(logEvidence - expected) <= 1e-9,
        qPrintable(QStringLiteral("%1, expected %2")
                       .arg(logEvidence, 0, 'g', 17)
                       .arg(expected, 0, 'g', 17)));
}

// Each expected text is built from the shared pieces below. belowOne is added when the evidence is
// under 1, and strong when it is 20 or more, as the pair of rows on either side of 20 shows. The
// English rows use the comma thousands separator and the point decimal of en_US.
void ChanceOfScoreTest::explanation_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("guesses");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("text");

    // This sentence follows the evidence in every row with at least one guess, whatever the score;
    // its trailing blank joins it to the closing sentence about p.
    const QString line = QStringLiteral(" Luck alone ever reaches 20 fewer than 1 time in 20, "
                                        "however long you play and whenever you stop. ");
    const QString belowOne
        = QStringLiteral(" Below 1, the score speaks more for luck alone than for foresight.");
    const QString strong = QStringLiteral(" That is strong evidence.");

    // With no guesses there is no score to judge, so only the chance of a hit per guess is given:
    // 1/3, shown as 33%.
    QTest::newRow("none yet")
        << "en_US" << 3 << 0 << 0
        << "No guesses since the number of cards was set to 3. Luck alone hits 33% of the time.";
    // Above luck's average, p = 0.28, yet the evidence favours luck alone.
    QTest::newRow("above average, evidence below 1")
        << "en_US" << 3 << 30 << 12
        << "Since the number of cards was set to 3: 12 hits in 30 guesses; luck alone averages "
           "10. Evidence of foresight: 0.35."
            + belowOne + line
            + "Only if you had decided on 30 guesses before you began: luck alone does this well "
              "or better 28 times in 100 (p = 0.28).";
    // 1 hit in 1 guess at 2 cards: the average is 1/2 = 0.5, and p = 1/2 is shown as 50 times in
    // 100.
    QTest::newRow("one of one")
        << "en_US" << 2 << 1 << 1
        << "Since the number of cards was set to 2: 1 hit in 1 guess; luck alone averages 0.5. "
           "Evidence of foresight: 1.5."
            + line
            + "Only if you had decided on 1 guess before you began: luck alone does this well or "
              "better 50 times in 100 (p = 0.50).";
    // The evidence is exactly 1/2 and exactly 1 in the next two.
    QTest::newRow("none of one")
        << "en_US" << 5 << 1 << 0
        << "Since the number of cards was set to 5: 0 hits in 1 guess; luck alone averages 0.2. "
           "Evidence of foresight: 0.50."
            + belowOne + line
            + "Only if you had decided on 1 guess before you began: luck alone does this well or "
              "better 100 times in 100 (p = 1.0).";
    // At least 1 hit in 2 guesses at 4 cards has chance 1 - (3/4)^2 = 7/16 = 0.4375, shown as 0.44
    // and as 44 times in 100.
    QTest::newRow("evidence exactly 1")
        << "en_US" << 4 << 2 << 1
        << "Since the number of cards was set to 4: 1 hit in 2 guesses; luck alone averages 0.5. "
           "Evidence of foresight: 1.0."
            + line
            + "Only if you had decided on 2 guesses before you began: luck alone does this well or "
              "better 44 times in 100 (p = 0.44).";
    // The average is 39/2 = 19.5; the tail chance of 24 or more hits lies just under 0.10 and is
    // shown rounded up to 0.10.
    QTest::newRow("p rounds up to 0.10")
        << "en_US" << 2 << 39 << 24
        << "Since the number of cards was set to 2: 24 hits in 39 guesses; luck alone averages "
           "19.5. Evidence of foresight: 1.0."
            + line
            + "Only if you had decided on 39 guesses before you began: luck alone does this well "
              "or better 10 times in 100 (p = 0.10).";
    // 19.57 and 20.43 on either side of the line.
    QTest::newRow("just below strong")
        << "en_US" << 2 << 50 << 35
        << "Since the number of cards was set to 2: 35 hits in 50 guesses; luck alone averages "
           "25. Evidence of foresight: 19."
            + line
            + "Only if you had decided on 50 guesses before you began: luck alone does this well "
              "or better 33 times in 10,000 (p = 0.0033).";
    // The average is 9/3 = 3. Per the comment above, this row's evidence is 20.43, shown as 20,
    // and gets the strong sentence. The row before has 19.57, shown as 19, and does not.
    QTest::newRow("just strong")
        << "en_US" << 3 << 9 << 7
        << "Since the number of cards was set to 3: 7 hits in 9 guesses; luck alone averages 3. "
           "Evidence of foresight: 20."
            + strong + line
            + "Only if you had decided on 9 guesses before you began: luck alone does this well or "
              "better 83 times in 10,000 (p = 0.0083).";
    // The average 5/4 = 1.25 keeps its two decimals; p = 1 - (3/4)^5, about 0.763, is shown as
    // 0.76.
    QTest::newRow("average in hundredths")
        << "en_US" << 4 << 5 << 1
        << "Since the number of cards was set to 4: 1 hit in 5 guesses; luck alone averages "
           "1.25. Evidence of foresight: 0.30."
            + belowOne + line
            + "Only if you had decided on 5 guesses before you began: luck alone does this well or "
              "better 76 times in 100 (p = 0.76).";
    // p = 2^-14, about 0.000061, is below 0.0001, so both the frequency and p are given as bounds;
    // evidence in the thousands is written whole, with a separator.
    QTest::newRow("p below 0.0001")
        << "en_US" << 2 << 14 << 14
        << "Since the number of cards was set to 2: 14 hits in 14 guesses; luck alone averages "
           "7. Evidence of foresight: 2,184."
            + strong + line
            + "Only if you had decided on 14 guesses before you began: luck alone does this well "
              "or better fewer than 1 time in 10,000 (p < 0.0001).";
    // Evidence over a billion is shown only as a bound; the average 32766/5 = 6553.2 gets a
    // thousands separator and keeps its one decimal.
    QTest::newRow("beyond a billion")
        << "en_US" << 5 << 32766 << 32766
        << "Since the number of cards was set to 5: 32,766 hits in 32,766 guesses; luck alone "
           "averages 6,553.2. Evidence of foresight: more than 1,000,000,000."
            + strong + line
            + "Only if you had decided on 32,766 guesses before you began: luck alone does this "
              "well or better fewer than 1 time in 10,000 (p < 0.0001).";
    // 0 hits is always reached, so p = 1 is shown as 1.0, while the evidence falls under 0.001 and
    // is shown as a bound.
    QTest::newRow("below a thousandth")
        << "en_US" << 2 << 32766 << 0
        << "Since the number of cards was set to 2: 0 hits in 32,766 guesses; luck alone "
           "averages 16,383. Evidence of foresight: less than 0.001."
            + belowOne + line
            + "Only if you had decided on 32,766 guesses before you began: luck alone does this "
              "well or better 100 times in 100 (p = 1.0).";

    const QString germanLine = QString::fromUtf8(
        " Allein durch Zufall wird 20 seltener als 1-mal in 20 überhaupt erreicht, ganz gleich, "
        "wie lange Sie spielen und wann Sie aufhören. ");
    // The per-guess chance 1/2 is shown as 50%, through the German translation.
    QTest::newRow("German, none yet")
        << "de_DE" << 2 << 0 << 0
        << QString::fromUtf8("Keine Tipps, seit die Anzahl der Karten auf 2 gesetzt wurde. Der "
                             "Zufall allein trifft in 50% der Fälle.");
    // The average 31/3 = 10.333… is shown with two decimals and a decimal comma, as 10,33.
    QTest::newRow("German, below 1")
        << "de_DE" << 3 << 31 << 13
        << QString::fromUtf8("Seit die Anzahl der Karten auf 3 gesetzt wurde: 13 Treffer bei 31 "
                             "Tipps; der Zufall allein erreicht im Mittel 10,33. Beleg für "
                             "Vorahnung: 0,45. Unter 1 spricht das Ergebnis mehr für den Zufall "
                             "allein als für Vorahnung.")
            + germanLine
            + QString::fromUtf8("Nur wenn Sie sich vor dem Beginn auf 31 Tipps festgelegt "
                                "hatten: So gut oder besser ist der Zufall allein 20-mal in "
                                "100 (p = 0,20).");
    QTest::newRow("German, one hit")
        << "de_DE" << 2 << 1 << 1
        << QString::fromUtf8("Seit die Anzahl der Karten auf 2 gesetzt wurde: 1 Treffer bei 1 "
                             "Tipp; der Zufall allein erreicht im Mittel 0,5. Beleg für "
                             "Vorahnung: 1,5.")
            + germanLine
            + QString::fromUtf8("Nur wenn Sie sich vor dem Beginn auf 1 Tipp festgelegt "
                                "hatten: So gut oder besser ist der Zufall allein 50-mal in "
                                "100 (p = 0,50).");
    // German groups thousands with a dot, so 11400 becomes 11.400; 32766/3 = 10922 exactly, so no
    // decimals are shown.
    QTest::newRow("German, full document")
        << "de_DE" << 3 << 32766 << 11400
        << QString::fromUtf8("Seit die Anzahl der Karten auf 3 gesetzt wurde: 11.400 Treffer bei "
                             "32.766 Tipps; der Zufall allein erreicht im Mittel 10.922. Beleg "
                             "für Vorahnung: 57.703. Das ist ein starker Beleg.")
            + germanLine
            + QString::fromUtf8("Nur wenn Sie sich vor dem Beginn auf 32.766 Tipps "
                                "festgelegt hatten: So gut oder besser ist der Zufall allein "
                                "seltener als 1-mal in 10.000 (p < 0,0001).");
    // The average 32766/4 = 8191.5 is shown as 8.191,5, with both German separators.
    QTest::newRow("German, bounds")
        << "de_DE" << 4 << 32766 << 32766
        << QString::fromUtf8("Seit die Anzahl der Karten auf 4 gesetzt wurde: 32.766 Treffer bei "
                             "32.766 Tipps; der Zufall allein erreicht im Mittel 8.191,5. Beleg "
                             "für Vorahnung: mehr als 1.000.000.000. Das ist ein starker Beleg.")
            + germanLine
            + QString::fromUtf8("Nur wenn Sie sich vor dem Beginn auf 32.766 Tipps "
                                "festgelegt hatten: So gut oder besser ist der Zufall allein "
                                "seltener als 1-mal in 10.000 (p < 0,0001).");
    // The average 32766/5 = 6553.2 becomes 6.553,2, and the evidence bound is written 0,001.
    QTest::newRow("German, below a thousandth")
        << "de_DE" << 5 << 32766 << 0
        << QString::fromUtf8("Seit die Anzahl der Karten auf 5 gesetzt wurde: 0 Treffer bei "
                             "32.766 Tipps; der Zufall allein erreicht im Mittel 6.553,2. Beleg "
                             "für Vorahnung: weniger als 0,001. Unter 1 spricht das Ergebnis "
                             "mehr für den Zufall allein als für Vorahnung.")
            + germanLine
            + QString::fromUtf8("Nur wenn Sie sich vor dem Beginn auf 32.766 Tipps "
                                "festgelegt hatten: So gut oder besser ist der Zufall allein "
                                "100-mal in 100 (p = 1,0).");
}

// The expected text depends on both the default locale and the installed translator, so both are
// set before the call; cleanup undoes both once the row ends.
void ChanceOfScoreTest::explanation()
{
    QFETCH(QString, locale);
    QFETCH(int, cards);
    QFETCH(int, guesses);
    QFETCH(int, hits);
    QFETCH(QString, text);

    QLocale::setDefault(QLocale(locale));
    if (locale.startsWith(QLatin1String("de")))
        QCoreApplication::installTranslator(&m_german);
    QCOMPARE(ChanceOfScore::explanation(cards, guesses, hits), text);
}

QTEST_GUILESS_MAIN(ChanceOfScoreTest)
#include "tst_chanceofscore.moc"
