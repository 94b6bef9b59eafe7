#pragma once

#include "FileIdentity.h"
#include "GuessRecord.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class Filename;

// The user's statistics: every guess with the target it was scored against,
// whether there are unsaved changes, and the file the record lives in.
// Failures (a file that cannot be read or written, a full record) throw
// Error and leave the document as it was.
class Document : public QObject
{
    Q_OBJECT

public:
    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    // Empties the record and marks it modified. Index plays no part.
    void Clear(qint16 Index);
    bool OkToPaste() const;
    // Only marks the document modified; NewValue plays no part.
    void SetText(const QString &NewValue);
    // True when the document may be closed or replaced; asks about unsaved
    // changes first and saves on Yes.
    bool OkToClose();
    // Gives the document the next untitled name, unless the user keeps the
    // unsaved changes by answering Cancel.
    void OnNewDocument();
    // Names the document after FileToOpen (or the file picked in the open
    // dialog when it is empty) and reads it. False when no file was named.
    bool OnOpenDocument(const QString &FileToOpen);
    // The full file name, or the untitled name.
    QString Filename() const;
    void OnSaveDocument();
    void OnSaveAsDocument();
    QString Text() const;
    bool IsModified() const;
    void SetIsModified(bool NewValue);
    void Add(quint8 Guess, quint8 Target);
    qint16 CorrectGuesses() const;
    // Kept for its place in the interface; it has no effect.
    void PreGuessRatio(qint16 AheadFactor);

    // Read-only view of the record, for checks from outside.
    const GuessRecord &guessRecord() const;
    // The file as this document last read or wrote it under its present
    // name; nothing when it has read or written none under that name.
    std::optional<FileIdentity> fileOnDisk() const;

signals:
    // GuessCount is the number of hits, TargetCount the number of records.
    // Raised synchronously by every SetIsModified and once per file read.
    void Change(qint16 GuessCount, qint16 TargetCount);
    // A save wrote the whole record to the file named by Filename().
    void Saved();

private:
    enum class Answer { Yes, No, Cancel };

    Answer SaveChangesPrompt() const;
    void UpdateCaption() const;
    void ReadStatistics();
    void WriteStatistics();
    // Where another program changed the file since this document read or
    // wrote it, asks whether to add this document's new guesses to the file
    // as it now stands (taking its records in), overwrite it, or keep it as
    // it is. False when it is to be kept.
    bool SettleChangesElsewhere();
    // Why this document's new guesses cannot be added to the records the
    // file holds now; empty when they can.
    QString whyNotAddedTo(const GuessRecord &fileNow) const;
    // Runs a step that may rename the document; if it fails, the old name
    // comes back, so the name never points at a file that was not read or
    // written.
    void keepingNameOnFailure(const std::function<void()> &step);
    qint16 TargetCount() const;

    std::unique_ptr<::Filename> DocumentFilename;
    bool Modified = false;
    GuessRecord m_record;
    // The file as this document last read or wrote it, under which name, and
    // the records it then held.
    QString m_fileOnDiskName;
    FileIdentity m_fileOnDisk;
    GuessRecord m_recordOnDisk;
};
