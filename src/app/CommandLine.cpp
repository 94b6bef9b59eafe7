/*
 * Decodes each argument after argv[0] with the file-name encoding and joins them with single
 * blanks.
 */
#include "CommandLine.h"

#include <QFile>
#include <QStringList>

QString commandLineText(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    return arguments.join(QLatin1Char(' '));
}
