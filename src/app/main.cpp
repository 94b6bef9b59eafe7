#include "Frame.h"

#include "platform/Beep.h"
#include "platform/Random.h"
#include "VersionInfo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(App::Title));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelvano.Zelvano"));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(App::Major).arg(App::Minor).arg(App::Revision));

    // Everything after the program's path is one file path, passed on as it
    // is: a path with blanks need not be quoted.
    const QString commandText = QApplication::arguments().mid(1).join(QLatin1Char(' '));

    Frame frame(std::make_unique<ClockSeededRandom>(), std::make_unique<SystemBeeper>());
    frame.Form_Load(commandText);
    frame.show();
    return app.exec();
}
