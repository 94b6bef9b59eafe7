/*
 * Converts at a fixed 15 twips to the pixel. lround rounds halves away from zero, so 22.5 twips,
 * which is 1.5 pixels, becomes 2.
 */
#include "Twips.h"

#include <cmath>

int Twips::toPixels(float twips)
{
    return static_cast<int>(std::lround(twips / PerPixel));
}

float Twips::fromPixels(int pixels)
{
    return static_cast<float>(pixels) * PerPixel;
}

QRect Twips::toPixelRect(float left, float top, float width, float height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
