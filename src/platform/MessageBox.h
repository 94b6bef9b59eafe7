#pragma once

#include <QString>
#include <functional>

// Modal message boxes titled with the application's title.
// The answer codes are those callers compare against.
enum class MsgBoxResult { Ok = 1, Cancel = 2, Yes = 6, No = 7, Restore = 20, Later, Discard };
enum class MsgBoxButtons { Ok, YesNo, YesNoCancel, RestoreLaterDiscard };
enum class MsgBoxIcon { Critical, Question, Information };

struct MessageBoxRequest
{
    QString title;
    QString text;
    MsgBoxButtons buttons;
    MsgBoxIcon icon;
};

// Shows the box modal to the main window and returns the answer. The text is
// shown as it is, never as markup: file names may hold any character. With
// YesNoCancel, Yes is the default and closing the box counts as Cancel; with
// YesNo, which asks before something is lost, No is the default and closing
// the box counts as No. With RestoreLaterDiscard, which offers something
// back, Restore is the default and closing the box counts as Later.
MsgBoxResult MsgBox(const QString &text, MsgBoxButtons buttons, MsgBoxIcon icon);

// Lets tests answer message boxes without a person; an empty handler
// restores the real box.
using MessageBoxHandler = std::function<MsgBoxResult(const MessageBoxRequest &)>;
void setMessageBoxHandler(MessageBoxHandler handler);
