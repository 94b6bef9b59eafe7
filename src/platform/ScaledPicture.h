#pragma once

#include <QIcon>
#include <QPixmap>

#include <initializer_list>

// Pictures built into the program come at their own size ("card.gif") and,
// for screens with more than one pixel per unit, painted at a multiple of it
// beside them ("card@2x.png", "card@1.5x.jpg"). These pick the version for
// the application's device pixel ratio; at a ratio of 1 they are the
// picture itself, pixel for pixel.

// The picture, with the device pixel ratio of the version taken, so that
// its size in units is always the picture's own.
QPixmap loadScaledPicture(const QString &path);

// The icon drawn at the given sizes, in files named after the size
// (":/pictures/eye" and 16 give ":/pictures/eye-16.png"), and at a ratio
// above 1 also at every other size there is, so that the window's icon is
// drawn from pixels made for its size.
QIcon loadScaledIcon(const QString &stem, std::initializer_list<int> sizes);
