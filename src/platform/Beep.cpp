#include "Beep.h"

#include <QApplication>

void SystemBeeper::Beep()
{
    QApplication::beep();
}
