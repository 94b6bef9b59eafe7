#include "CommandLine.h"
#include "Frame.h"
#include "InfoOptions.h"
#include "Translations.h"

#include "VersionInfo.h"
#include "history/History.h"
#include "platform/Beep.h"
#include "platform/FirstPaint.h"
#include "platform/Random.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowSystem.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const InfoOption option = infoOption(argc, argv); option != InfoOption::None)
        return answerInfoOption(option, argv);

    // Taken before Qt sees the arguments; Qt is shown none, so that a file
    // named like one of its options is still a file. Its settings remain
    // reachable through its environment variables.
    const QString commandText = commandLineText(argc, argv);
    int qtArgc = argc > 0 ? 1 : 0;
    preferX11WindowSystem();
    QApplication app(qtArgc, argv);
    installTranslations(app);
    QApplication::setApplicationName(QLatin1String(App::Title));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelvano.zelvano"));
    QApplication::setApplicationVersion(QLatin1String(App::Version));

    Frame frame(std::make_unique<ClockSeededRandom>(), std::make_unique<SystemBeeper>());
    frame.Form_Load(commandText);
    TerminationSignals termination;
    QObject::connect(
        &termination, &TerminationSignals::received, &frame, &Frame::endWithoutQuestions);
    frame.show();
    // The history is opened, and searched for lost guesses, only once the
    // window is there: it never delays the start.
    afterFirstPaint(&frame, [&frame] { frame.keepHistoryIn(History::defaultFolder()); });
    return app.exec();
}
