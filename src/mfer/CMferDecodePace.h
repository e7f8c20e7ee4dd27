#pragma once

#include <cstdint>

class CMferImage;
class IMferDecodeObserver;

// Follows the decoder through the image a few megabytes at a time: gives back the pages it has
// passed, which it never reads again, and asks the observer whether to go on.
class CMferDecodePace {
public:
    CMferDecodePace(CMferImage& image, IMferDecodeObserver* pObserver);

    // The decoder has passed every byte before p; false once the observer has asked to stop.
    bool Passed(const uint8_t* p) {
        return static_cast<uint64_t>(p - m_pStart) < m_nNextStep ? !m_bStopped : Step(p);
    }
    bool IsStopped() const { return m_bStopped; }

private:
    bool Step(const uint8_t* p);

    CMferImage& m_image;
    IMferDecodeObserver* m_pObserver;
    const uint8_t* m_pStart;
    uint64_t m_nNextStep = 0;
    bool m_bStopped = false;
};
