/*
 * Checks Format::count and Format::percent through data-driven QTest rows. Each test function sets
 * the default QLocale before calling the formatter, and cleanup() puts it back to C. The count
 * rows require digits grouped by threes with the locale's own separator. The percent rows require
 * a fraction rounded to a whole percent, with halves going up and no grouping.
 */
#include "platform/Format.h"

#include <QLocale>
#include <QTest>

class FormatTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row, so a locale set by one row never reaches the next row or the other
    // test function.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void countGroupsByThreesWithTheLocaleSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero is one digit") << "en_US" << qint64(0) << "0";
        QTest::newRow("below a thousand") << "en_US" << qint64(999) << "999";
        QTest::newRow("thousand") << "en_US" << qint64(1000) << "1,000";
        QTest::newRow("1234") << "en_US" << qint64(1234) << "1,234";
        QTest::newRow("largest record") << "en_US" << qint64(32766) << "32,766";
        QTest::newRow("millions") << "en_US" << qint64(1234567) << "1,234,567";
        // The same value as the row above, so only the separator differs: a dot where en_US has a
        // comma.
        QTest::newRow("German separator") << "de_DE" << qint64(1234567) << "1.234.567";
        // Grouped by threes whatever the locale's own grouping sizes.
        QTest::newRow("Indian locale") << "en_IN" << qint64(1234567) << "1,234,567";
    }

    void countGroupsByThreesWithTheLocaleSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(Format::count(value), text);
    }

    void percentRoundsHalvesUp_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero prints no digit") << 0.0 << "%";
        // 0.00499 is 0.499 percent, which rounds to zero and so, like the zero row, prints only
        // the sign.
        QTest::newRow("below a half percent") << 0.00499 << "%";
        QTest::newRow("half a percent") << 0.005 << "1%";
        QTest::newRow("1 in 8") << 0.125 << "13%";
        QTest::newRow("1 in 3") << 1.0 / 3 << "33%";
        QTest::newRow("2 in 3") << 2.0 / 3 << "67%";
        QTest::newRow("3 in 8") << 3.0 / 8 << "38%";
        QTest::newRow("5 in 8") << 5.0 / 8 << "63%";
        // 0.285 as a double is stored just below 0.285, yet 29% is expected, so rounding must not
        // drop to 28 on that storage error.
        QTest::newRow("decimal half stored below it") << 0.285 << "29%";
        QTest::newRow("half") << 0.5 << "50%";
        QTest::newRow("all") << 1.0 << "100%";
        // 12.345 is 1234.5 percent, rounded up to 1235 and printed without the en_US comma.
        QTest::newRow("no grouping") << 12.345 << "1235%";
        QTest::newRow("one in five cards") << 100.0 / 5 / 100 << "20%";
    }

    void percentRoundsHalvesUp()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(Format::percent(value), text);
    }
};

QTEST_GUILESS_MAIN(FormatTest)
#include "tst_format.moc"
