#pragma once

#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"

#include <QQueue>
#include <QString>
#include <QVector>
#include <optional>

// Answers the program's message boxes and file dialogs with answers given in
// advance, in order, and keeps every request so a test can check what was
// asked. A request with no answer left is still kept and answered as a
// cancel, so an unexpected question shows up in the counts instead of
// blocking the test. While one lives, no real box or dialog is shown.
class ScriptedAnswers
{
public:
    ScriptedAnswers();
    ~ScriptedAnswers();
    ScriptedAnswers(const ScriptedAnswers &) = delete;
    ScriptedAnswers &operator=(const ScriptedAnswers &) = delete;

    void answerMessageBox(MsgBoxResult answer);
    // The path the user chooses or types in the next file dialog.
    void chooseFile(const QString &path);
    void cancelFileDialog();

    const QVector<MessageBoxRequest> &messageBoxes() const;
    const QVector<FileDialogRequest> &fileDialogs() const;

private:
    QQueue<MsgBoxResult> m_boxAnswers;
    QQueue<std::optional<QString>> m_fileAnswers;
    QVector<MessageBoxRequest> m_boxes;
    QVector<FileDialogRequest> m_dialogs;
};
