#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class Document;
class StandInMainWindow;

// What a failed save or open must leave as it was.
struct DocumentState
{
    QVector<qint16> guesses;
    QVector<qint16> targets;
    bool modified = false;
    QString name;
    QString caption;
};

DocumentState stateOf(const Document &document, const StandInMainWindow &window);

// Every file and folder under root, by relative path (folders end in "/",
// pipes and devices in "|"), with the bytes of each file.
using FolderContents = QMap<QString, QByteArray>;
FolderContents contentsOf(const QString &root);

// The message of the Error the operation throws; empty when it throws none.
QString errorMessageOf(const std::function<void()> &operation);

// Each fails the current test when the check does not hold.
void verifySameState(const DocumentState &before, const DocumentState &after);
void verifySameContents(const FolderContents &before, const FolderContents &after);
// The message names the file and gives one of the reasons.
void verifyFailureMessage(
    const QString &message, const QString &fileName, const QStringList &reasons);
// All three of the above, in that order, stopping at the first that fails.
void verifyFailedLosingNothing(const QString &message, const QString &fileName,
    const QStringList &reasons, const DocumentState &stateBefore, const DocumentState &stateAfter,
    const FolderContents &filesBefore, const FolderContents &filesAfter);
