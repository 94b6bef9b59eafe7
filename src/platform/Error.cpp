/*
 * Builds the program's user-facing failures. The message is kept as a QString and also handed to
 * std::runtime_error as UTF-8. The file factories put the file's shown name in a translated
 * template.
 */
#include "Error.h"

#include "FileSystem.h"

#include <QCoreApplication>

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

Error Error::cannotRead(const QString &fileName, const QString &reason)
{
    return Error(QCoreApplication::translate("Error", "Cannot read file %1:\n%2")
                     .arg(FileSystem::ShownName(fileName), reason));
}

Error Error::cannotWrite(const QString &fileName, const QString &reason)
{
    return Error(QCoreApplication::translate("Error", "Cannot write file %1:\n%2")
                     .arg(FileSystem::ShownName(fileName), reason));
}

QString Error::message() const
{
    // This returns the stored QString, not what(), so nothing is cut.
    return m_message;
}
