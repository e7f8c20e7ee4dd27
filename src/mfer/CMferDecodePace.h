#pragma once

#include <cstdint>

class CMferImage;
class IMferDecodeObserver;

// Follows the decoder through the image a few megabytes at a time: gives back the pages it has
// passed, which it never reads again, and asks the observer whether to go on.
class CMferDecodePace {
public:
    CMferDecodePace(CMferImage& image, IMferDecodeObserver* pObserver);

    // The decoder has passed every byte before p and decoded nElsewhere bytes after it, on either
    // thread; false once the observer has asked to stop.
    bool Passed(const uint8_t* p, uint64_t nElsewhere = 0) {
        const uint64_t nDone = static_cast<uint64_t>(p - m_pStart) + nElsewhere;
        return nDone < m_nNextStep ? !m_bStopped : Step(p, nElsewhere);
    }
    bool IsStopped() const { return m_bStopped; }
    // The bytes from pFrom to pTo, after those passed to Passed, are decoded and never read again:
    // gives back their whole pages and returns where a walk forward goes on from. Another thread
    // may call it while this one follows the pace.
    const uint8_t* GiveBack(const uint8_t* pFrom, const uint8_t* pTo);

private:
    bool Step(const uint8_t* p, uint64_t nElsewhere);

    CMferImage& m_image;
    IMferDecodeObserver* m_pObserver;
    const uint8_t* m_pStart;
    uint64_t m_nNextStep = 0;
    bool m_bStopped = false;
};
