// Feeds arbitrary bytes to the decoder the way the program opens a file, through a mapping with
// the end mark past its last byte, and reads back everything it decoded, so the sanitizers see
// every sample array and event the displays would touch.
#include "mfer/CMferFile.h"
#include "mfer/CMferImage.h"
#include "mfer/IMferDecodeObserver.h"
#include "mfer/MferVocabulary.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace {

// One file in memory, rewritten for every input.
int InputFile() {
    static const int fd = memfd_create("zelvo-decode-fuzzer", MFD_CLOEXEC);
    return fd;
}

// Follows the decode as the window does; the input's first byte decides whether it stops early.
class CFuzzObserver : public IMferDecodeObserver {
public:
    explicit CFuzzObserver(bool bStop) : m_bStop(bStop) {}
    bool OnDecodeProgress(uint64_t, uint64_t) override { return !m_bStop; }

private:
    bool m_bStop;
};

CMferImage MapInput(const uint8_t* pData, size_t nSize) {
    const int fd = InputFile();
    if (fd < 0 || ftruncate(fd, 0) != 0 || (nSize > 0 && pwrite(fd, pData, nSize, 0) != static_cast<ssize_t>(nSize)))
        return {};
    return CMferImage::MapDescriptor(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    CMferFile file;
    CMferImage image = MapInput(pData, nSize);
    if (!image.IsValid())
        return 0;
    file.Load(std::move(image));
    CFuzzObserver observer(nSize > 0 && pData[0] == 0xFE);
    file.Decode(&observer);
    volatile int nSum = 0;
    for (int f = 0; f < file.GetFrameCount(); ++f) {
        const MferAttributes* pFrame = file.GetFrameAttributes(f);
        for (const MferEvent* pEvent = pFrame->m_pFirstEvent; pEvent; pEvent = pEvent->pNext)
            nSum = nSum + pEvent->wCode;
        for (int c = 0; c < pFrame->m_nChannels && c < MFER_MAX_CHANNELS; ++c) {
            const MferAttributes* pChannel = file.GetFrameChannelAttributes(f, c);
            const int16_t* pSamples = file.GetFrameSamples(f, 0, static_cast<int16_t>(c));
            if (!pChannel || !pSamples)
                continue;
            for (int64_t i = 0; i < MferSampleCount(*pChannel); ++i)
                nSum = nSum + pSamples[i];
        }
    }
    return 0;
}
