#include "About.h"

#include "AboutWindow.h"

#include <QPointer>

void About::Show(QWidget *owner)
{
    // The owner may take the window with it while the show runs, when the
    // application is told to quit; the guard then holds nothing to delete.
    QPointer<AboutWindow> window = new AboutWindow(owner);
    window->exec();
    delete window;
}
