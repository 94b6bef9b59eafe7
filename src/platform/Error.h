#pragma once

#include <QString>
#include <stdexcept>

// The one failure type of the program. Its message is written for the user:
// it names the file and says what went wrong, so the window can show it as is.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);

    // The failures on a file: "Cannot read file <name>:" or "Cannot write
    // file <name>:", and the reason on the next line.
    static Error cannotRead(const QString &fileName, const QString &reason);
    static Error cannotWrite(const QString &fileName, const QString &reason);

    // The whole message, also where it holds a NUL character, which what()
    // as a C string would end at.
    QString message() const;

private:
    QString m_message;
};
