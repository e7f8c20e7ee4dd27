#include "mfer/CMferDecodePace.h"

#include "mfer/CMferImage.h"
#include "mfer/IMferDecodeObserver.h"

namespace {

// Small enough for a smooth progress bar and a quick cancel, large enough to cost nothing.
constexpr uint64_t STEP_BYTES = uint64_t{4} << 20;

} // namespace

CMferDecodePace::CMferDecodePace(CMferImage& image, IMferDecodeObserver* pObserver)
    : m_image(image), m_pObserver(pObserver), m_pStart(image.Data()) {}

bool CMferDecodePace::Step(const uint8_t* p, uint64_t nElsewhere) {
    const uint64_t nPassed = static_cast<uint64_t>(p - m_pStart);
    m_image.ReleaseBefore(nPassed);
    // What follows a cut is zeros, not the recording: no use reading on.
    m_bStopped = m_bStopped || m_image.WasFileCut();
    const uint64_t nDone = nPassed + nElsewhere;
    if (m_pObserver && !m_bStopped)
        m_bStopped = !m_pObserver->OnDecodeProgress(nDone, m_image.Size());
    m_nNextStep = nDone + STEP_BYTES;
    return !m_bStopped;
}

const uint8_t* CMferDecodePace::GiveBack(const uint8_t* pFrom, const uint8_t* pTo) {
    const uint64_t nFrom = static_cast<uint64_t>(pFrom - m_pStart);
    return m_pStart + m_image.ReleaseBetween(nFrom, static_cast<uint64_t>(pTo - m_pStart));
}
