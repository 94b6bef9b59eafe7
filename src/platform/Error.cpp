#include "Error.h"

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QString Error::message() const
{
    return m_message;
}
