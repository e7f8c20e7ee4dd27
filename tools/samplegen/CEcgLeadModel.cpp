/*
 * Draws a synthetic ECG for one lead by placing P, Q, R, S and T bumps on a CSignal around each
 * beat's R peak time. ForLead takes a lead's pair of amplitude sets from LEAD_TABLE: one for
 * normal and supraventricular beats, one for ventricular beats. AddBeat picks the set and timing
 * by beat kind, and AddBeats walks a beat list. Record makes a fresh signal at the given rate and
 * length, adds every beat and then noise.
 */
#include "CEcgLeadModel.h"

#include "CSampleRandom.h"
#include "CSignal.h"
#include "MferCodes.h"

#include <cmath>
#include <stdexcept>

namespace {

struct SWaveTiming {
    double dOffset; // s from the R peak
    double dWidthBefore;
    double dWidthAfter;
};

struct SBeatTiming {
    SWaveTiming p, q, r, s, t;
};

// Offsets and half-widths are seconds from the R peak; the ventricular set has a QRS three times
// wider and a later, broader T.
constexpr SBeatTiming NORMAL_TIMING{{-0.165, 0.022, 0.022},
                                     {-0.028, 0.008, 0.008},
                                     {0.0, 0.010, 0.010},
                                     {0.028, 0.009, 0.013},
                                     {0.290, 0.050, 0.035}};
constexpr SBeatTiming VENTRICULAR_TIMING{{0.0, 0.0, 0.0},
                                          {-0.045, 0.020, 0.020},
                                          {0.0, 0.030, 0.030},
                                          {0.065, 0.030, 0.030},
                                          {0.330, 0.075, 0.055}};

// An ectopic atrial focus low in the atrium: the P wave turns over and comes closer to the QRS.
constexpr double ECTOPIC_P_FACTOR = -0.6;
constexpr double ECTOPIC_P_OFFSET = -0.120;

// The T wave moves with the square root of the cycle length (QT rate dependence); the offsets above hold at
// 70 beats per minute.
constexpr double REFERENCE_RR = 60.0 / 70.0;

constexpr double MICROVOLTS_PER_MILLIVOLT = 1000.0;

// Amplitudes are millivolts; AddWave multiplies by 1000, so 1.15 becomes a 1150 µV bump.
struct SLeadEntry {
    uint16_t wLeadCode;
    SWaveAmplitudes normal;
    SWaveAmplitudes ventricular;
};

const SLeadEntry LEAD_TABLE[] = {
    {LEAD_I, {0.08, -0.04, 0.75, -0.12, 0.25}, {0.0, 0.0, 0.85, -0.10, -0.35}},
    {LEAD_II, {0.14, -0.06, 1.15, -0.20, 0.30}, {0.0, -0.05, 0.55, -0.35, -0.15}},
    {LEAD_V1, {0.06, 0.0, 0.20, -0.95, -0.08}, {0.0, 0.0, -1.40, 0.0, 0.45}},
    {LEAD_V2, {0.07, 0.0, 0.45, -1.45, 0.45}, {0.0, 0.0, -1.60, 0.0, 0.55}},
    {LEAD_V3, {0.07, 0.0, 0.85, -0.95, 0.50}, {0.0, 0.0, 0.35, -0.90, 0.30}},
    {LEAD_V4, {0.07, -0.03, 1.40, -0.55, 0.45}, {0.0, 0.0, 0.90, -0.50, -0.15}},
    {LEAD_V5, {0.07, -0.08, 1.55, -0.25, 0.38}, {0.0, 0.0, 1.50, -0.15, -0.45}},
    {LEAD_V6, {0.06, -0.07, 1.25, -0.10, 0.30}, {0.0, 0.0, 1.30, 0.0, -0.40}},
    {LEAD_CM5, {0.10, -0.08, 1.70, -0.20, 0.45}, {0.0, 0.0, 1.70, -0.20, -0.55}},
};

void AddWave(CSignal& signal, double dRPeak, double dAmplitude, const SWaveTiming& timing,
             double dStretch = 1.0) {
    // A zero amplitude adds nothing, so a 0.0 table entry drops that wave for the lead.
    if (dAmplitude != 0.0) {
        signal.AddBump(dRPeak + timing.dOffset * dStretch, dAmplitude * MICROVOLTS_PER_MILLIVOLT,
                       timing.dWidthBefore * dStretch, timing.dWidthAfter * dStretch);
    }
}

} // namespace

CEcgLeadModel::CEcgLeadModel(const SWaveAmplitudes& normal, const SWaveAmplitudes& ventricular)
    : m_normal(normal), m_ventricular(ventricular) {}

CEcgLeadModel CEcgLeadModel::ForLead(uint16_t wLeadCode) {
    for (const SLeadEntry& entry : LEAD_TABLE) {
        if (entry.wLeadCode == wLeadCode) {
            return CEcgLeadModel(entry.normal, entry.ventricular);
        }
    }
    // Only the nine leads in LEAD_TABLE are modelled; any other code, LEAD_AVR for example, throws
    // instead of getting a default.
    throw std::invalid_argument("no ECG model for this lead code");
}

void CEcgLeadModel::AddBeats(CSignal& signal, const std::vector<SBeat>& aBeats) const {
    for (const SBeat& beat : aBeats) {
        AddBeat(signal, beat);
    }
}

void CEcgLeadModel::AddBeat(CSignal& signal, const SBeat& beat) const {
    const bool bVentricular = beat.eKind == EBeatKind::Ventricular;
    const SWaveAmplitudes& a = bVentricular ? m_ventricular : m_normal;
    const SBeatTiming& timing = bVentricular ? VENTRICULAR_TIMING : NORMAL_TIMING;
    // T is scaled by the square root of the beat's sinus cycle over the reference: at 0.6 s,
    // sqrt(0.6 / 0.857) ≈ 0.837, so the normal T offset falls from 290 ms to about 243 ms and its
    // widths shrink alike.
    const double dStretch = std::sqrt(beat.dSinusRr / REFERENCE_RR);
    // Supraventricular beats keep the normal QRS but get an inverted, smaller P 120 ms before R
    // with normal widths, e.g. 0.14 × -0.6 = -0.084 mV.
    if (beat.eKind == EBeatKind::Supraventricular) {
        AddWave(signal, beat.dTime, a.dP * ECTOPIC_P_FACTOR,
                {ECTOPIC_P_OFFSET, timing.p.dWidthBefore, timing.p.dWidthAfter});
    } else {
        AddWave(signal, beat.dTime, a.dP, timing.p);
    }
    AddWave(signal, beat.dTime, a.dQ, timing.q);
    AddWave(signal, beat.dTime, a.dR, timing.r);
    AddWave(signal, beat.dTime, a.dS, timing.s);
    AddWave(signal, beat.dTime, a.dT, timing.t, dStretch);
}

CSignal CEcgLeadModel::Record(double dRateHz, double dSeconds, const std::vector<SBeat>& aBeats,
                              CSampleRandom& random, double dNoiseMicrovolts) const {
    CSignal signal(dRateHz, dSeconds);
    AddBeats(signal, aBeats);
    signal.AddNoise(random, dNoiseMicrovolts);
    return signal;
}
