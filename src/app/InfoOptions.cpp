/*
 * Recognises the informative options from the raw arguments and answers them with a core
 * application, so the text is printed before any window exists. infoOption decides, infoOptionText
 * builds the text, and answerInfoOption installs translations and prints it.
 */
#include "InfoOptions.h"

#include "Translations.h"
#include "VersionInfo.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstring>

InfoOption infoOption(int argc, const char *const argv[])
{
    // With no argument or with more than one, nothing is an option.
    if (argc != 2)
        return InfoOption::None;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)
        return InfoOption::Help;
    if (std::strcmp(argv[1], "--version") == 0)
        return InfoOption::Version;
    return InfoOption::None;
}

QString infoOptionText(InfoOption option)
{
    switch (option) {
    case InfoOption::Help:
        return QCoreApplication::translate("InfoOptions",
            "Usage: zelvano [FILE]\n"
            "       zelvano --help | -h | --version\n"
            "\n"
            "Zelvano trains your foresight with a card-guessing game.\n"
            "Everything after the program's name is one statistics file (.zelv) to open,\n"
            "blanks included; a file called --help opens as ./--help.\n"
            "\n"
            "  -h, --help   print this help and exit\n"
            "  --version    print the name and version and exit\n");
    case InfoOption::Version:
        // The name and version stay untranslated, joined by one blank.
        return QStringLiteral("%1 %2\n").arg(
            QLatin1String(App::Title), QLatin1String(App::Version));
    case InfoOption::None:
        break;
    }
    return {};
}

int answerInfoOption(InfoOption option, char *argv[])
{
    // A core application reads the user's locale and holds the translators;
    // unlike the window's application it needs no display. Qt is shown no
    // arguments, as in the game.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    // Translations must be installed before infoOptionText runs, since its translate call reads
    // them.
    installTranslations(app);
    QTextStream(stdout) << infoOptionText(option);
    return 0;
}
