#pragma once

#include <QPointer>
#include <QString>

class CommonDialog;

// Under which name a document lives: the full path of its statistics file
// and a short title, or an untitled name. It settles names only; it never
// reads or writes the file.
class Filename
{
public:
    // Runs the save dialog; true when a file was chosen, which then names
    // the document. A cancel changes nothing.
    bool SaveFile();
    // Empty FileToOpen: runs the open dialog. Otherwise names the document
    // after that path if it is an existing file; a path never shows a dialog.
    bool OpenFile(const QString &FileToOpen);
    // Hands out the next untitled name: NewValue followed by a new number.
    void SetUnnamedDocumentType(const QString &NewValue);

    QString Title() const;
    bool IsNamed() const;
    QString Value() const;

private:
    bool OpenFileByDialog();
    bool OpenFileByName(const QString &path);
    bool runFileDialog(int flags, const QString &title, bool (CommonDialog::*show)());
    // The main window's file dialog; null, and logged, without one.
    CommonDialog *FindFileDialog();

    QString m_value;
    bool m_isNamed = false;
    QString m_title;
    QPointer<CommonDialog> m_dialog;
};
