/*
 * Reads and writes the main window's restored rectangle and show state as integers in the
 * profile's "Window" section. MoveOntoScreens takes the screen rectangles from its caller and
 * brings a loaded rectangle that lies off all of them back onto the nearest one.
 */
#include "app/CWindowPlacement.h"

#include "platform/IProfile.h"

#include <algorithm>
#include <limits>

namespace {

const char* const SECTION = "Window";

// How far apart two rectangles are, as the sum of the horizontal and vertical gaps.
long long Gap(const CRect& rc1, const CRect& rc2) {
    // Each axis counts zero where the two ranges overlap. For rc1 (0, 0, 100, 100) and rc2
    // starting at (150, 120), dx is 50 and dy is 20, so the gap is 70. long long keeps the
    // subtraction of extreme coordinates from overflowing.
    const long long nDx = std::max(
        {0LL, static_cast<long long>(rc2.left) - rc1.right, static_cast<long long>(rc1.left) - rc2.right});
    const long long nDy = std::max(
        {0LL, static_cast<long long>(rc2.top) - rc1.bottom, static_cast<long long>(rc1.top) - rc2.bottom});
    return nDx + nDy;
}

// The start that keeps a span of nLength inside [nLow, nHigh), or nLow when it is longer.
int Clamp(int nStart, int nLength, int nLow, int nHigh) {
    // For start 1800, length 400 and range [0, 1920), the result is min(1800, 1520) = 1520. For
    // length 2000, the inner result is -80 and max gives 0, so the left edge stays visible.
    return std::max(nLow, std::min(nStart, nHigh - nLength));
}

} // namespace

std::optional<CWindowPlacement> CWindowPlacement::Load(const IProfile& profile) {
    // A missing "Top" is read as -1; a negative top is treated as no placement.
    if (profile.GetProfileInt(SECTION, "Top", -1) < 0)
        return std::nullopt;
    CWindowPlacement placement;
    placement.m_rcNormalPosition = CRect(
        profile.GetProfileInt(SECTION, "Left", 0), profile.GetProfileInt(SECTION, "Top", 0),
        profile.GetProfileInt(SECTION, "Right", 0), profile.GetProfileInt(SECTION, "Bottom", 0));
    placement.m_nShowCmd = profile.GetProfileInt(SECTION, "Show", 0);
    return placement;
}

void CWindowPlacement::Save(IProfile& profile) const {
    profile.WriteProfileInt(SECTION, "Top", m_rcNormalPosition.top);
    profile.WriteProfileInt(SECTION, "Bottom", m_rcNormalPosition.bottom);
    profile.WriteProfileInt(SECTION, "Left", m_rcNormalPosition.left);
    profile.WriteProfileInt(SECTION, "Right", m_rcNormalPosition.right);
    profile.WriteProfileInt(SECTION, "Show",
                            m_nShowCmd == SW_SHOWMINIMIZED ? static_cast<int>(SW_SHOWNORMAL) : m_nShowCmd);
}

void CWindowPlacement::MoveOntoScreens(const std::vector<CRect>& arcScreens) {
    CRect& rc = m_rcNormalPosition;
    const CRect* pNearest = nullptr;
    long long nNearestGap = std::numeric_limits<long long>::max();
    for (const CRect& rcScreen : arcScreens) {
        CRect rcCommon;
        // Any overlap with any screen, however small, leaves the rectangle where it is.
        if (rcCommon.IntersectRect(rc, rcScreen))
            return;
        // The comparison is strict, so on equal gaps the earlier screen in the list wins.
        if (const long long nGap = Gap(rc, rcScreen); nGap < nNearestGap) {
            nNearestGap = nGap;
            pNearest = &rcScreen;
        }
    }
    // An empty screen list leaves the rectangle unchanged.
    if (pNearest == nullptr)
        return;
    const int nLeft = Clamp(rc.left, rc.Width(), pNearest->left, pNearest->right);
    const int nTop = Clamp(rc.top, rc.Height(), pNearest->top, pNearest->bottom);
    // The rectangle is moved, not resized.
    rc.OffsetRect(nLeft - rc.left, nTop - rc.top);
}
