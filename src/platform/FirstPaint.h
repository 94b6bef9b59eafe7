#pragma once

#include <functional>

class QWidget;

// Runs action once the window has been painted for the first time and the
// events then waiting are handled: work that can wait does not delay the
// window's appearance.
void afterFirstPaint(QWidget *window, std::function<void()> action);
