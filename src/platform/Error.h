#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// The one failure type of the program. Its message is written for the user:
// it names the file and says what went wrong, so the window can show it as is.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);

    // The whole message, also where it holds a NUL character, which what()
    // as a C string would end at.
    QString message() const;

private:
    QString m_message;
};
