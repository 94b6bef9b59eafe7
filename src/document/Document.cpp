/*
 * Holds the guess record, the document's name through Filename, and a snapshot of the file as last
 * read or written: its name, identity and records. Opening appends the file's records to the
 * record. Saving first asks SettleChangesElsewhere whether the file changed since that snapshot,
 * and may merge the new guesses onto the file's current records before writing. Open and Save As
 * run inside keepingNameOnFailure, so a thrown Error restores the old name. Changes to the record
 * are reported through Change with the hit and record counts.
 */
#include "Document.h"

#include "StatisticsFile.h"
#include "VersionInfo.h"
#include "filename/Filename.h"
#include "platform/Clipboard.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/OpenWindows.h"

#include <QWidget>

Document::Document(QObject *parent)
    : QObject(parent)
    , DocumentFilename(std::make_unique<::Filename>())
{
}

Document::~Document() = default;

void Document::Clear(qint16 /*Index*/)
{
    // The on-disk snapshot is kept. Should the file change elsewhere, a later save finds this
    // record no longer begins with what was read, and can only offer to overwrite.
    m_record = GuessRecord();
    SetIsModified(true);
}

bool Document::OkToPaste() const
{
    return Clipboard::hasText();
}

void Document::SetText(const QString & /*NewValue*/)
{
    SetIsModified(true);
}

bool Document::OkToClose()
{
    if (!Modified)
        return true;
    // After Yes, Modified stays true when the save does not complete (Save As declined, or the
    // file kept as it is), so false is returned. An Error from the save propagates from here.
    switch (SaveChangesPrompt()) {
    case Answer::Yes:
        OnSaveDocument();
        break;
    case Answer::No:
        Modified = false;
        break;
    case Answer::Cancel:
        break;
    }
    return !Modified;
}

void Document::OnNewDocument()
{
    if (!OkToClose())
        return;
    // Reached only after OkToClose, so a Cancel or an unfinished save leaves the old name in
    // place.
    DocumentFilename->SetUnnamedDocumentType(tr("My Statistics"));
    UpdateCaption();
}

bool Document::OnOpenDocument(const QString &FileToOpen)
{
    bool opened = false;
    // If ReadStatistics throws, the old name comes back; the record is untouched, because the read
    // is checked in full before anything is appended.
    keepingNameOnFailure([&] {
        opened = DocumentFilename->OpenFile(FileToOpen);
        if (opened)
            ReadStatistics();
    });
    // Reached only without an exception, so a failed open never changes the caption.
    if (opened)
        UpdateCaption();
    return opened;
}

QString Document::Filename() const
{
    return DocumentFilename->Value();
}

void Document::OnSaveDocument()
{
    // Save As calls back here once a name is chosen, and the named path then runs.
    if (!DocumentFilename->IsNamed()) {
        OnSaveAsDocument();
        return;
    }
    // When the user keeps the file, nothing is written and Modified stays true.
    if (!SettleChangesElsewhere())
        return;
    // A throwing write skips the next two steps, so the document stays modified and Saved is not
    // raised.
    WriteStatistics();
    Modified = false;
    emit Saved();
}

void Document::OnSaveAsDocument()
{
    bool chosen = false;
    // A failing write inside the step drops the newly chosen name again.
    keepingNameOnFailure([&] {
        chosen = DocumentFilename->SaveFile();
        if (chosen)
            OnSaveDocument();
    });
    if (chosen)
        UpdateCaption();
}

QString Document::Text() const
{
    return QString();
}

bool Document::IsModified() const
{
    return Modified;
}

void Document::SetIsModified(bool NewValue)
{
    Modified = NewValue;
    const qint16 GuessCount = CorrectGuesses();
    // Raised even when NewValue is false. A successful save sets Modified directly, so it raises
    // Saved, not Change.
    emit Change(GuessCount, TargetCount());
}

void Document::Add(quint8 Guess, quint8 Target)
{
    // Checked before appending, so a full record throws and stays as it was. Guesses and Targets
    // always grow together and keep equal lengths.
    if (m_record.Guesses.size() >= GuessRecord::MaxRecords)
        throw Error(
            tr("The statistics of %1 are full: one document holds at most %2 guesses.\n"
               "Save it, then continue in a new document (File, New).")
                .arg(FileSystem::ShownName(Filename()), Format::count(GuessRecord::MaxRecords)));
    m_record.Guesses.append(Guess);
    m_record.Targets.append(Target);
    SetIsModified(true);
}

qint16 Document::CorrectGuesses() const
{
    qint16 count = 0;
    // Guess i is scored against target i; equal lengths make at(i) valid on both.
    for (qsizetype i = 0; i < m_record.Guesses.size(); ++i) {
        if (m_record.Targets.at(i) == m_record.Guesses.at(i))
            ++count;
    }
    return count;
}

void Document::PreGuessRatio(qint16 /*AheadFactor*/) { }

const GuessRecord &Document::guessRecord() const
{
    return m_record;
}

std::optional<FileIdentity> Document::fileOnDisk() const
{
    // After a rename with no read or write under the new name, the stored identity belongs to
    // another file and is withheld.
    if (m_fileOnDiskName.isEmpty() || m_fileOnDiskName != Filename())
        return std::nullopt;
    return m_fileOnDisk;
}

qint16 Document::TargetCount() const
{
    return static_cast<qint16>(m_record.Targets.size());
}

Document::Answer Document::SaveChangesPrompt() const
{
    const QString message = tr("You've made changes to \"%1\". Do you want to save them?")
                                .arg(FileSystem::ShownName(Filename()));
    switch (MsgBox(message, MsgBoxButtons::YesNoCancel, MsgBoxIcon::Question)) {
    case MsgBoxResult::Yes:
        return Answer::Yes;
    case MsgBoxResult::No:
        return Answer::No;
    // Any answer but Yes or No counts as Cancel.
    default:
        return Answer::Cancel;
    }
}

void Document::UpdateCaption() const
{
    if (QWidget *mainWindow = OpenWindows::first())
        mainWindow->setWindowTitle(FileSystem::ShownName(DocumentFilename->Title())
            + QStringLiteral(" - ") + QLatin1String(App::Title));
}

void Document::ReadStatistics()
{
    // The whole file is checked before anything is appended, so a broken
    // file leaves the record as it was.
    FileIdentity fileRead;
    // A failing read throws here, before anything changes; fileRead receives the identity of the
    // file read.
    const GuessRecord read = StatisticsFile::read(Filename(), &fileRead);
    // With 10 guesses held and a file of MaxRecords − 5 records, the sum exceeds the limit by 5
    // and the whole read is refused.
    if (m_record.Guesses.size() + read.Guesses.size() > GuessRecord::MaxRecords)
        throw Error::cannotRead(Filename(),
            tr("Together with the guesses already in the document it makes "
               "more than %1 records, the most one document can hold.")
                .arg(Format::count(GuessRecord::MaxRecords)));
    m_record.Guesses.append(read.Guesses);
    m_record.Targets.append(read.Targets);
    m_fileOnDiskName = Filename();
    m_fileOnDisk = fileRead;
    // The snapshot holds only the file's records, not those already in the document ahead of them.
    m_recordOnDisk = read;
    const qint16 GuessCount = CorrectGuesses();
    emit Change(GuessCount, TargetCount());
}

void Document::WriteStatistics()
{
    try {
        m_fileOnDisk = StatisticsFile::write(Filename(), m_record);
    } catch (const Error &) {
        // What a failed save leaves in the file is this document's doing
        // (the message says what): no reason to blame another program at
        // the next save.
        if (m_fileOnDiskName == Filename()) {
            if (const std::optional<FileIdentity> now = FileIdentity::ofFile(Filename()))
                m_fileOnDisk = *now;
        }
        // Rethrown with name and snapshot records unchanged, so Modified stays set in
        // OnSaveDocument.
        throw;
    }
    m_fileOnDiskName = Filename();
    m_recordOnDisk = m_record;
}

bool Document::SettleChangesElsewhere()
{
    // A name this document never read or wrote was chosen in the save
    // dialog, which asked before an existing file was taken; a file that is
    // gone holds nothing to lose.
    if (m_fileOnDiskName != Filename())
        return true;
    // A missing file, or one whose identity matches the snapshot, needs no question.
    const std::optional<FileIdentity> now = FileIdentity::ofFile(Filename());
    if (!now || *now == m_fileOnDisk)
        return true;

    GuessRecord fileNow;
    QString whyNot;
    try {
        // An unreadable file gives its error as the reason, leaving only the overwrite question.
        fileNow = StatisticsFile::read(Filename());
        whyNot = whyNotAddedTo(fileNow);
    } catch (const Error &error) {
        whyNot = error.message();
    }
    const QString changed = tr("\"%1\" was changed by another program since it was opened or "
                               "saved here.")
                                .arg(FileSystem::ShownName(Filename()));
    if (!whyNot.isEmpty()) {
        const QString message = changed + QLatin1Char(' ')
            + tr("This window's new guesses cannot be added to it: %1\n\nDo you want to "
                 "overwrite it with this window's statistics?\n\nAnswer No to keep the file as "
                 "it is; you can then save this window's statistics under another name.")
                  .arg(whyNot);
        // Yes means overwrite with this window's record; No keeps the file.
        return MsgBox(message, MsgBoxButtons::YesNo, MsgBoxIcon::Question) == MsgBoxResult::Yes;
    }

    const QString message = changed + QStringLiteral("\n\n")
        + tr("Yes: add this window's new guesses to the file as it now stands, after its "
             "records; this window then shows them all.")
        + QLatin1Char('\n')
        + tr("No: overwrite the file with this window's statistics; what the other program "
             "saved is no longer in the file.")
        + QLatin1Char('\n')
        + tr("Cancel: keep the file as it is; you can then save this window's statistics under "
             "another name.");
    switch (MsgBox(message, MsgBoxButtons::YesNoCancel, MsgBoxIcon::Question)) {
    case MsgBoxResult::Yes:
        break;
    case MsgBoxResult::No:
        return true;
    default:
        return false;
    }
    // Only guesses past the snapshot's count are new. With 20 records read, 25 held and 30 now in
    // the file, the file's 30 plus these 5 make 35.
    for (qsizetype i = m_recordOnDisk.Guesses.size(); i < m_record.Guesses.size(); ++i) {
        fileNow.Guesses.append(m_record.Guesses.at(i));
        fileNow.Targets.append(m_record.Targets.at(i));
    }
    // The merged record replaces this window's; OnSaveDocument then writes it.
    m_record = fileNow;
    const qint16 GuessCount = CorrectGuesses();
    emit Change(GuessCount, TargetCount());
    return true;
}

QString Document::whyNotAddedTo(const GuessRecord &fileNow) const
{
    const auto beginsWith = [](const GuessRecord &record, const GuessRecord &start) {
        const qsizetype n = start.Guesses.size();
        // The size test comes first, so first(n) is never asked for more elements than exist.
        return record.Guesses.size() >= n && record.Guesses.first(n) == start.Guesses
            && record.Targets.first(n) == start.Targets;
    };
    if (!beginsWith(fileNow, m_recordOnDisk))
        return tr("the file no longer begins with the records this window read.");
    if (!beginsWith(m_record, m_recordOnDisk))
        return tr("this window no longer holds the records it read from the file.");
    // The same figures give 30 + 25 − 20 = 35, checked against the limit before any merge.
    const qsizetype total
        = fileNow.Guesses.size() + m_record.Guesses.size() - m_recordOnDisk.Guesses.size();
    if (total > GuessRecord::MaxRecords)
        return tr("together they would make more than %1 records, the most one document can hold.")
            .arg(Format::count(GuessRecord::MaxRecords));
    return QString();
}

void Document::keepingNameOnFailure(const std::function<void()> &step)
{
    // Copies the whole Filename state; catch (...) restores it on any exception and rethrows.
    const ::Filename before = *DocumentFilename;
    try {
        step();
    } catch (...) {
        *DocumentFilename = before;
        throw;
    }
}
