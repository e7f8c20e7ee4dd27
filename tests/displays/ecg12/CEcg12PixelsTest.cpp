// The 12-lead sheet's traces at the rates real recordings bring, normal and smooth, filtered, with
// null samples, at less and more than one pixel per sample, scrolled into a cell and far into a long
// one. Each picture is held as a fingerprint of its pixels, checked by eye once; when one fails, the
// picture drawn is written to the temporary directory for a look.
#include "BeatSignal.h"
#include "Ecg12Fixture.h"
#include "NullSampleValues.h"
#include "PixelFingerprint.h"
#include "TestCaseName.h"

#include "view/ViewSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace ecg12test;

// Leads I and V2 lose data; the leads derived from I lose it with them.
constexpr int FIRST_LEAD_WITH_GAPS = 0;
constexpr int SECOND_LEAD_WITH_GAPS = 3;

struct SheetCase {
    const char* m_pszName;
    uint32_t nIntervalUs;
    int nDevicePixelRatio;
    bool bSmooth;
    bool bFilter;
    bool bNulls;
    int nSeconds;
    CSize sizeClient;
    int nScrollX;
    uint64_t nFingerprint;
};

CMferWriter Recording(const SheetCase& c) {
    const int64_t nEndUs = int64_t{c.nSeconds} * beatsignal::SECOND_US;
    const int64_t nSamples = nEndUs / c.nIntervalUs;
    std::vector<SLead> leads;
    int nLead = 0;
    for (const uint16_t wCode : I_AND_II_WITH_CHEST) {
        std::vector<int16_t> an;
        const bool bGaps = c.bNulls && (nLead == FIRST_LEAD_WITH_GAPS || nLead == SECOND_LEAD_WITH_GAPS);
        for (int64_t i = 0; i < nSamples; ++i) {
            const int64_t t = i * c.nIntervalUs;
            an.push_back(bGaps && beatsignal::IsNull(t, nEndUs) ? NULL_SAMPLE
                                                                : beatsignal::Sample(i, t, nLead));
        }
        leads.push_back({wCode, std::move(an)});
        ++nLead;
    }
    return BuildEcg(leads, c.nIntervalUs, 1250, 0, NULL_TAG_VALUE);
}

class CEcg12PixelsTest : public testing::TestWithParam<SheetCase> {};

TEST_P(CEcg12PixelsTest, TracesAreThePictureCheckedByEye) {
    const SheetCase& c = GetParam();
    CViewHarness harness(c.sizeClient);
    harness.Window().SetDevicePixelRatio(c.nDevicePixelRatio);
    harness.Settings().m_bSmooth = c.bSmooth ? 1 : 0;
    harness.Settings().m_nFilter = c.bFilter ? FILTER_ON : 0;
    OpenAndPaint(harness, Recording(c), 0);
    harness.Window().ScrollToPosition(CPoint(c.nScrollX, 0));
    ExpectFingerprint(harness.Paint(), c.nFingerprint, "ecg12-pixels", c.m_pszName);
}

// One row per lead. Ten seconds at 4 px/mm are 0.1 (1000 Hz) to 0.78 (128 Hz) pixels a sample, 1 at
// 100 Hz and 2 at 50 Hz; at 8 px/mm 128 Hz is 1.56. The cells of 200 s reach past their 65,536th
// sample at x = 6,597 (1000 Hz) or 13,151 (500 Hz).
constexpr CSize SHEET(1064, 1000);
constexpr CSize WINDOW(600, 1000);
INSTANTIATE_TEST_SUITE_P(
    Sheets, CEcg12PixelsTest,
    testing::Values(
        SheetCase{"Normal128Hz", 7812, 1, false, false, false, 10, SHEET, 0, 0xf7aee52b2e67732c},
        SheetCase{"Normal360Hz", 2777, 1, false, false, false, 10, SHEET, 0, 0x9bdf794ce15abca0},
        SheetCase{"Normal500Hz", 2000, 1, false, false, false, 10, SHEET, 0, 0x66b2cbb907814547},
        SheetCase{"Normal1000Hz", 1000, 1, false, false, false, 10, SHEET, 0, 0x9181419273d3690b},
        SheetCase{"Smooth128Hz", 7812, 1, true, false, false, 10, SHEET, 0, 0x17b6990a156f00fd},
        SheetCase{"Smooth360Hz", 2777, 1, true, false, false, 10, SHEET, 0, 0xbe88fe9be04e2b4a},
        SheetCase{"Smooth500Hz", 2000, 1, true, false, false, 10, SHEET, 0, 0xae68555c756dd562},
        SheetCase{"Smooth1000Hz", 1000, 1, true, false, false, 10, SHEET, 0, 0x55aaebe159fd77e5},
        SheetCase{"NormalFiltered500Hz", 2000, 1, false, true, false, 10, SHEET, 0, 0x7db6d282642a90b},
        SheetCase{"NormalFiltered1000Hz", 1000, 1, false, true, false, 10, SHEET, 0, 0xa4c0865d31c45a68},
        SheetCase{"SmoothFiltered360Hz", 2777, 1, true, true, false, 10, SHEET, 0, 0x964f8a9e0438bfff},
        SheetCase{"NormalNulls360Hz", 2777, 1, false, false, true, 10, SHEET, 0, 0xc2389a6376664bf0},
        SheetCase{"NormalNulls1000Hz", 1000, 1, false, false, true, 10, SHEET, 0, 0xc0eda77f5608ea23},
        SheetCase{"SmoothNulls500Hz", 2000, 1, true, false, true, 10, SHEET, 0, 0x1f0398d753c1f6ff},
        SheetCase{"SmoothFilteredNulls128Hz", 7812, 1, true, true, true, 10, SHEET, 0, 0x64978ec752046111},
        SheetCase{"Normal100Hz", 10000, 1, false, false, true, 10, SHEET, 0, 0x27119b5ff91b2c72},
        SheetCase{"Smooth100Hz", 10000, 1, true, false, true, 10, SHEET, 0, 0xbcd936eb8e3a286e},
        SheetCase{"Normal50Hz", 20000, 1, false, false, true, 10, SHEET, 0, 0x1399502c8ec85afb},
        SheetCase{"Smooth50Hz", 20000, 1, true, false, true, 10, SHEET, 0, 0x14bad21b3e52c03d},
        SheetCase{"NormalDensity2At128Hz", 7812, 2, false, false, true, 10, SHEET, 0, 0xf61decf8e608e34e},
        SheetCase{"SmoothDensity2At128Hz", 7812, 2, true, false, true, 10, SHEET, 0, 0xa4419b9d8a93a7},
        SheetCase{"NormalScrolled360Hz", 2777, 1, false, false, true, 10, WINDOW, 537, 0x9d73feee5a99eaa1},
        SheetCase{"SmoothScrolled128Hz", 7812, 1, true, false, true, 10, WINDOW, 301, 0xb3be931e52b091c4},
        SheetCase{"NormalScrolled50Hz", 20000, 1, false, false, true, 10, WINDOW, 301, 0x1f34d5e29956cfdc},
        SheetCase{"NormalFarInto500Hz", 2000, 1, false, false, true, 200, WINDOW, 15'000, 0x3313b883dd335e17},
        SheetCase{"SmoothFarInto500Hz", 2000, 1, true, false, true, 200, WINDOW, 19'210, 0xab8759a78cbcc391},
        SheetCase{"NormalFarInto1000Hz", 1000, 1, false, false, true, 200, WINDOW, 19'210,
                  0x7a735043eb0ccbeb},
        SheetCase{"SmoothFilteredFarInto1000Hz", 1000, 1, true, true, true, 200, WINDOW, 15'037,
                  0x4b661ba93d6517dc}),
    TestCaseName());

} // namespace
