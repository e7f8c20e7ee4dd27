// Opening a recording against the speed of the disk: the document's whole open (read and full
// decode) beside one pass over the same file through a memory mapping and one plain copy of it
// into new memory on two threads, on a 24-hour two-channel Holter at 250 Hz (87 MB) and a 6-hour
// 12-lead recording at 1 kHz (518 MB). The files are written once into $ZELVO_BENCH_DIR (default:
// the temporary directory) and kept for later runs; the first mapped read warms the page cache. Each
// benchmark runs for a while before it is timed: on a virtual machine whose host takes freed
// memory back, the first touch of memory new to the guest costs many times what the kernel's
// zeroing of a page does, whatever the program. Such runs still come now and then, whatever the
// warm-up, and cost what the host does, not what the program does: besides the mean of its runs,
// each benchmark reports their median and the slowest of them. The script times a first open in a
// fresh process on its own. `scripts/bench-open` runs this program interleaved and prints the
// ratios, the fresh-process open and the peak memory.
//
//   --files       writes the files if needed and prints their paths, one a line
//   --open FILE   opens FILE in a document once and exits, for /usr/bin/time -v
#include "doc/CZelvoDoc.h"
#include "mfer/CSideThread.h"
#include "mfer/CZeroedBlock.h"
#include "mfer/MferHugePages.h"

#include "CLongRecordingWriter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct BenchRecording {
    const char* pszName;
    CLongRecordingWriter::Layout layout;
};

constexpr int64_t SECONDS_PER_HOUR = 3600;

const BenchRecording RECORDINGS[] = {
    {"holter-24h-2ch", {2, 250, 24 * SECONDS_PER_HOUR * 250, 2}},
    {"ecg12-6h-1khz", {12, 1000, 6 * SECONDS_PER_HOUR * 1000, 1}},
};

std::filesystem::path BenchDirectory() {
    const char* pszDir = std::getenv("ZELVO_BENCH_DIR");
    return pszDir ? std::filesystem::path(pszDir) : std::filesystem::temp_directory_path() / "zelvo-open-bench";
}

std::string PathOf(const BenchRecording& recording) {
    return (BenchDirectory() / (std::string(recording.pszName) + ".mwf")).string();
}

// Writes the recording unless a file of the right size is already there.
bool EnsureFile(const BenchRecording& recording) {
    const std::string strPath = PathOf(recording);
    std::error_code error;
    if (std::filesystem::file_size(strPath, error) == CLongRecordingWriter::FileSize(recording.layout))
        return true;
    std::filesystem::create_directories(BenchDirectory(), error);
    return CLongRecordingWriter::Write(strPath, recording.layout);
}

constexpr double WARM_UP_SECONDS = 1.0;
// Long enough for a dozen opens of the larger file: a first try that happens to meet memory the
// host has taken back runs for a second or more, and would otherwise be taken as the result.
constexpr double MIN_SECONDS = 2.0;

// The time of each run of a benchmark, for the median and the slowest beside the mean.
class CRunTimes {
public:
    template <typename TFunction> void Time(TFunction fn) {
        const auto start = std::chrono::steady_clock::now();
        fn();
        m_aMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Report(benchmark::State& state) {
        if (m_aMs.empty())
            return;
        std::sort(m_aMs.begin(), m_aMs.end());
        const size_t nMiddle = m_aMs.size() / 2;
        state.counters["median_ms"] =
            m_aMs.size() % 2 ? m_aMs[nMiddle] : (m_aMs[nMiddle - 1] + m_aMs[nMiddle]) / 2;
        state.counters["slowest_ms"] = m_aMs.back();
    }

private:
    std::vector<double> m_aMs;
};

// Calls fn(pBytes, nSize) on the file's bytes through a read-only mapping; false when the file
// cannot be mapped.
template <typename TFunction> bool WithMappedFile(const std::string& strPath, TFunction fn) {
    const int fd = ::open(strPath.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size < 8) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    const auto nSize = static_cast<size_t>(st.st_size);
    void* pMapping = ::mmap(nullptr, nSize, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (pMapping == MAP_FAILED)
        return false;
    fn(static_cast<const uint8_t*>(pMapping), nSize);
    ::munmap(pMapping, nSize);
    return true;
}

// The reference: map the file and read every byte once.
uint64_t ReadThroughMapping(const std::string& strPath) {
    uint64_t nSum = 0;
    WithMappedFile(strPath, [&nSum](const uint8_t* pBytes, size_t nSize) {
        const auto* pWords = reinterpret_cast<const uint64_t*>(pBytes);
        for (size_t i = 0; i < nSize / 8; ++i)
            nSum += pWords[i];
    });
    return nSum;
}

void MappedRead(benchmark::State& state, const BenchRecording& recording) {
    const std::string strPath = PathOf(recording);
    CRunTimes times;
    for (auto _ : state)
        times.Time([&strPath] { benchmark::DoNotOptimize(ReadThroughMapping(strPath)); });
    times.Report(state);
}

// A plain copy on two threads, each taking one half, split on a huge page as the decoder splits.
void CopyInTwoHalves(uint8_t* pTo, const uint8_t* pFrom, size_t nSize) {
    const auto nHalf = static_cast<size_t>(HugePageFloor(nSize / 2));
    CSideThread side;
    side.Start([=] { std::memcpy(pTo, pFrom, nHalf); });
    std::memcpy(pTo + nHalf, pFrom + nHalf, nSize - nHalf);
    side.Wait();
}

// The floor of any open that keeps the samples: one plain copy of the mapped file into memory new
// to the process, of the kind the decoder fills, on as many threads as the decoder uses. It reads
// what the reference reads, and the system must also give it the file's size of zeroed pages.
void CopyIntoNewMemory(benchmark::State& state, const BenchRecording& recording) {
    const std::string strPath = PathOf(recording);
    CRunTimes times;
    for (auto _ : state) {
        CZeroedBlock copy;
        bool bMapped = false;
        times.Time([&] {
            bMapped = WithMappedFile(strPath, [&copy](const uint8_t* pBytes, size_t nSize) {
                copy = CZeroedBlock(nSize);
                if (copy.Get() != nullptr)
                    CopyInTwoHalves(static_cast<uint8_t*>(copy.Get()), pBytes, nSize);
            });
        });
        if (!bMapped || copy.Get() == nullptr) {
            state.SkipWithError("cannot copy the file into new memory");
            break;
        }
        benchmark::DoNotOptimize(copy.Get());
        state.PauseTiming();
        copy = CZeroedBlock();
        state.ResumeTiming();
    }
    times.Report(state);
}

void Open(benchmark::State& state, const BenchRecording& recording) {
    const std::string strPath = PathOf(recording);
    CRunTimes times;
    for (auto _ : state) {
        auto pDoc = std::make_unique<CZelvoDoc>();
        int nOpened = 0;
        times.Time([&] { nOpened = pDoc->OnOpenDocument(strPath); });
        if (nOpened != 1)
            state.SkipWithError("open failed");
        state.PauseTiming();
        pDoc.reset();
        state.ResumeTiming();
    }
    times.Report(state);
}

int OpenOnce(const std::string& strPath) {
    CZelvoDoc doc;
    return doc.OnOpenDocument(strPath) == 1 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> astrArgs(argv + 1, argv + argc);
    if (astrArgs.size() == 2 && astrArgs[0] == "--open")
        return OpenOnce(astrArgs[1]);
    for (const BenchRecording& recording : RECORDINGS)
        if (!EnsureFile(recording)) {
            std::cerr << "cannot write " << PathOf(recording) << '\n';
            return 1;
        }
    if (astrArgs.size() == 1 && astrArgs[0] == "--files") {
        for (const BenchRecording& recording : RECORDINGS)
            std::cout << PathOf(recording) << '\n';
        return 0;
    }
    for (const BenchRecording& recording : RECORDINGS) {
        const std::string strName = recording.pszName;
        benchmark::RegisterBenchmark(("mmap_read/" + strName).c_str(), MappedRead, recording)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(WARM_UP_SECONDS)
            ->MinTime(MIN_SECONDS);
        benchmark::RegisterBenchmark(("copy/" + strName).c_str(), CopyIntoNewMemory, recording)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(WARM_UP_SECONDS)
            ->MinTime(MIN_SECONDS);
        benchmark::RegisterBenchmark(("open/" + strName).c_str(), Open, recording)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(WARM_UP_SECONDS)
            ->MinTime(MIN_SECONDS);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
