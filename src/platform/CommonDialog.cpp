#include "CommonDialog.h"

#include "Error.h"
#include "OpenWindows.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

FileDialogHandler &installedHandler()
{
    static FileDialogHandler handler;
    return handler;
}

// "Zelvano files|*.zelv|All files|*.*" -> {"Zelvano files (*.zelv)", "All files (*)"}
QStringList qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file, also those without a dot in their name.
        if (patterns == QLatin1String("*.*"))
            patterns = QStringLiteral("*");
        result.append(QStringLiteral("%1 (%2)").arg(parts.at(i), patterns));
    }
    return result;
}

std::optional<QString> runQtDialog(const FileDialogRequest &request)
{
    QFileDialog dialog(OpenWindows::first(), request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(qtNameFilters(request.filter));
    dialog.setDefaultSuffix(request.defaultExt);
    if (request.mode == CommonDialog::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite,
                         !(request.flags & CommonDialog::OverwritePrompt));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.flags & CommonDialog::FileMustExist ? QFileDialog::ExistingFile
                                                                       : QFileDialog::AnyFile);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

CommonDialog::CommonDialog(QObject *parent)
    : QObject(parent)
{
}

void CommonDialog::setFlags(int flags) { m_flags = flags; }
int CommonDialog::flags() const { return m_flags; }
void CommonDialog::setDialogTitle(const QString &title) { m_dialogTitle = title; }
QString CommonDialog::dialogTitle() const { return m_dialogTitle; }
void CommonDialog::setFilter(const QString &filter) { m_filter = filter; }
QString CommonDialog::filter() const { return m_filter; }
void CommonDialog::setDefaultExt(const QString &extension) { m_defaultExt = extension; }
QString CommonDialog::defaultExt() const { return m_defaultExt; }
void CommonDialog::setMaxFileSize(int characters) { m_maxFileSize = characters; }
int CommonDialog::maxFileSize() const { return m_maxFileSize; }
QString CommonDialog::fileName() const { return m_fileName; }
QString CommonDialog::fileTitle() const { return m_fileTitle; }

void CommonDialog::showOpen() { show(Mode::Open); }
void CommonDialog::showSave() { show(Mode::Save); }

void CommonDialog::show(Mode mode)
{
    const FileDialogRequest request{mode, m_dialogTitle, m_flags, m_filter, m_defaultExt, m_fileName};
    const std::optional<QString> chosen = installedHandler() ? installedHandler()(request)
                                                             : runQtDialog(request);
    if (!chosen || chosen->isEmpty())
        throw Error(tr("No file was chosen."));

    QString path = QDir::fromNativeSeparators(*chosen);
    // A typed name without an extension gets the default one, unless it
    // already names an existing file (which is then opened as it is).
    if (!m_defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).isFile())
        path += QLatin1Char('.') + m_defaultExt;
    path = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (path.size() > m_maxFileSize)
        throw Error(tr("The file name %1 is longer than %2 characters.").arg(path).arg(m_maxFileSize));

    m_fileName = path;
    m_fileTitle = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
}

void setFileDialogHandler(FileDialogHandler handler)
{
    installedHandler() = std::move(handler);
}
