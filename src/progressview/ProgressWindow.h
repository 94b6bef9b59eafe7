#pragma once

#include "progress/Habits.h"
#include "progress/PlayedGuesses.h"
#include "progress/ProgressScope.h"
#include "progress/SeriesBuilder.h"
#include "progress/Sittings.h"

#include <QWidget>
#include <memory>

class CommonDialog;
class HabitsTableModel;
class ProgressChart;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class SeriesTableModel;
class SittingsTableModel;

// Where play stands now, so the window can offer this document and this
// sitting beside the whole history.
struct PlayInProgress
{
    QString document;
    qint64 run = 0;
    qint64 sitting = 0;
};

// The progress window: the chart of every guess against luck, the evidence
// of all sittings together, the habits, the sittings, and exports of the
// chart and of the guesses. It stays open beside play; refresh() reads the
// guesses again.
class ProgressWindow : public QWidget
{
    Q_OBJECT

public:
    // `played` must outlive the window.
    explicit ProgressWindow(const PlayedGuesses &played, QWidget *parent = nullptr);
    ~ProgressWindow() override;

    void setPlayInProgress(const PlayInProgress &play);
    // Reads every guess again.
    void refresh();
    // Takes in one guess just played, the last in the order played: the
    // chart, the tables and the sentences follow without a new reading.
    void addPlayed(const PlayedGuess &guess);

    // Each asks for a file name, then writes; a failure is told in a message
    // naming the file and the reason. The chart is an SVG file when the name
    // ends in .svg, a PNG picture otherwise.
    void exportChart();
    void exportGuesses();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildLayout();
    void retranslate();
    void enablePlayInProgress();
    ProgressScope scope() const;
    void showScope();
    void showSittings();
    void showView();

    const PlayedGuesses &m_source;
    std::vector<PlayedGuess> m_played;
    SittingsTally m_sittings;
    // The view chosen: its series and its habits.
    std::unique_ptr<SeriesBuilder> m_series;
    std::unique_ptr<HabitsTally> m_habits;
    PlayInProgress m_play;
    double m_combinedLogEvidence = 0;

    QComboBox *m_scopeChoice = nullptr;
    QLabel *m_scopeLabel = nullptr;
    ProgressChart *m_chart = nullptr;
    QLabel *m_evidence = nullptr;
    QLabel *m_habitSentence = nullptr;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_exportChart = nullptr;
    QPushButton *m_exportGuesses = nullptr;
    QPushButton *m_close = nullptr;
    QTableView *m_seriesTable = nullptr;
    QTableView *m_habitsTable = nullptr;
    QTableView *m_sittingsTable = nullptr;
    SeriesTableModel *m_seriesModel = nullptr;
    HabitsTableModel *m_habitsModel = nullptr;
    SittingsTableModel *m_sittingsModel = nullptr;
    CommonDialog *m_chartDialog = nullptr;
    CommonDialog *m_guessesDialog = nullptr;
};
