/*
 * Builds a seeded list of beat times for a synthetic heart rhythm. The constructor walks forward
 * from FIRST_BEAT, taking each cycle length from SinusCycle plus Gaussian jitter, and after each
 * normal beat may insert one premature ventricular or supraventricular beat. All draws come from
 * one CSampleRandom in a fixed order, so the same seed and parameters give the same beats.
 * WithLeadingBeat returns a copy with one extra normal beat placed before the first.
 */
#include "CRhythm.h"

#include "CSampleRandom.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double FIRST_BEAT = 0.35;                // s: room for the first P wave
constexpr double LAST_BEAT_MARGIN = 0.6;            // s: room for the last T wave
constexpr double BREATH_PERIOD = 4.0;              // s: 15 breaths per minute
constexpr double RESPIRATORY_ARRHYTHMIA = 0.03;    // share of the cycle length
constexpr double CYCLE_JITTER = 0.008;             // s
constexpr double VENTRICULAR_COUPLING = 0.60;      // share of the sinus cycle
constexpr double SUPRAVENTRICULAR_COUPLING = 0.72; // share of the sinus cycle
constexpr double SECONDS_PER_MINUTE = 60.0;

} // namespace

CRhythm::CRhythm(const SRhythmParams& params) : m_params(params) {
    CSampleRandom random(params.nSeed);
    // Beats start only before dEnd, which leaves LAST_BEAT_MARGIN free at the end, so a recording
    // of 0.95 s or less gets no beats.
    const double dEnd = params.dSeconds - LAST_BEAT_MARGIN;
    double t = FIRST_BEAT;
    while (t < dEnd) {
        const double dRr = SinusCycle(t) + CYCLE_JITTER * random.Gaussian();
        m_aBeats.push_back({t, dRr, EBeatKind::Normal});
        const double u = random.Uniform();
        // A premature beat is added only when two cycles still fit before dEnd; otherwise the draw
        // falls through to a plain cycle. The ventricular beat keeps a full pause: with dRr 1.0 s
        // at t 5.0, it lands at 5.6 and the next normal beat at 7.0.
        if (u < params.dVentricularShare && t + 2.0 * dRr < dEnd) {
            m_aBeats.push_back({t + VENTRICULAR_COUPLING * dRr, dRr, EBeatKind::Ventricular});
            t += 2.0 * dRr;
        } else if (u < params.dVentricularShare + params.dSupraShare && t + 2.0 * dRr < dEnd) {
            const double dEarly = t + SUPRAVENTRICULAR_COUPLING * dRr;
            m_aBeats.push_back({dEarly, dRr, EBeatKind::Supraventricular});
            t = dEarly + dRr;
        } else {
            t += dRr;
        }
    }
}

std::vector<SBeat> CRhythm::WithLeadingBeat() const {
    std::vector<SBeat> aBeats;
    if (!m_aBeats.empty()) {
        const SBeat& first = m_aBeats.front();
        // The leading beat sits one cycle before the first and can have a negative time, as 0.35 -
        // 0.8 = -0.45 s; an empty list stays empty.
        aBeats.push_back({first.dTime - first.dSinusRr, first.dSinusRr, EBeatKind::Normal});
    }
    aBeats.insert(aBeats.end(), m_aBeats.begin(), m_aBeats.end());
    return aBeats;
}

double CRhythm::SinusCycle(double dTime) const {
    const double dRate = m_params.dRateBpm + m_params.dSwingBpm * std::sin(2.0 * std::numbers::pi * dTime /
                                                                           m_params.dSwingPeriod);
    const double dBreath = std::sin(2.0 * std::numbers::pi * dTime / BREATH_PERIOD);
    // Beats per minute become seconds per beat, stretched by up to 3% over a 4 s breathing cycle:
    // 60 bpm with no swing at t 1.0 gives 1.03 s.
    return SECONDS_PER_MINUTE / dRate * (1.0 + RESPIRATORY_ARRHYTHMIA * dBreath);
}
