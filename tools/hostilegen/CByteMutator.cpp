/*
 * Applies one to four random edits to a copy of a byte image. Every choice comes from one
 * splitmix64 stream held in m_nState, so the same seed and the same sequence of Mutate calls give
 * the same output. Mutate chooses each edit: one draw in four removes a run, one in four repeats a
 * run, and the other half overwrite bytes. Every draw advances the shared state, so adding,
 * removing or reordering a Below call changes all output after it.
 */
#include "CByteMutator.h"

#include <algorithm>

namespace {

constexpr int MAX_EDITS = 4;
constexpr size_t MAX_RUN = 16;
const uint8_t INTERESTING[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x3F, 0x40};

} // namespace

uint64_t CByteMutator::Next() {
    // splitmix64
    uint64_t z = (m_nState += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

size_t CByteMutator::Below(size_t nLimit) {
    // Reduces a draw by modulo. A limit of zero returns 0 without drawing, so the state does not
    // advance.
    return nLimit == 0 ? 0 : static_cast<size_t>(Next() % nLimit);
}

std::vector<uint8_t> CByteMutator::Mutate(const std::vector<uint8_t>& abyImage) {
    std::vector<uint8_t> aby = abyImage;
    // Below(MAX_EDITS) gives 0 to 3, so each image gets one to four edits.
    const int nEdits = 1 + static_cast<int>(Below(MAX_EDITS));
    // Stops once removals have emptied the image, because every edit chooses its position with
    // Below(size).
    for (int i = 0; i < nEdits && !aby.empty(); ++i) {
        switch (Below(4)) {
        case 0:
            Remove(aby);
            break;
        case 1:
            Repeat(aby);
            break;
        default:
            Overwrite(aby);
            break;
        }
    }
    return aby;
}

void CByteMutator::Overwrite(std::vector<uint8_t>& aby) {
    const size_t nAt = Below(aby.size());
    // Changes a run of one to four bytes, clipped at the end. At the last byte with a run of 4,
    // only that one byte changes.
    const size_t nRun = 1 + Below(4);
    for (size_t i = nAt; i < std::min(aby.size(), nAt + nRun); ++i)
        aby[i] = Below(2) == 0 ? INTERESTING[Below(std::size(INTERESTING))]
                               : static_cast<uint8_t>(Next());
}

void CByteMutator::Remove(std::vector<uint8_t>& aby) {
    const size_t nAt = Below(aby.size());
    // The run is 1 to 16 bytes, clipped to the bytes that remain. For 10 bytes with nAt 7 and a
    // draw of 16, min(3, 16) removes the last three.
    const size_t nRun = std::min(aby.size() - nAt, 1 + Below(MAX_RUN));
    aby.erase(aby.begin() + static_cast<std::ptrdiff_t>(nAt), aby.begin() + static_cast<std::ptrdiff_t>(nAt + nRun));
}

void CByteMutator::Repeat(std::vector<uint8_t>& aby) {
    const size_t nAt = Below(aby.size());
    const size_t nRun = std::min(aby.size() - nAt, 1 + Below(MAX_RUN));
    // Copies the run before inserting it, because vector::insert may not take a range from the
    // vector it inserts into. The run then appears twice, back to back.
    const std::vector<uint8_t> abyRun(aby.begin() + static_cast<std::ptrdiff_t>(nAt),
                                      aby.begin() + static_cast<std::ptrdiff_t>(nAt + nRun));
    aby.insert(aby.begin() + static_cast<std::ptrdiff_t>(nAt), abyRun.begin(), abyRun.end());
}
