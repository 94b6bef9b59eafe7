/*
 * Shows the progress window over every played guess taken from its source. Sittings are tallied
 * over all guesses, while a SeriesBuilder and a HabitsTally are built for the scope picked in the
 * combo box; together they feed the chart, the evidence label and the three tables. A new guess
 * goes through addPlayed, which grows each tally by one; a scope change or a new document, run or
 * sitting in play rebuilds both builders from m_played.
 */
#include "ProgressWindow.h"

#include "ChartExport.h"
#include "HabitsTableModel.h"
#include "ProgressChart.h"
#include "SeriesTableModel.h"
#include "SittingsTableModel.h"
#include "platform/CommonDialog.h"
#include "platform/Error.h"
#include "platform/MessageBox.h"
#include "progress/ChartSummary.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The order matches the items added to the combo box, so each value is also its index.
enum ScopeChoice { Everything, ThisDocument, ThisSitting };

// Each table is read-only, selects whole rows, and stretches its columns to share the view's
// width.
QTableView *tableOf(QAbstractItemModel *model, QWidget *parent)
{
    auto *table = new QTableView(parent);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false); // Tab leaves the table; arrows move in it
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

void reportFailure(const Error &error)
{
    MsgBox(error.message(), MsgBoxButtons::Ok, MsgBoxIcon::Critical);
}

} // namespace

ProgressWindow::ProgressWindow(const PlayedGuesses &played, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_source(played)
{
    // buildLayout must come first: retranslate sets texts on its widgets, and refresh fills the
    // chart and tables it creates.
    buildLayout();
    retranslate();
    refresh();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::buildLayout()
{
    m_scopeLabel = new QLabel(this);
    m_scopeChoice = new QComboBox(this);
    // Three blank items, one per ScopeChoice; their words are set in retranslate.
    m_scopeChoice->addItems({QString(), QString(), QString()});
    m_scopeLabel->setBuddy(m_scopeChoice);
    // Runs before the connection below, so setting the index here cannot call showScope while the
    // chart and models do not exist yet.
    enablePlayInProgress();
    connect(m_scopeChoice, &QComboBox::currentIndexChanged, this, &ProgressWindow::showScope);

    m_chart = new ProgressChart(this);
    m_evidence = new QLabel(this);
    m_evidence->setWordWrap(true);
    m_evidence->setTextFormat(Qt::PlainText);
    m_evidence->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_evidence->setFocusPolicy(Qt::TabFocus);

    m_seriesModel = new SeriesTableModel(this);
    m_habitsModel = new HabitsTableModel(this);
    m_sittingsModel = new SittingsTableModel(this);
    // Sittings sort through a proxy by SittingsTableModel::SortRole, so the source model keeps its
    // rows in the order they began.
    auto *sortedSittings = new QSortFilterProxyModel(this);
    sortedSittings->setSourceModel(m_sittingsModel);
    sortedSittings->setSortRole(SittingsTableModel::SortRole);
    m_seriesTable = tableOf(m_seriesModel, this);
    m_habitsTable = tableOf(m_habitsModel, this);
    m_sittingsTable = tableOf(sortedSittings, this);
    m_sittingsTable->setSortingEnabled(true);
    m_sittingsTable->sortByColumn(0, Qt::AscendingOrder);

    m_habitSentence = new QLabel(this);
    m_habitSentence->setWordWrap(true);
    m_habitSentence->setTextFormat(Qt::PlainText);
    auto *habits = new QWidget(this);
    auto *habitsLayout = new QVBoxLayout(habits);
    habitsLayout->addWidget(m_habitSentence);
    habitsLayout->addWidget(m_habitsTable);

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_seriesTable, QString());
    m_tabs->addTab(habits, QString());
    m_tabs->addTab(m_sittingsTable, QString());

    m_exportChart = new QPushButton(this);
    m_exportGuesses = new QPushButton(this);
    m_close = new QPushButton(this);
    connect(m_exportChart, &QPushButton::clicked, this, &ProgressWindow::exportChart);
    connect(m_exportGuesses, &QPushButton::clicked, this, &ProgressWindow::exportGuesses);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    m_chartDialog = new CommonDialog(this);
    m_chartDialog->setFlags(CommonDialog::OverwritePrompt | CommonDialog::HideReadOnly);
    m_chartDialog->setDefaultExt(QStringLiteral("png"));
    m_guessesDialog = new CommonDialog(this);
    m_guessesDialog->setFlags(CommonDialog::OverwritePrompt | CommonDialog::HideReadOnly);
    m_guessesDialog->setDefaultExt(QStringLiteral("csv"));

    auto *scopeRow = new QHBoxLayout;
    scopeRow->addWidget(m_scopeLabel);
    scopeRow->addWidget(m_scopeChoice);
    scopeRow->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_exportChart);
    buttons->addWidget(m_exportGuesses);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(scopeRow);
    // The chart gets three parts of spare height to the tabs' two.
    layout->addWidget(m_chart, 3);
    layout->addWidget(m_evidence);
    layout->addWidget(m_tabs, 2);
    layout->addLayout(buttons);
}

void ProgressWindow::retranslate()
{
    setWindowTitle(tr("Progress"));
    m_scopeLabel->setText(tr("&Show:"));
    m_scopeChoice->setItemText(Everything, tr("Every guess"));
    m_scopeChoice->setItemText(ThisDocument, tr("This document"));
    m_scopeChoice->setItemText(ThisSitting, tr("This sitting"));
    m_tabs->setTabText(0, tr("Chart &data"));
    m_tabs->setTabText(1, tr("&Habits"));
    m_tabs->setTabText(2, tr("S&ittings"));
    m_seriesTable->setAccessibleName(tr("Chart data"));
    m_habitsTable->setAccessibleName(tr("Habits"));
    m_sittingsTable->setAccessibleName(tr("Sittings"));
    m_evidence->setAccessibleName(tr("Evidence of all sittings"));
    m_exportChart->setText(tr("Export &Chart..."));
    m_exportGuesses->setText(tr("Export &Guesses..."));
    m_close->setText(tr("Close"));
    m_chartDialog->setDialogTitle(tr("Export Chart"));
    m_chartDialog->setFilter(tr("PNG pictures|*.png|SVG pictures|*.svg"));
    m_guessesDialog->setDialogTitle(tr("Export Guesses"));
    m_guessesDialog->setFilter(tr("CSV files|*.csv|All files|*.*"));
}

void ProgressWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The evidence sentence, the habit sentence and the chart's description are worked out in
        // code, which retranslate does not reach.
        showSittings();
        showView();
    }
    QWidget::changeEvent(event);
}

void ProgressWindow::setPlayInProgress(const PlayInProgress &play)
{
    // Told after every guess; only a change makes the view chosen again.
    if (play.document == m_play.document && play.run == m_play.run
        && play.sitting == m_play.sitting)
        return;
    // Kept before enablePlayInProgress and showScope, which both read m_play.
    m_play = play;
    enablePlayInProgress();
    showScope();
}

void ProgressWindow::enablePlayInProgress()
{
    // Without a document in play there is no document or sitting to show.
    auto *choices = qobject_cast<QStandardItemModel *>(m_scopeChoice->model());
    for (int choice : {ThisDocument, ThisSitting})
        choices->item(choice)->setEnabled(!m_play.document.isEmpty());
    // With no document in play the disabled choices cannot stay selected, so the view falls back
    // to every guess.
    if (m_play.document.isEmpty())
        m_scopeChoice->setCurrentIndex(Everything);
}

void ProgressWindow::refresh()
{
    // Starts over from the source: the sittings tally is replaced, not added to, so no guess is
    // counted twice.
    m_played = m_source.all();
    m_sittings = SittingsTally();
    for (const PlayedGuess &guess : m_played)
        m_sittings.add(guess);
    showSittings();
    showScope();
}

void ProgressWindow::addPlayed(const PlayedGuess &guess)
{
    m_played.push_back(guess);
    // add returns -1 for a guess that does not count in its sitting; then the sittings and the
    // evidence stay as they were.
    if (m_sittings.add(guess) >= 0)
        showSittings();
    // SeriesBuilder::add skips a guess outside its scope, so the series grows by one point at
    // most, with no pass over m_played.
    m_series->add(guess);
    m_habits->add(guess);
    showView();
}

ProgressScope ProgressWindow::scope() const
{
    // ThisDocument and ThisSitting read the play in progress, so they mean something only while a
    // document is in play; any other index shows every guess.
    switch (m_scopeChoice->currentIndex()) {
    case ThisDocument:
        return ProgressScope::document(m_play.document);
    case ThisSitting:
        return ProgressScope::sitting(m_play.run, m_play.sitting);
    default:
        return ProgressScope::everything();
    }
}

void ProgressWindow::showSittings()
{
    // rows() first works out the evidence of the sittings that grew, so the combined figure below
    // uses fresh values.
    const std::vector<SittingSummary> &sittings = m_sittings.rows();
    m_combinedLogEvidence = combinedLogEvidence(sittings);
    m_evidence->setText(ChartSummary::combinedEvidence(m_combinedLogEvidence));
    m_sittingsModel->setSittings(sittings);
}

void ProgressWindow::showScope()
{
    const ProgressScope shown = scope();
    // Fresh builders for the scope, fed every played guess in order; reserving m_played.size()
    // covers any series, since a scope only drops guesses.
    m_series = std::make_unique<SeriesBuilder>(shown);
    m_series->reserve(m_played.size());
    m_habits = std::make_unique<HabitsTally>(shown);
    for (const PlayedGuess &guess : m_played) {
        m_series->add(guess);
        m_habits->add(guess);
    }
    showView();
}

void ProgressWindow::showView()
{
    // The chart and the series table keep pointing at the builder's series, so this runs after
    // every change to it, also when the builder is the same.
    m_chart->setProgress(m_series->series(), m_combinedLogEvidence);
    m_seriesModel->setSeries(&m_series->series());
    const std::vector<CardHabit> habits = m_habits->rows();
    const std::optional<CardHabit> striking = Habits::striking(habits);
    m_habitSentence->setText(striking ? Habits::describe(*striking)
                                      : tr("No choice of a card stands far outside chance."));
    m_habitsModel->setHabits(habits);
}

void ProgressWindow::exportChart()
{
    // A cancelled dialog ends the command without a word.
    if (!m_chartDialog->showSave())
        return;
    const QString fileName = m_chartDialog->fileName();
    // The picture takes the chart's current size, colours and font, and its accessible name and
    // description become the file's title and description.
    const ChartExport::Look look {m_chart->size(), m_chart->palette(), m_chart->font(),
        m_chart->accessibleName(), m_chart->accessibleDescription()};
    try {
        // Any name not ending in .svg, in any case, is saved as PNG.
        if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            ChartExport::saveSvg(fileName, m_series->series(), look);
        else
            ChartExport::savePng(fileName, m_series->series(), look);
    } catch (const Error &error) {
        reportFailure(error);
    }
}

void ProgressWindow::exportGuesses()
{
    if (!m_guessesDialog->showSave())
        return;
    try {
        // Exports every played guess, whatever scope the chart shows.
        ChartExport::saveCsv(m_guessesDialog->fileName(), m_played);
    } catch (const Error &error) {
        reportFailure(error);
    }
}
