/*
 * Holds fixed grid colour schemes, indexed by the scheme number, plus a separate white-paper
 * scheme that takes the black scheme's place on the printed page.
 */
#include "displays/general/BandScheme.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<SBandScheme, 4> BAND_SCHEMES = {{
    {RGB(255, 220, 128), RGB(255, 192, 96), RGB(255, 192, 96), false},
    {RGB(164, 255, 164), RGB(64, 220, 64), RGB(64, 220, 64), false},
    {RGB(192, 192, 192), RGB(128, 128, 128), RGB(128, 128, 128), false},
    {RGB(0, 32, 0), RGB(0, 64, 0), RGB(0, 128, 0), true},
}};

constexpr SBandScheme WHITE_PAPER_SCHEME = {RGB(176, 224, 176), RGB(0, 128, 0), RGB(0, 128, 0), false};

} // namespace

const SBandScheme& GetBandScheme(int nScheme) {
    // Any index outside the table, negative or 4 and above, falls back to index 3.
    const bool bKnown = nScheme >= 0 && nScheme < static_cast<int>(BAND_SCHEMES.size());
    return BAND_SCHEMES[static_cast<std::size_t>(bKnown ? nScheme : BAND_SCHEME_BLACK)];
}

const SBandScheme& GetPrintedBandScheme(int nScheme) {
    const SBandScheme& scheme = GetBandScheme(nScheme);
    // Because out-of-range numbers first become black, they print white too.
    return scheme.bBlackPaper ? WHITE_PAPER_SCHEME : scheme;
}
