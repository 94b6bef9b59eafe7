/*
 * Installs handlers that log each message box and file dialog request, then answer it by taking
 * the front of the matching queue that the answer methods fill beforehand.
 */
#include "ScriptedAnswers.h"

ScriptedAnswers::ScriptedAnswers()
{
    setMessageBoxHandler([this](const MessageBoxRequest &request) {
        m_boxes.append(request);
        return m_boxAnswers.isEmpty() ? MsgBoxResult::Cancel : m_boxAnswers.dequeue();
    });
    setFileDialogHandler([this](const FileDialogRequest &request) -> std::optional<QString> {
        m_dialogs.append(request);
        // A queued nullopt from cancelFileDialog and an empty queue both return nullopt, so the
        // caller cannot tell them apart.
        return m_fileAnswers.isEmpty() ? std::nullopt : m_fileAnswers.dequeue();
    });
}

ScriptedAnswers::~ScriptedAnswers()
{
    // Both lambdas capture this, so they are cleared here before the members they use are
    // destroyed.
    setMessageBoxHandler({});
    setFileDialogHandler({});
}

void ScriptedAnswers::answerMessageBox(MsgBoxResult answer)
{
    m_boxAnswers.enqueue(answer);
}

void ScriptedAnswers::chooseFile(const QString &path)
{
    m_fileAnswers.enqueue(path);
}

void ScriptedAnswers::cancelFileDialog()
{
    m_fileAnswers.enqueue(std::nullopt);
}

const QVector<MessageBoxRequest> &ScriptedAnswers::messageBoxes() const
{
    return m_boxes;
}

const QVector<FileDialogRequest> &ScriptedAnswers::fileDialogs() const
{
    return m_dialogs;
}
