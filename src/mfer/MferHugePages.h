#pragma once

#include <cstddef>
#include <cstdint>

// The size of the huge pages the kernel maps memory and the page cache with. Sample arrays and a
// file's image start on their boundaries, and memory is given back in whole ones.
inline constexpr size_t HUGE_PAGE_BYTES = size_t{2} << 20;

// An offset or an address rounded down or up to a huge-page boundary.
constexpr uint64_t HugePageFloor(uint64_t n) {
    return n / HUGE_PAGE_BYTES * HUGE_PAGE_BYTES;
}
constexpr uint64_t HugePageCeiling(uint64_t n) {
    return HugePageFloor(n + HUGE_PAGE_BYTES - 1);
}
