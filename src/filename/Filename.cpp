/*
 * Holds a document's full path, the title shown for it and whether it is named. These come from
 * the shared file dialog, from a path given directly, or from a numbered name for an unnamed
 * document. The dialog and path routes set all three fields only on success; a false answer leaves
 * them as they were. The dialog is searched for under the first open window and kept in m_dialog
 * once found.
 */
#include "Filename.h"

#include "Globals.h"
#include "platform/CommonDialog.h"
#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/OpenWindows.h"

#include <QCoreApplication>
#include <QWidget>

bool Filename::SaveFile()
{
    return runFileDialog(CommonDialog::OverwritePrompt | CommonDialog::HideReadOnly,
        QCoreApplication::translate("Filename", "Save File As"), &CommonDialog::showSave);
}

bool Filename::OpenFile(const QString &FileToOpen)
{
    // An empty name means the user picks the file in the open dialog; any other name is taken as a
    // path.
    if (FileToOpen.isEmpty())
        return OpenFileByDialog();
    return OpenFileByName(FileToOpen);
}

void Filename::SetUnnamedDocumentType(const QString &NewValue)
{
    // The counter is raised before it is used, so a count of 2 turns "Stats" into "Stats3".
    ++Globals::UnnamedDocumentCount;
    m_value = NewValue + QString::number(Globals::UnnamedDocumentCount);
    m_title = m_value;
    m_isNamed = false;
}

QString Filename::Title() const
{
    return m_title;
}
bool Filename::IsNamed() const
{
    return m_isNamed;
}
QString Filename::Value() const
{
    return m_value;
}

bool Filename::OpenFileByDialog()
{
    return runFileDialog(CommonDialog::FileMustExist,
        QCoreApplication::translate("Filename", "Open File"), &CommonDialog::showOpen);
}

bool Filename::OpenFileByName(const QString &path)
{
    if (!FileSystem::FileExists(path)) {
        const QString failure = FileSystem::LookupFailure(path);
        // A path that does not exist gives false only when the lookup reports no reason; any
        // reported reason is thrown as a read error.
        if (!failure.isEmpty())
            throw Error::cannotRead(path, failure);
        return false;
    }
    m_value = FileSystem::GetAbsolutePathName(path);
    // The dot is always written: a file without an extension gets a title
    // that ends in a dot.
    m_title = FileSystem::GetBaseName(m_value) + QLatin1Char('.')
        + FileSystem::GetExtensionName(m_value);
    m_isNamed = true;
    return true;
}

bool Filename::runFileDialog(int flags, const QString &title, bool (CommonDialog::*show)())
{
    CommonDialog *dialog = FindFileDialog();
    if (!dialog)
        return false;
    dialog->setFlags(flags);
    dialog->setDialogTitle(title);
    // show is either showOpen or showSave; when it answers false, the current fields stay
    // unchanged.
    if (!(dialog->*show)())
        return false;
    m_value = dialog->fileName();
    // The title comes from the dialog, not from the base-name rule that OpenFileByName uses.
    m_title = dialog->fileTitle();
    m_isNamed = true;
    return true;
}

CommonDialog *Filename::FindFileDialog()
{
    if (!m_dialog) {
        if (QWidget *mainWindow = OpenWindows::first())
            m_dialog = mainWindow->findChild<CommonDialog *>();
    }
    // The main window makes one when it is built: a fault of the program.
    if (!m_dialog) {
        qCritical("Filename: the main window has no file dialog");
        // The assertion stops only debug builds; otherwise null is returned, and runFileDialog
        // answers false.
        Q_ASSERT_X(false, "Filename::FindFileDialog", "no file dialog");
    }
    return m_dialog;
}
