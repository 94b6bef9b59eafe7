// The least a program with a main window, a menu bar and a status bar is:
// what Zelvano's start-up, memory and idle figures are compared with.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Reference"));
    for (const char *title : {"&File", "&Options", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Item"));
    window.setCentralWidget(new QWidget);
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready")));
    window.resize(423, 330);
    window.show();
    return app.exec();
}
