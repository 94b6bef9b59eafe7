#pragma once

#include <QRect>

// Window positions and sizes are kept in twips, 1/1440 inch: 15 twips to a
// pixel at 96 dots per inch. Qt's device-independent pixels are 1/96 inch,
// so the conversion is fixed and a screen scaled above 96 dots per inch
// keeps every proportion.
namespace Twips {
inline constexpr float PerPixel = 15.0f;

// To the nearest whole pixel.
int toPixels(float twips);
float fromPixels(int pixels);
// Left, top, width, height in twips.
QRect toPixelRect(float left, float top, float width, float height);
} // namespace Twips
