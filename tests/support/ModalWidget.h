#pragma once

#include <functional>

class QWidget;

// Real modal dialogs block the code that shows them, so a test acts on them
// from inside their own event loop: `action` runs once on the next modal
// widget that shows (not the one active now). Gives up after a few seconds,
// leaving `action` unrun, when no new modal widget appears.
void onNextModalWidget(std::function<void(QWidget *)> action);
