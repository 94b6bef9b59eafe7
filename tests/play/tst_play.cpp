/*
 * Checks Play through a RandomSource that returns planned targets instead of chance ones.
 * PlayFixture builds a Play that owns a TargetsInTurn, then sets the card count, starts a sitting
 * and starts play. The tests guess, read back the Guess each call returns and the sitting's
 * totals, and change the card count to see which guesses still count in the sitting. Signals are
 * watched with QSignalSpy and a connected lambda.
 */
#include "platform/Random.h"
#include "play/Play.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Draws the given targets in turn, each as the middle of its card's share of
// [0, 1) at the count in play when it is drawn.
class TargetsInTurn : public RandomSource
{
public:
    TargetsInTurn(QVector<int> targets, const Play *const &play)
        : m_targets(std::move(targets))
        , m_play(play)
    {
    }
    // Counts seedings so the tests can require that Play seeds its source exactly once.
    void Randomize() override { ++seedings; }
    float Rnd() override
    {
        // The index stops at the last target, so once the list runs out every further draw repeats
        // it.
        const int target = m_targets.at(qMin<qsizetype>(m_next++, m_targets.size() - 1));
        // With 2 cards, target 2 gives (2 - 0.5) / 2 = 0.75, the middle of the upper half of [0,
        // 1). The current count is read at each draw.
        return (target - 0.5f) / m_play->cardCount();
    }
    int seedings = 0;

private:
    QVector<int> m_targets;
    // A reference to the fixture's pointer, not a copy. The source is built before the Play exists
    // and reads the Play only through this reference once playPointer has been set.
    const Play *const &m_play;
    qsizetype m_next = 0;
};

struct PlayFixture
{
    // Order matters: random is taken before the source is moved into the Play, and playPointer is
    // set before setCardCount and start, which may draw through Rnd.
    explicit PlayFixture(QVector<int> targets, quint8 cards = 2)
    {
        auto source = std::make_unique<TargetsInTurn>(std::move(targets), playPointer);
        random = source.get();
        play = std::make_unique<Play>(std::move(source));
        playPointer = play.get();
        play->setCardCount(cards);
        play->startSitting();
        play->start();
    }
    const Play *playPointer = nullptr;
    TargetsInTurn *random = nullptr;
    std::unique_ptr<Play> play;
};

QString sittingOf(const Play &play)
{
    return QStringLiteral("%1 cards, %2 guesses, %3 hits")
        .arg(play.sittingCards())
        .arg(play.sittingGuesses())
        .arg(play.sittingHits());
}

} // namespace

class PlayTest : public QObject
{
    Q_OBJECT

private slots:
    void eachGuessIsScoredAgainstTheTargetDrawnBeforeIt();
    void aChangeOfCardsKeepsTheTargetAndItsGuessOutOfTheSitting_data();
    void aChangeOfCardsKeepsTheTargetAndItsGuessOutOfTheSitting();
    void signalsTellWhatHappened();
};

void PlayTest::eachGuessIsScoredAgainstTheTargetDrawnBeforeIt()
{
    // The first guess is scored against 2, the next two against 1 and 1; the fourth target is
    // drawn after the last guess and is never scored.
    PlayFixture f({2, 1, 1, 2});
    QCOMPARE(f.random->seedings, 1);
    QCOMPARE(f.play->target(), quint8(2));
    const Guess miss = f.play->guess(1);
    QCOMPARE(miss.card, quint8(1));
    QCOMPARE(miss.target, quint8(2));
    QCOMPARE(miss.cards, quint8(2));
    QVERIFY(!miss.hit());
    QCOMPARE(f.play->target(), quint8(1)); // the next one is drawn at once
    QVERIFY(f.play->guess(1).hit());
    QVERIFY(f.play->guess(1).hit());
    QCOMPARE(sittingOf(*f.play), QStringLiteral("2 cards, 3 guesses, 2 hits"));
    QCOMPARE(f.random->seedings, 1);
}

void PlayTest::aChangeOfCardsKeepsTheTargetAndItsGuessOutOfTheSitting_data()
{
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("firstGuessHits");

    // The target was drawn from two cards, whatever the count now.
    QTest::newRow("more cards") << 5 << 2 << true;
    QTest::newRow("the same count again") << 2 << 2 << true;
    QTest::newRow("fewer cards, target above the new count") << 2 << 4 << false;
}

void PlayTest::aChangeOfCardsKeepsTheTargetAndItsGuessOutOfTheSitting()
{
    QFETCH(int, newCount);
    QFETCH(int, target);
    QFETCH(bool, firstGuessHits);

    // Target 4 can only be drawn with more than two cards, so that row starts with five and drops
    // to two.
    const quint8 oldCount = target > 2 ? 5 : 2;
    PlayFixture f({target, 1}, oldCount);
    f.play->setCardCount(static_cast<quint8>(newCount));
    f.play->startSitting();
    QCOMPARE(f.play->target(), quint8(target));

    // The guess is scored against the target drawn under the old count: with target 4 and now two
    // cards, guess 2 misses. Its sitting is 0 unless the count stayed the same.
    const Guess first = f.play->guess(2);
    QCOMPARE(first.hit(), firstGuessHits);
    QCOMPARE(first.cards, quint8(newCount));
    const bool sameCount = newCount == oldCount;
    QCOMPARE(first.sitting, sameCount ? f.play->sitting() : 0);
    const Guess second = f.play->guess(1);
    QVERIFY(second.hit());
    QCOMPARE(second.sitting, f.play->sitting());
    // Only when the count is unchanged does the first guess count in the new sitting as well.
    QCOMPARE(f.play->sittingGuesses(), sameCount ? 2 : 1);
}

void PlayTest::signalsTellWhatHappened()
{
    PlayFixture f({1});
    QSignalSpy counts(f.play.get(), &Play::cardCountChanged);
    QSignalSpy sittings(f.play.get(), &Play::sittingStarted);
    QSignalSpy guesses(f.play.get(), &Play::guessed);

    // The signal comes once the next target is drawn.
    connect(f.play.get(), &Play::guessed, this, [&](const Guess &guess) {
        QCOMPARE(guess.card, quint8(2));
        QCOMPARE(f.play->sittingGuesses(), 1);
    });
    f.play->guess(2);
    QCOMPARE(guesses.size(), 1);

    const qint32 before = f.play->sitting();
    f.play->setCardCount(4);
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).value<quint8>(), quint8(4));
    QCOMPARE(sittings.size(), 0); // a count alone starts no sitting
    f.play->startSitting();
    QCOMPARE(sittings.size(), 1);
    // The new sitting's number is one past the old one, and the signal carries the new count.
    QCOMPARE(sittings.at(0).at(0).toInt(), before + 1);
    QCOMPARE(sittings.at(0).at(1).value<quint8>(), quint8(4));
}

QTEST_GUILESS_MAIN(PlayTest)
#include "tst_play.moc"
