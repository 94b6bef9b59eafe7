#pragma once

#include <Qt>
#include <functional>

class QObject;
class QWidget;

// Real modal dialogs block the code that shows them, so a test acts on them
// from inside their own event loop: `action` runs once on the next modal
// widget that shows (not the one active now). The watch ends with `owner`,
// or after a few seconds without a new modal widget, leaving `action` unrun,
// so it never reaches into a later test.
void onNextModalWidget(QObject *owner, std::function<void(QWidget *)> action);

// Calls show, which opens a modal window and returns when it closes, and
// lets the user act on that window once it is up, as a person would. True
// when a modal window came up and the user's actions closed it. A window
// they left open is hidden, so that a failing test ends instead of waiting
// for ever.
bool runModal(const std::function<void()> &show, const std::function<void(QWidget &)> &user);

// A key as the user types it: to the control that has the focus.
void press(QWidget &window, Qt::Key key);

// A close asked for by the window system (a title-bar button, Alt+F4), as
// opposed to one made by the program.
void closeFromWindowSystem(QWidget &window);
