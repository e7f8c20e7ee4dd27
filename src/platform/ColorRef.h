#pragma once

#include <cstdint>

// A colour as the displays and the registry hold it: 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr int COLOR_CHANNEL_MASK = 0xFF;

// Each component keeps only its low byte, so an out-of-range value cannot spill into its neighbour.
constexpr COLORREF RGB(int nRed, int nGreen, int nBlue) {
    return static_cast<COLORREF>((nRed & COLOR_CHANNEL_MASK) | ((nGreen & COLOR_CHANNEL_MASK) << 8) |
                                 ((nBlue & COLOR_CHANNEL_MASK) << 16));
}

constexpr std::uint8_t GetRValue(COLORREF cr) {
    return static_cast<std::uint8_t>(cr & COLOR_CHANNEL_MASK);
}
constexpr std::uint8_t GetGValue(COLORREF cr) {
    return static_cast<std::uint8_t>((cr >> 8) & COLOR_CHANNEL_MASK);
}
constexpr std::uint8_t GetBValue(COLORREF cr) {
    return static_cast<std::uint8_t>((cr >> 16) & COLOR_CHANNEL_MASK);
}
