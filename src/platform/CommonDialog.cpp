#include "CommonDialog.h"

#include "FileSystem.h"
#include "OpenWindows.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <unistd.h>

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

bool mayTakeNameAsTyped(
    const QString &withExtension, const QString &typed, const FileDialogRequest &request)
{
    return (request.flags & CommonDialog::FileMustExist) && withExtension != typed
        && !QFileInfo::exists(withExtension) && QFileInfo(typed).isFile();
}

// The file a typed name stands for, by the rule Qt's dialog follows with a
// default suffix: a name without a dot gets the default extension. Beyond
// that, when a file must exist and there is none by that name, an existing
// file named exactly as typed is taken instead.
QString fileForTypedName(const QString &typed, const FileDialogRequest &request)
{
    const QFileInfo info(typed);
    if (typed.isEmpty() || request.defaultExt.isEmpty() || info.isDir()
        || info.fileName().contains(QLatin1Char('.')))
        return typed;
    const QString withExtension = typed + QLatin1Char('.') + request.defaultExt;
    if (mayTakeNameAsTyped(withExtension, typed, request))
        return typed;
    return withExtension;
}

// Qt's dialog, which returns the very file it checked: that it exists, or
// whether to replace it. Both checks are made here: Qt would look for an
// open file only under the name with the default extension, and its boxes
// would show a file name such as "<b>x" as markup. A typed name is taken as
// one name, literally: Qt's own reading takes quotation marks as a list of
// names and would pick a file the user never named.
class FileDialog : public QFileDialog
{
public:
    FileDialog(QWidget *parent, const FileDialogRequest &request)
        : QFileDialog(parent, request.title)
        , m_request(request)
    {
        setDefaultSuffix(request.defaultExt);
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    // The file chosen; empty before the dialog was accepted.
    QString chosenFile() const { return m_chosen; }

    void accept() override
    {
        const QString typed = nameEdit() ? nameEdit()->text() : QString();
        if (typed.isEmpty()) {
            // A folder picked in the list is opened, as Qt does.
            QFileDialog::accept();
            return;
        }
        const QString path = QDir(directory().absolutePath()).absoluteFilePath(typed);
        if (QFileInfo(path).isDir()) {
            setDirectory(path);
            nameEdit()->clear();
            return;
        }
        const QString file = fileForTypedName(path, m_request);
        if (!nameFits(file) || !mayTake(file))
            return;
        m_chosen = file;
        QDialog::accept();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        keepAcceptButtonForTypedNames();
        QFileDialog::showEvent(event);
    }

    // Qt's dialog asks some questions of its own (whether to delete a file,
    // whether a folder may be made); the names in them are shown as typed.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            if (auto *box = qobject_cast<QMessageBox *>(static_cast<QChildEvent *>(event)->child()))
                box->setTextFormat(Qt::PlainText);
        }
        return QFileDialog::event(event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt holds its button back for names it reads otherwise than as
        // typed, or finds too long; such a name gets its answer in accept().
        if (watched == m_acceptButton && event->type() == QEvent::EnabledChange
            && !m_acceptButton->isEnabled() && nameEdit() && !nameEdit()->text().isEmpty())
            m_acceptButton->setEnabled(true);
        return QFileDialog::eventFilter(watched, event);
    }

private:
    QLineEdit *nameEdit() const { return findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); }

    void keepAcceptButtonForTypedNames()
    {
        auto *buttons = findChild<QDialogButtonBox *>();
        QPushButton *button = buttons
            ? buttons->button(
                acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open)
            : nullptr;
        if (!button || button == m_acceptButton)
            return;
        m_acceptButton = button;
        button->installEventFilter(this);
        // After Qt's own handler, which may have held the button back.
        if (QLineEdit *edit = nameEdit()) {
            connect(edit, &QLineEdit::textChanged, button, [button](const QString &text) {
                if (!text.isEmpty())
                    button->setEnabled(true);
            });
        }
    }

    // A name longer than the folder takes fails only when the file is made;
    // the user hears of it here, with the dialog still open.
    bool nameFits(const QString &file)
    {
        const QFileInfo info(file);
        const long longest
            = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
        const qsizetype bytes = QFile::encodeName(info.fileName()).size();
        if (longest <= 0 || bytes <= longest)
            return true;
        ask(QMessageBox::Warning,
            CommonDialog::tr("%1\nThe name is too long: this folder takes names of at most %2 "
                             "bytes, and this one has %3.")
                .arg(FileSystem::ShownName(info.fileName()))
                .arg(longest)
                .arg(bytes),
            QMessageBox::Ok);
        return false;
    }

    bool mayTake(const QString &file)
    {
        const QString name = FileSystem::ShownName(file);
        const bool exists = QFileInfo::exists(file);
        if ((m_request.flags & CommonDialog::FileMustExist) && !exists) {
            ask(QMessageBox::Warning,
                CommonDialog::tr("%1\nFile not found.\nCheck the file name and try again.")
                    .arg(name),
                QMessageBox::Ok);
            return false;
        }
        if ((m_request.flags & CommonDialog::OverwritePrompt) && exists) {
            return ask(QMessageBox::Warning,
                       CommonDialog::tr("%1 already exists.\nDo you want to replace it?")
                           .arg(FileSystem::ShownName(QFileInfo(file).fileName())),
                       QMessageBox::Yes | QMessageBox::No)
                == QMessageBox::Yes;
        }
        return true;
    }

    int ask(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons)
    {
        QMessageBox box(icon, windowTitle(), text, buttons, this);
        box.setTextFormat(Qt::PlainText);
        if (buttons & QMessageBox::No)
            box.setDefaultButton(QMessageBox::No);
        return box.exec();
    }

    FileDialogRequest m_request;
    QString m_chosen;
    QPointer<QPushButton> m_acceptButton;
};

std::optional<QString> runQtDialog(const FileDialogRequest &request)
{
    FileDialog dialog(OpenWindows::first(), request);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(qtNameFilters(request.filter));
    if (request.mode == CommonDialog::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        // Any typed name is taken to accept(), which looks for the file.
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFile().isEmpty())
        return std::nullopt;
    return dialog.chosenFile();
}

} // namespace

CommonDialog::CommonDialog(QObject *parent)
    : QObject(parent)
{
}

void CommonDialog::setFlags(int flags)
{
    m_flags = flags;
}
int CommonDialog::flags() const
{
    return m_flags;
}
void CommonDialog::setDialogTitle(const QString &title)
{
    m_dialogTitle = title;
}
QString CommonDialog::dialogTitle() const
{
    return m_dialogTitle;
}
void CommonDialog::setFilter(const QString &filter)
{
    m_filter = filter;
}
QString CommonDialog::filter() const
{
    return m_filter;
}
void CommonDialog::setDefaultExt(const QString &extension)
{
    m_defaultExt = extension;
}
QString CommonDialog::defaultExt() const
{
    return m_defaultExt;
}
QString CommonDialog::fileName() const
{
    return m_fileName;
}
QString CommonDialog::fileTitle() const
{
    return m_fileTitle;
}

bool CommonDialog::showOpen()
{
    return show(Mode::Open);
}
bool CommonDialog::showSave()
{
    return show(Mode::Save);
}

bool CommonDialog::show(Mode mode)
{
    const FileDialogRequest request {
        mode, m_dialogTitle, m_flags, m_filter, m_defaultExt, m_fileName};
    // A handler answers with what the user typed, which the real dialog
    // settles itself.
    std::optional<QString> chosen;
    if (installedHandler()) {
        chosen = installedHandler()(request);
        if (chosen)
            chosen = fileForTypedName(QDir::fromNativeSeparators(*chosen), request);
    } else {
        chosen = runQtDialog(request);
    }
    if (!chosen || chosen->isEmpty())
        return false;

    const QString path = QDir::toNativeSeparators(QFileInfo(*chosen).absoluteFilePath());

    m_fileName = path;
    m_fileTitle = QFileInfo(QDir::fromNativeSeparators(path)).fileName();
    return true;
}

void setFileDialogHandler(FileDialogHandler handler)
{
    installedHandler() = std::move(handler);
}
