#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Seeded byte-level damage to an MFER image, the same on every run: overwritten bytes with the
// values that reach the ends of a field's range, removed and repeated runs of bytes.
class CByteMutator {
public:
    explicit CByteMutator(uint64_t nSeed) : m_nState(nSeed) {}

    std::vector<uint8_t> Mutate(const std::vector<uint8_t>& abyImage);

private:
    uint64_t Next();
    std::size_t Below(std::size_t nLimit);
    void Overwrite(std::vector<uint8_t>& aby);
    void Remove(std::vector<uint8_t>& aby);
    void Repeat(std::vector<uint8_t>& aby);

    uint64_t m_nState;
};
