/*
 * Checks the progress computations (ProgressSeries, LuckBand, sitting summaries and habits)
 * against the reference table, which initTestCase reads once. The chart sentence, the habit
 * sentence and the CSV export are checked from hand-made inputs. Data functions turn each
 * reference history, each of its views and each group of bands into a row carrying indices or
 * values, and the test functions look the reference up again by those. Floating-point results are
 * compared with near(); counts and flags must match exactly.
 */
#include "ProgressReference.h"

#include "progress/ChartSummary.h"
#include "progress/CsvExport.h"
#include "progress/Habits.h"
#include "progress/LuckBand.h"
#include "progress/ProgressSeries.h"
#include "progress/Sittings.h"

#include <QtTest>
#include <cmath>

// The progress computations against progress_reference.tsv, which SciPy and
// mpmath worked out on their own (progress_reference.py).
class ProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void series_data();
    void series();
    void farBand_data();
    void farBand();
    void sittings_data();
    void sittings();
    void habits_data();
    void habits();

    void habitSentence();
    void lineEnd_data();
    void lineEnd();
    void csv_data();
    void csv();

private:
    void addHistoryRows();
    ProgressReference m_reference;
};

namespace {

// Figures summed over a few thousand guesses in doubles against 30 digits.
constexpr double Tolerance = 1e-9;

// The tolerance is absolute up to 1 and relative beyond: an expected 0.5 allows 1e-9 of
// difference, an expected 2000 allows 2e-6.
bool near(double actual, double expected)
{
    return std::abs(actual - expected) <= Tolerance * std::max(1.0, std::abs(expected));
}

} // namespace

void ProgressTest::initTestCase()
{
    // C locale, so the numbers in the sentences and the CSV checked below do not depend on the
    // machine's locale.
    QLocale::setDefault(QLocale::c());
    // PROGRESS_REFERENCE must expand to a string literal naming the table; a table that cannot be
    // read throws here and stops the run.
    m_reference = ProgressReference::read(QStringLiteral(PROGRESS_REFERENCE));
    QVERIFY(!m_reference.histories.empty());
    QVERIFY(!m_reference.bands.empty());
}

// Shared by sittings_data and habits_data: one row per history, named after it and carrying its
// index.
void ProgressTest::addHistoryRows()
{
    QTest::addColumn<int>("history");
    for (size_t i = 0; i < m_reference.histories.size(); ++i)
        QTest::newRow(qPrintable(m_reference.histories[i].name)) << static_cast<int>(i);
}

void ProgressTest::series_data()
{
    QTest::addColumn<int>("history");
    QTest::addColumn<QString>("scope");
    // One row per history and scope; the scope text is the map key, so rows come in sorted key
    // order within each history.
    for (size_t i = 0; i < m_reference.histories.size(); ++i) {
        for (const auto &[scope, view] : m_reference.histories[i].views) {
            const QString name = m_reference.histories[i].name + QLatin1String(", ") + scope;
            QTest::newRow(qPrintable(name)) << static_cast<int>(i) << scope;
        }
    }
}

void ProgressTest::series()
{
    QFETCH(int, history);
    QFETCH(QString, scope);
    const ReferenceHistory &reference = m_reference.histories[history];
    // at() finds the view, since the rows were made from this same map.
    const ReferenceView &view = reference.views.at(scope);

    const ProgressSeries series = ProgressSeries::build(reference.played, view.scope);

    QCOMPARE(series.guesses(), view.guesses);
    QCOMPARE(series.approximated, view.approximated);
    QCOMPARE(series.sittingStarts, view.sittingStarts);
    // Entry n of each vector is the state after n guesses, so entry 0 is before any guess and must
    // be zero.
    QCOMPARE(series.excess[0], 0.0);
    for (const ReferencePoint &point : view.points) {
        // A reference point names a guess count, which indexes the vectors directly, so it must be
        // within the series length.
        const auto n = static_cast<size_t>(point.guesses);
        const QByteArray where = "after " + QByteArray::number(point.guesses) + " guesses";
        QVERIFY2(near(series.excess[n], point.excess),
            where + ": hits above luck " + QByteArray::number(series.excess[n], 'g', 17)
                + ", expected " + QByteArray::number(point.excess, 'g', 17));
        QVERIFY2(near(series.bandLow[n], point.low),
            where + ": band from " + QByteArray::number(series.bandLow[n], 'g', 17) + ", expected "
                + QByteArray::number(point.low, 'g', 17));
        QVERIFY2(near(series.bandHigh[n], point.high),
            where + ": band to " + QByteArray::number(series.bandHigh[n], 'g', 17) + ", expected "
                + QByteArray::number(point.high, 'g', 17));
    }
}

void ProgressTest::farBand_data()
{
    QTest::addColumn<QList<int>>("cardsInTurn");
    QTest::addColumn<QList<qint64>>("checkpoints");
    QTest::addColumn<QList<double>>("lows");
    QTest::addColumn<QList<double>>("highs");
    // Groups bands by their card sequence, with each group's bands in file order. farBand only
    // adds guesses forward, so each group's guess counts must rise in that order.
    std::map<std::vector<int>, std::vector<const ReferenceBand *>> byCards;
    for (const ReferenceBand &band : m_reference.bands)
        byCards[band.cardsInTurn].push_back(&band);
    for (const auto &[cards, bands] : byCards) {
        QList<int> cardsInTurn(cards.begin(), cards.end());
        QList<qint64> checkpoints;
        QList<double> lows, highs;
        for (const ReferenceBand *band : bands) {
            checkpoints << band->guesses;
            lows << band->low;
            highs << band->high;
        }
        QStringList name;
        for (int count : cards)
            name << QString::number(count);
        // Named by the card sequence, for example 2,5.
        QTest::newRow(qPrintable(name.join(QLatin1Char(','))))
            << cardsInTurn << checkpoints << lows << highs;
    }
}

// The band followed guess by guess up to a million guesses stays on the
// quantiles worked out afresh at each checkpoint.
void ProgressTest::farBand()
{
    QFETCH(QList<int>, cardsInTurn);
    QFETCH(QList<qint64>, checkpoints);
    QFETCH(QList<double>, lows);
    QFETCH(QList<double>, highs);

    LuckBand band;
    qint64 guesses = 0;
    for (int i = 0; i < checkpoints.size(); ++i) {
        // Guesses continue from the previous checkpoint instead of restarting. Card counts repeat
        // in turn: with {2, 5}, guesses 0, 1 and 2 use 2, 5 and 2.
        for (; guesses < checkpoints[i]; ++guesses)
            band.addGuess(cardsInTurn[guesses % cardsInTurn.size()]);
        const QByteArray where = "after " + QByteArray::number(guesses) + " guesses";
        QVERIFY2(near(band.low(), lows[i]),
            where + ": " + QByteArray::number(band.low(), 'g', 17) + " against "
                + QByteArray::number(lows[i], 'g', 17));
        QVERIFY2(near(band.high(), highs[i]),
            where + ": " + QByteArray::number(band.high(), 'g', 17) + " against "
                + QByteArray::number(highs[i], 'g', 17));
        // The band must be approximated exactly when the sequence has more than one count and more
        // than one guess has been added; with a single count it never is.
        QCOMPARE(band.approximated(), cardsInTurn.size() > 1 && guesses > 1);
    }
}

void ProgressTest::sittings_data()
{
    addHistoryRows();
}

void ProgressTest::sittings()
{
    QFETCH(int, history);
    const ReferenceHistory &reference = m_reference.histories[history];

    // Built from the raw played guesses; the rows must match the reference in number and order.
    const std::vector<SittingSummary> rows = summarizeSittings(reference.played);

    QCOMPARE(rows.size(), reference.sittings.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const SittingSummary &row = rows[i];
        const SittingSummary &expected = reference.sittings[i];
        QCOMPARE(row.run, expected.run);
        QCOMPARE(row.sitting, expected.sitting);
        QCOMPARE(row.startUtcMs, expected.startUtcMs);
        QCOMPARE(row.cards, expected.cards);
        QCOMPARE(row.guesses, expected.guesses);
        QCOMPARE(row.hits, expected.hits);
        QVERIFY2(near(row.logEvidence, expected.logEvidence),
            QByteArray::number(row.logEvidence, 'g', 17));
    }
    // The combined figure is computed from the rows just built, not from the reference rows.
    QVERIFY(near(combinedLogEvidence(rows), reference.combinedLogEvidence));
}

void ProgressTest::habits_data()
{
    addHistoryRows();
}

void ProgressTest::habits()
{
    QFETCH(int, history);
    const ReferenceHistory &reference = m_reference.histories[history];

    // Habits over every guess in the history; they must come in the same order as the reference's
    // habit lines.
    const std::vector<CardHabit> habits = Habits::of(reference.played, ProgressScope::everything());

    QCOMPARE(habits.size(), reference.habits.size());
    for (size_t i = 0; i < habits.size(); ++i) {
        QCOMPARE(habits[i].cards, reference.habits[i].cards);
        QCOMPARE(habits[i].card, reference.habits[i].card);
        QCOMPARE(habits[i].guesses, reference.habits[i].guesses);
        QCOMPARE(habits[i].chosen, reference.habits[i].chosen);
        QCOMPARE(habits[i].targeted, reference.habits[i].targeted);
    }
    const std::optional<CardHabit> striking = Habits::striking(habits);
    // Written as cards:card, for example 2:1, or as none, the form the table uses.
    const QString found = striking
        ? QStringLiteral("%1:%2").arg(striking->cards).arg(striking->card)
        : QStringLiteral("none");
    QCOMPARE(found, reference.striking);
}

void ProgressTest::habitSentence()
{
    CardHabit habit;
    habit.cards = 2;
    habit.card = 1;
    habit.guesses = 300;
    // 123 of 300 is exactly 41%, the figure the sentence must show.
    habit.chosen = 123;
    QCOMPARE(Habits::describe(habit),
        QStringLiteral("You choose card 1 in 41% of your guesses with 2 cards."));
}

void ProgressTest::lineEnd_data()
{
    QTest::addColumn<double>("excess");
    QTest::addColumn<QString>("expected");
    // After 10 guesses the band runs from 2.5 below to 3.5 above.
    QTest::newRow("above") << 4.0
                           << "After 10 guesses the line ends 4.0 hits above luck's average. That "
                              "is above the band luck alone stays within 95% of the time, which "
                              "reaches 3.5 above.";
    // -1.24 must read as 1.2 below, with one decimal and the sign turned into words.
    QTest::newRow("inside, below average")
        << -1.24
        << "After 10 guesses the line ends 1.2 hits below luck's average. That is inside the band "
           "luck alone stays within 95% of the time, from 2.5 below to 3.5 above.";
    QTest::newRow("below") << -3.0
                           << "After 10 guesses the line ends 3.0 hits below luck's average. That "
                              "is below the band luck alone stays within 95% of the time, which "
                              "reaches 2.5 below.";
}

void ProgressTest::lineEnd()
{
    QFETCH(double, excess);
    QFETCH(QString, expected);
    ProgressSeries series;
    // Nine guesses with excess 0 and band -1 to 1, then a tenth with the excess under test and
    // band -2.5 to 3.5, so only the last point decides the sentence.
    for (int n = 1; n < 10; ++n)
        series.add(0, -1, 1);
    series.add(excess, -2.5, 3.5);
    QCOMPARE(ChartSummary::lineEnd(series), expected);
    // An empty series has a sentence of its own.
    QCOMPARE(ChartSummary::lineEnd(ProgressSeries()), QStringLiteral("No guesses to show yet."));
}

void ProgressTest::csv_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "/home/ann/Mine.zelv"
                           << "/home/ann/Mine.zelv";
    // Fields with a comma, a quote or a line break are quoted and their inner quotes doubled;
    // other fields stay bare.
    QTest::newRow("comma") << "/tmp/a,b.zelv"
                           << "\"/tmp/a,b.zelv\"";
    QTest::newRow("quotes") << "say \"hi\".zelv"
                            << "\"say \"\"hi\"\".zelv\"";
    QTest::newRow("line break") << "two\nlines"
                                << "\"two\nlines\"";
    QTest::newRow("untitled") << "Statistics1"
                              << "Statistics1";
}

// One row per guess, every guess included, the one after a count change too.
void ProgressTest::csv()
{
    QFETCH(QString, document);
    QFETCH(QString, field);
    PlayedGuess first;
    first.utcMs = 1765000000123; // 2025-12-06T05:46:40.123Z
    first.cards = 3;
    first.guess = 2;
    first.target = 2;
    first.document = document;
    PlayedGuess changed = first;
    changed.utcMs += 1000;
    changed.cards = 2;
    changed.target = 3;
    // Not counted in its sitting, like the guess after a count change; the expected second row
    // shows it is still written.
    changed.countsInSitting = false;

    // The header and each row end in CRLF; times are UTC with milliseconds and a Z, and both rows
    // carry the same document field.
    QCOMPARE(guessesAsCsv({first, changed}),
        QStringLiteral("time_utc,cards,guess,target,document\r\n"
                       "2025-12-06T05:46:40.123Z,3,2,2,%1\r\n"
                       "2025-12-06T05:46:41.123Z,2,2,3,%1\r\n")
            .arg(field));
}

QTEST_GUILESS_MAIN(ProgressTest)
#include "tst_progress.moc"
