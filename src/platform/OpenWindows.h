#pragma once

class QWidget;

// The application's windows in the order they were opened. The first one is
// the main window: it opens first and stays open for the whole run.
namespace OpenWindows {
void add(QWidget *window);
QWidget *first();
} // namespace OpenWindows
