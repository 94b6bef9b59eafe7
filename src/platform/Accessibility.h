#pragma once

#include <QString>

class QWidget;

// What assistive technology (a screen reader) is told about widgets.
namespace Accessibility {

// Set the accessible name or description and tell assistive technology that
// it changed, so a screen reader speaks the new text for the focused widget
// and no client keeps the old one.
void setName(QWidget *widget, const QString &name);
void setDescription(QWidget *widget, const QString &description);

// Leaves a widget out of the tree that assistive technology walks: for
// decorations, and for texts another widget already reads out. Meant for
// windows being built: a client that already walked the parent may keep
// the child it saw.
void hide(QWidget *widget);

} // namespace Accessibility
