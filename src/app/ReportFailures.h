#pragma once

#include "platform/Error.h"
#include "platform/MessageBox.h"

#include <QString>
#include <exception>

// Runs one user action; a failure inside it is shown to the user in its own
// words and the program goes on. Returns false when the action failed.
template<class Action> bool reportFailures(Action &&action)
{
    try {
        action();
        return true;
    } catch (const Error &error) {
        MsgBox(error.message(), MsgBoxButtons::Ok, MsgBoxIcon::Critical);
    } catch (const std::exception &error) {
        MsgBox(QString::fromLocal8Bit(error.what()), MsgBoxButtons::Ok, MsgBoxIcon::Critical);
    }
    return false;
}
