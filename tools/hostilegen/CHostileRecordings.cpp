/*
 * Builds small recordings that carry extreme attribute values. Each display kind supplies a
 * waveform type and a lead list, and each SVariant states what to change from the base. Build
 * joins one kind with one variant into a CMferWriter, running the variant's lambdas at fixed
 * points: after the frame header, inside the second channel's block, and after each frame's
 * counts. Bases pairs each kind with the default variant. Targeted pairs each kind with every
 * variant.
 */
#include "CHostileRecordings.h"

#include "MferCodes.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr uint8_t UNIT_RAW = 2; // a unit the decoder takes as the plain stated number
constexpr uint8_t UNIT_MM_HG_RAW = UNIT_MM_HG;
constexpr uint8_t TAG_NULL_VALUE = 18;
// Each base channel holds 4 sequences of 50-sample blocks, 200 samples at 500 Hz.
constexpr int BASE_BLOCK = 50;
constexpr int BASE_SEQUENCES = 4;
constexpr uint32_t MAX_INT32 = 0x7FFFFFFF;

// The extreme values of a 32-bit attribute, as the file's four bytes state them.
const uint32_t EXTREMES[] = {1, MAX_INT32, 0, 0xFFFFFFFF, 0x80000000};

// Channels take leads from awLeads in turn. channels-128 on ecg12 repeats I, II, V1 and V5
// thirty-two times.
struct SDisplayKind {
    const char* pszName;
    uint16_t wType;
    std::vector<uint16_t> awLeads;
};

const SDisplayKind KINDS[] = {
    {"ecg12", TYPE_STANDARD_ECG, {LEAD_I, LEAD_II, LEAD_V1, LEAD_V5}},
    {"ecg12-derived", TYPE_STANDARD_ECG, {LEAD_I, LEAD_II}},
    {"longterm", TYPE_LONG_TERM_ECG, {LEAD_CM5, LEAD_II}},
    {"eeg", TYPE_EEG, {LEAD_EEG_ELECTRODE | 1, LEAD_EEG_ELECTRODE | 2, LEAD_EEG_ELECTRODE | 3, LEAD_II}},
    {"bp", TYPE_BLOOD_PRESSURE, {LEAD_II, LEAD_V1, LEAD_ARTERIAL_PRESSURE}},
    {"type30", TYPE_PHONOCARDIOGRAM, {LEAD_SOUND_LOW, LEAD_SOUND_MEDIUM, LEAD_II}},
    {"universal", TYPE_POLYGRAPH, {LEAD_II, LEAD_UNSPECIFIED}},
};

// Produces a triangle wave with a period of 20 samples. Its height grows with the channel index.
// Channel 0 runs from -200 at i = 0 up to 200 at i = 10. Channel 1 peaks at 10 * 40 * 2 - 200 =
// 600. Extreme samples alternate between the two int16 limits.
std::vector<int16_t> Wave(int nSamples, int nChannel, bool bExtreme) {
    std::vector<int16_t> an;
    for (int i = 0; i < nSamples; ++i) {
        if (bExtreme) {
            an.push_back(static_cast<int16_t>(i % 2 == 0 ? -32768 : 32767));
            continue;
        }
        const int nPhase = i % 20;
        an.push_back(static_cast<int16_t>((nPhase < 10 ? nPhase : 20 - nPhase) * 40 * (nChannel + 1) - 200));
    }
    return an;
}

// What a variant changes in the header and in the samples of its base.
struct SVariant {
    std::string strName;
    std::function<void(CMferWriter&)> header{};
    int nChannels = 0; // 0: one per lead of the display kind
    int nBlock = BASE_BLOCK;
    int nSequences = BASE_SEQUENCES;
    std::function<void(CMferWriter&)> statedCounts{}; // replaces the stated block length and sequences
    bool bExtremeSamples = false;
    // The number of frames written. Each frame restates the counts and carries its own copy of the
    // samples.
    int nFrames = 1;
    // Events are all written at nEventPosition, alternating between normal and ventricular.
    int nEvents = 0;
    uint32_t nEventPosition = 0;
    std::vector<int> anBlockPerChannel{}; // channels of different lengths
    std::function<void(CMferWriter&)> secondChannel{}; // items of the second channel's block
};

// A per-channel list is applied in turn across the channels. With {50, 7, 1, 200}, a fifth channel
// would get 50 again.
int BlockOf(const SVariant& v, int nChannel) {
    return v.anBlockPerChannel.empty() ? v.nBlock
                                       : v.anBlockPerChannel[static_cast<size_t>(nChannel) % v.anBlockPerChannel.size()];
}

CMferWriter Build(const SDisplayKind& kind, const SVariant& v) {
    const int nChannels = v.nChannels > 0 ? v.nChannels : static_cast<int>(kind.awLeads.size());
    std::vector<std::vector<int16_t>> aWaves;
    std::vector<int> anBlocks;
    for (int c = 0; c < nChannels; ++c) {
        anBlocks.push_back(BlockOf(v, c));
        // Each wave holds its own block length times nSequences samples. Channel 1 of
        // different-lengths holds 7 * 4 = 28.
        aWaves.push_back(Wave(anBlocks.back() * v.nSequences, c, v.bExtremeSamples));
    }
    // Pointers are taken only after aWaves is complete, because push_back can reallocate and move
    // the earlier waves.
    std::vector<const std::vector<int16_t>*> apWaves;
    for (const auto& wave : aWaves)
        apWaves.push_back(&wave);

    CMferWriter w;
    w.WaveformType(kind.wType).Channels(static_cast<uint32_t>(nChannels)).SamplingRateHz(500);
    w.Resolution(UNIT_VOLT, -6, 5);
    if (v.header)
        v.header(w);
    for (int c = 0; c < nChannels; ++c) {
        const uint16_t wLead = kind.awLeads[static_cast<size_t>(c) % kind.awLeads.size()];
        w.ChannelBlock(static_cast<uint8_t>(c), [&](CMferWriter& b) {
            b.LeadCode(wLead);
            // A channel states its own block length only when the variant gives per-channel
            // lengths. Otherwise it follows the frame's block length.
            if (!v.anBlockPerChannel.empty())
                b.BlockLength(static_cast<uint32_t>(anBlocks[static_cast<size_t>(c)]));
            // Applied to channel 1 only. Every kind lists at least two leads, so that channel
            // always exists.
            if (c == 1 && v.secondChannel)
                v.secondChannel(b);
        });
    }
    for (int e = 0; e < v.nEvents; ++e)
        w.Event(e % 2 == 0 ? EVENT_NORMAL : EVENT_VENTRICULAR, v.nEventPosition);
    for (int f = 0; f < v.nFrames; ++f) {
        // The plain counts are written first and statedCounts then writes its own.
        // stated-sequences-7fffffff therefore claims 2^31 - 1 sequences over a waveform that holds
        // 4.
        w.BlockLength(static_cast<uint32_t>(v.nBlock)).Sequences(static_cast<uint32_t>(v.nSequences));
        if (v.statedCounts)
            v.statedCounts(w);
        // no-samples (0 x 0) writes an empty waveform instead of interleaving empty waves.
        if (v.nBlock * v.nSequences == 0)
            w.Waveform16({});
        else
            w.Waveform16Interleaved(apWaves, anBlocks);
    }
    return w.EndMark();
}

// Gives eight zero-padded lowercase hex digits, so MAX_INT32 becomes "7fffffff". The 16-byte
// buffer holds these and the terminator.
std::string Hex(uint32_t n) {
    char sz[16];
    std::snprintf(sz, sizeof sz, "%08x", n);
    return sz;
}

// Holds 54 variants: plain, eight for each of the five extreme values, and thirteen fixed cases.
std::vector<SVariant> Variants() {
    std::vector<SVariant> av;
    av.push_back({.strName = "plain"});
    for (const uint32_t n : EXTREMES) {
        av.push_back({.strName = "interval-" + Hex(n),
                      .header = [n](CMferWriter& w) { w.SamplingInterval(UNIT_RAW, 0, n, 4); }});
        av.push_back({.strName = "resolution-" + Hex(n),
                      .header = [n](CMferWriter& w) { w.Resolution(UNIT_MM_HG_RAW, 0, n, 4); }});
        av.push_back({.strName = "offset-" + Hex(n), .header = [n](CMferWriter& w) { w.UInt(13, n, 4); }});
        av.push_back({.strName = "stated-sequences-" + Hex(n),
                      .statedCounts = [n](CMferWriter& w) { w.Sequences(n); }});
        av.push_back({.strName = "stated-block-" + Hex(n),
                      .statedCounts = [n](CMferWriter& w) { w.BlockLength(n); }});
        av.push_back({.strName = "events-at-" + Hex(n), .nEvents = 64, .nEventPosition = n});
        av.push_back({.strName = "second-channel-interval-" + Hex(n),
                      .secondChannel = [n](CMferWriter& b) { b.SamplingInterval(UNIT_RAW, 0, n, 4); }});
        av.push_back({.strName = "second-channel-resolution-" + Hex(n),
                      .secondChannel = [n](CMferWriter& b) { b.Resolution(UNIT_MM_HG_RAW, 0, n, 4); }});
    }
    av.push_back({.strName = "interval-1us-resolution-1nv", .header = [](CMferWriter& w) {
                      w.SamplingInterval(UNIT_RAW, 0, 1, 4).Resolution(UNIT_MM_HG_RAW, 0, 1, 4);
                  }});
    av.push_back({.strName = "interval-max-resolution-max", .header = [](CMferWriter& w) {
                      w.SamplingInterval(UNIT_RAW, 0, MAX_INT32, 4).Resolution(UNIT_MM_HG_RAW, 0, MAX_INT32, 4);
                  }});
    av.push_back({.strName = "interval-1us-huge-sequences",
                  .header = [](CMferWriter& w) { w.SamplingInterval(UNIT_RAW, 0, 1, 4); },
                  .statedCounts = [](CMferWriter& w) { w.Sequences(MAX_INT32); }});
    av.push_back({.strName = "extreme-samples", .bExtremeSamples = true});
    av.push_back({.strName = "extreme-samples-resolution-max",
                  .header = [](CMferWriter& w) { w.Resolution(UNIT_MM_HG_RAW, 0, MAX_INT32, 4); },
                  .bExtremeSamples = true});
    av.push_back({.strName = "null-value-everywhere",
                  .header = [](CMferWriter& w) { w.UInt(TAG_NULL_VALUE, 0xFFFF8000, 4); },
                  .bExtremeSamples = true});
    // Channels, frames and samples are kept to 5 * 2 = 10 per channel, so the many-channel and
    // many-frame files stay small.
    av.push_back({.strName = "channels-128", .nChannels = 128, .nBlock = 5, .nSequences = 2});
    av.push_back({.strName = "frames-128", .nBlock = 5, .nSequences = 2, .nFrames = 128});
    av.push_back({.strName = "events-200000-at-max", .nEvents = 200000, .nEventPosition = MAX_INT32});
    av.push_back({.strName = "different-lengths", .anBlockPerChannel = {50, 7, 1, 200}});
    av.push_back({.strName = "single-sample", .nBlock = 1, .nSequences = 1});
    av.push_back({.strName = "single-sample-interval-max", .header = [](CMferWriter& w) {
                      w.SamplingInterval(UNIT_RAW, 0, MAX_INT32, 4);
                  }, .nBlock = 1, .nSequences = 1});
    av.push_back({.strName = "no-samples", .nBlock = 0, .nSequences = 0});
    return av;
}

} // namespace

std::vector<SNamedImage> CHostileRecordings::Bases() {
    std::vector<SNamedImage> aImages;
    for (const SDisplayKind& kind : KINDS)
        aImages.push_back({std::string("base-") + kind.pszName + ".mwf", Build(kind, SVariant{})});
    return aImages;
}

// Crosses every kind with every variant, giving 7 * 54 = 378 files in kind-major order. An example
// name is eeg-interval-7fffffff.mwf.
std::vector<SNamedImage> CHostileRecordings::Targeted() {
    std::vector<SNamedImage> aImages;
    for (const SDisplayKind& kind : KINDS)
        for (const SVariant& v : Variants())
            aImages.push_back({std::string(kind.pszName) + "-" + v.strName + ".mwf", Build(kind, v)});
    return aImages;
}
