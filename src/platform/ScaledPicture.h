#pragma once

#include <QIcon>
#include <QPixmap>

// Pictures built into the program come at their own size ("card.gif") and,
// for screens with more than one pixel per unit, painted at a multiple of it
// beside them ("card@2x.png", "card@1.5x.jpg"). These pick the version for
// the application's device pixel ratio; at a ratio of 1 they are the
// picture itself, pixel for pixel.

// The picture, with the device pixel ratio of the version taken, so that
// its size in units is always the picture's own.
QPixmap loadScaledPicture(const QString &path);

// The icon file, and at a ratio above 1 also the larger sizes beside it
// ("eye-64.png" beside "eye.ico"), so that the window's icon is drawn from
// pixels made for its size.
QIcon loadScaledIcon(const QString &path);
