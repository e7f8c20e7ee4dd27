#include "mfer/CMferDecodePace.h"

#include "mfer/CMferImage.h"
#include "mfer/IMferDecodeObserver.h"

namespace {

// Small enough for a smooth progress bar and a quick cancel, large enough to cost nothing.
constexpr uint64_t STEP_BYTES = uint64_t{4} << 20;

} // namespace

CMferDecodePace::CMferDecodePace(CMferImage& image, IMferDecodeObserver* pObserver)
    : m_image(image), m_pObserver(pObserver), m_pStart(image.Data()) {}

bool CMferDecodePace::Step(const uint8_t* p) {
    const uint64_t nDone = static_cast<uint64_t>(p - m_pStart);
    m_image.ReleaseBefore(nDone);
    // What follows a cut is zeros, not the recording: no use reading on.
    m_bStopped = m_bStopped || m_image.WasFileCut();
    if (m_pObserver && !m_bStopped)
        m_bStopped = !m_pObserver->OnDecodeProgress(nDone, m_image.Size());
    m_nNextStep = nDone + STEP_BYTES;
    return !m_bStopped;
}
