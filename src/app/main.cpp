#include "platform/OpenWindows.h"
#include "platform/CommonDialog.h"
#include "filename/StatisticsFileDialog.h"
#include "VersionInfo.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QLatin1String(App::Title));
    OpenWindows::add(&window);
    applyStatisticsFileDialogSettings(*new CommonDialog(&window));
    window.show();
    return app.exec();
}
