/*
 * Turns an image into rows of characters, one per pixel, so tests can compare drawings as text,
 * and makes the white canvas they draw on.
 */
#include "PixelArt.h"

#include "platform/CRasterDC.h"

#include <array>
#include <utility>

namespace {

// Opaque colours as QRgb with their characters; any other pixel, such as a blended grey, maps to
// '?'.
constexpr std::array<std::pair<QRgb, char>, 6> PALETTE{{
    {0xFFFFFFFF, '.'},
    {0xFF000000, '#'},
    {0xFFFF0000, 'R'},
    {0xFF00FF00, 'G'},
    {0xFF0000FF, 'B'},
    {0xFF00FFFF, 'C'},
}};

char CharOf(QRgb nPixel) {
    for (const auto& [nColor, ch] : PALETTE) {
        if (nPixel == nColor) {
            return ch;
        }
    }
    return '?';
}

} // namespace

std::vector<std::string> PixelArt(const QImage& image) {
    std::vector<std::string> aRows;
    for (int y = 0; y < image.height(); ++y) {
        std::string strRow;
        for (int x = 0; x < image.width(); ++x) {
            strRow += CharOf(image.pixel(x, y));
        }
        aRows.push_back(strRow);
    }
    return aRows;
}

QImage BlankCanvas(int nWidth, int nHeight) {
    return CRasterDC::CreateImage({nWidth, nHeight}, RGB(255, 255, 255));
}
