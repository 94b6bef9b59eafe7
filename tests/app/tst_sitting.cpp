#include "FrameFixture.h"
#include "ModalWidget.h"
#include "ScriptedAnswers.h"
#include "TestFiles.h"

#include "document/Document.h"
#include "platform/PictureButton.h"
#include "platform/StatusBar.h"
#include "statistics/ChanceOfScore.h"

#include <QAction>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

// The guesses since the number of cards was last set, or since a document
// was put in place, are explained beside luck alone in the Percentage
// panel's tooltip and accessible description.
namespace {

// Every target is card 1, whatever the number of cards.
constexpr float TargetCardOne = 0.05f;

QWidget *percentagePanel(const Frame &frame)
{
    return frame.StatusBar1->findChild<QWidget *>(StatusBarPanel::Percentage);
}

// The panel's description, once its tooltip is seen to say the same.
QString explanation(const Frame &frame)
{
    const QWidget *panel = percentagePanel(frame);
    const QString description = panel->accessibleDescription();
    if (panel->toolTip() != Qt::convertFromPlainText(description, Qt::WhiteSpaceNormal))
        return QStringLiteral("tooltip \"%1\" differs from \"%2\"")
            .arg(panel->toolTip(), description);
    return description;
}

QString sitting(int cards, int guesses, int hits)
{
    return ChanceOfScore::explanation(cards, guesses, hits);
}

QString panelText(const Frame &frame, QLatin1StringView key)
{
    return frame.StatusBar1->panelText(key);
}

void click(Frame &frame, int card)
{
    QTest::mouseClick(frame.Card(card), Qt::LeftButton);
}

// Picks `count` in the number-of-cards dialog and closes it with OK, or
// with Cancel.
bool chooseNumberOfCards(Frame &frame, int count, bool ok = true)
{
    return runModal([&] { frame.mnu_OptionsNumber->trigger(); },
        [&](QWidget &dialog) {
            dialog.findChild<QRadioButton *>(QStringLiteral("opt_Count%1").arg(count))->click();
            dialog.findChild<QPushButton *>(QLatin1String(ok ? "cmd_OK" : "cmd_Cancel"))->click();
        });
}

} // namespace

class SittingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void startsAgainWhenTheNumberOfCardsIsSet();
    void documentCommands_data();
    void documentCommands();
    void aRefusedGuessIsNotCounted();
    void hoveringThePanelShowsTheExplanation();
};

void SittingTest::startsAgainWhenTheNumberOfCardsIsSet()
{
    FrameFixture f({TargetCardOne});
    f.start();
    Frame &frame = *f.frame;
    QCOMPARE(explanation(frame), sitting(2, 0, 0));
    click(frame, 1);
    click(frame, 2);
    click(frame, 1);
    QCOMPARE(explanation(frame), sitting(2, 3, 2));

    // Cancel sets nothing.
    QVERIFY(chooseNumberOfCards(frame, 3, false));
    QCOMPARE(explanation(frame), sitting(2, 3, 2));

    QVERIFY(chooseNumberOfCards(frame, 3));
    QCOMPARE(explanation(frame), sitting(3, 0, 0));
    QCOMPARE(frame.Document()->guessRecord().Guesses.size(), 3);

    // The target in play was drawn from two cards: the document records the
    // guess, the sitting at three cards leaves it out.
    click(frame, 1);
    QCOMPARE(explanation(frame), sitting(3, 0, 0));
    click(frame, 1);
    QCOMPARE(explanation(frame), sitting(3, 1, 1));
    QCOMPARE(panelText(frame, StatusBarPanel::Tries), QStringLiteral("5"));
    QCOMPARE(panelText(frame, StatusBarPanel::Hits), QStringLiteral("4"));

    // OK with the same count starts again too; the target in play was drawn
    // from that count, so the next guess is part of the new sitting.
    QVERIFY(chooseNumberOfCards(frame, 3));
    QCOMPARE(explanation(frame), sitting(3, 0, 0));
    click(frame, 2);
    QCOMPARE(explanation(frame), sitting(3, 1, 0));
    QCOMPARE(panelText(frame, StatusBarPanel::Tries), QStringLiteral("6"));
}

void SittingTest::documentCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("startsAgain");
    QTest::addColumn<QString>("triesAfterOneMore");

    QTest::newRow("New") << "new" << true << "1";
    QTest::newRow("New, Cancel at the save question") << "new refused" << false << "4";
    QTest::newRow("Open") << "open" << true << "3";
    QTest::newRow("Open, dialog cancelled") << "open cancelled" << true << "1";
    QTest::newRow("Open of a broken file") << "open broken" << true << "1";
}

void SittingTest::documentCommands()
{
    QFETCH(QString, command);
    QFETCH(bool, startsAgain);
    QFETCH(QString, triesAfterOneMore);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.zelv"));
    QVERIFY(TestFiles::write(
        path, command == QLatin1String("open broken") ? "1,1\r\nx\r\n" : "1,1\r\n2,1\r\n"));
    FrameFixture f({TargetCardOne});
    f.start();
    ScriptedAnswers answers;
    Frame &frame = *f.frame;
    QVERIFY(chooseNumberOfCards(frame, 4));
    click(frame, 1); // against a target drawn from two cards
    click(frame, 1);
    click(frame, 3);
    QCOMPARE(explanation(frame), sitting(4, 2, 1));

    answers.answerMessageBox(
        command == QLatin1String("new refused") ? MsgBoxResult::Cancel : MsgBoxResult::No);
    if (command.startsWith(QLatin1String("new"))) {
        frame.mnu_FileNew->trigger();
    } else {
        if (command == QLatin1String("open cancelled"))
            answers.cancelFileDialog();
        else
            answers.chooseFile(path);
        frame.mnu_FileOpen->trigger();
    }
    QCOMPARE(explanation(frame), startsAgain ? sitting(4, 0, 0) : sitting(4, 2, 1));

    click(frame, 1);
    QCOMPARE(explanation(frame), startsAgain ? sitting(4, 1, 1) : sitting(4, 3, 2));
    QCOMPARE(panelText(frame, StatusBarPanel::Tries), triesAfterOneMore);
}

void SittingTest::aRefusedGuessIsNotCounted()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.zelv"));
    QByteArray full;
    for (int i = 0; i < 32766; ++i)
        full += "1,2\r\n";
    QVERIFY(TestFiles::write(path, full));

    FrameFixture f({TargetCardOne});
    f.start(path);
    click(*f.frame, 1);
    QCOMPARE(f.messages.size(), 1); // the document is full
    QCOMPARE(explanation(*f.frame), sitting(2, 0, 0));
}

void SittingTest::hoveringThePanelShowsTheExplanation()
{
    FrameFixture f({TargetCardOne});
    f.start();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
    click(*f.frame, 1);
    QWidget *panel = percentagePanel(*f.frame);
    QTest::mouseMove(panel, QPoint(panel->width() / 2, panel->height() / 2));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), Qt::convertFromPlainText(sitting(2, 1, 1), Qt::WhiteSpaceNormal));
}

QTEST_MAIN(SittingTest)
#include "tst_sitting.moc"
