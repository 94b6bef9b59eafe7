#pragma once

#include <functional>

class QObject;
class QWidget;

// Real modal dialogs block the code that shows them, so a test acts on them
// from inside their own event loop: `action` runs once on the next modal
// widget that shows (not the one active now). The watch ends with `owner`,
// or after a few seconds without a new modal widget, leaving `action` unrun,
// so it never reaches into a later test.
void onNextModalWidget(QObject *owner, std::function<void(QWidget *)> action);
