#include "Frame.h"
#include "InfoOptions.h"
#include "Translations.h"

#include "platform/Beep.h"
#include "platform/Random.h"
#include "VersionInfo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const InfoOption option = infoOption(argc, argv); option != InfoOption::None)
        return answerInfoOption(option, argc, argv);

    QApplication app(argc, argv);
    installTranslations(app);
    QApplication::setApplicationName(QLatin1String(App::Title));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelvano.zelvano"));
    QApplication::setApplicationVersion(QLatin1String(App::Version));

    // Everything after the program's path is one file path, passed on as it
    // is: a path with blanks need not be quoted.
    const QString commandText = QApplication::arguments().mid(1).join(QLatin1Char(' '));

    Frame frame(std::make_unique<ClockSeededRandom>(), std::make_unique<SystemBeeper>());
    frame.Form_Load(commandText);
    frame.show();
    return app.exec();
}
