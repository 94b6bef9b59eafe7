#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// The open and save file dialog control of a window. Callers set the flags
// and title before each show; the filter and default extension are fixed
// when the owning window is built. It takes any path the system takes. The
// file name it last returned is kept and offered again at the next show, in
// either dialog.
class CommonDialog : public QObject
{
    Q_OBJECT

public:
    enum Flag {
        OverwritePrompt = 0x2, // ask before an existing file is chosen for saving
        HideReadOnly = 0x4, // no read-only check box (Qt's dialog never has one)
        FileMustExist = 0x1000 // accept only the name of an existing file
    };
    enum class Mode { Open, Save };

    explicit CommonDialog(QObject *parent = nullptr);

    void setFlags(int flags);
    int flags() const;
    void setDialogTitle(const QString &title);
    QString dialogTitle() const;
    // Filter in the form "Description|*.ext|Description|*.*".
    void setFilter(const QString &filter);
    QString filter() const;
    void setDefaultExt(const QString &extension);
    QString defaultExt() const;

    // Full path and plain file name of the file last chosen.
    QString fileName() const;
    QString fileTitle() const;

    // Both answer whether a file was chosen. False for a cancel or an empty
    // name; the name last chosen is then kept.
    [[nodiscard]] bool showOpen();
    [[nodiscard]] bool showSave();

private:
    bool show(Mode mode);

    int m_flags = 0;
    QString m_dialogTitle;
    QString m_filter;
    QString m_defaultExt;
    QString m_fileName;
    QString m_fileTitle;
};

struct FileDialogRequest
{
    CommonDialog::Mode mode;
    QString title;
    int flags;
    QString filter;
    QString defaultExt;
    QString fileName; // offered at the start
};

// Lets tests answer file dialogs without a person: the handler returns the
// path the user would have chosen or typed, or nothing for a cancel. An empty
// handler restores the real dialog.
using FileDialogHandler = std::function<std::optional<QString>(const FileDialogRequest &)>;
void setFileDialogHandler(FileDialogHandler handler);
