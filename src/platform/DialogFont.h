#pragma once

#include <QFont>

// The small font of dialogs and the status bar. The twips layouts were made
// for it; the larger default font of many desktops would cut texts off.
QFont dialogFont();
