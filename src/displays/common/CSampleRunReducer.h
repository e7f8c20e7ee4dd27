#pragma once

#include "displays/common/CPixelColumnCloser.h"

#include <cstdint>
#include <optional>
#include <utility>

// Reduces a trace whose samples may hold no data to pixel columns. TPosition says where each sample
// stands (Get, Advance); the columns close by CPixelColumnCloser's rule. A sample without data ends
// the line, and whatever its open column held is dropped; the first sample after such a gap opens
// a column of its own at its position, joined to nothing before it. The state may be copied and
// taken up again: a walk can stop at any sample and go on from there.
template <class TPosition> class CSampleRunReducer {
public:
    // bInGap: the samples before the first lacked data, and nothing is drawn before it.
    CSampleRunReducer(TPosition position, CPixelColumnCloser closer, bool bInGap)
        : m_position(std::move(position)), m_closer(closer), m_bInGap(bInGap) {}

    // Where the next sample stands.
    const TPosition& Position() const { return m_position; }

    // Takes the next sample's pixel offset, or nullopt for a sample without data. fnColumn(column)
    // gets each column it closes; fnBreak() is called where a gap ends the line, once per gap, and
    // fnResume(x, offset) where the line starts again after it.
    template <class FnColumn, class FnBreak, class FnResume>
    void Take(std::optional<int16_t> nOffset, FnColumn&& fnColumn, FnBreak&& fnBreak, FnResume&& fnResume) {
        const double dPosition = m_position.Get();
        m_position.Advance();
        if (!nOffset) {
            if (!m_bInGap)
                fnBreak();
            m_bInGap = true;
        } else if (m_bInGap) {
            m_bInGap = false;
            fnResume(m_closer.Reopen(dPosition, *nOffset), *nOffset);
        } else {
            m_closer.Add(dPosition, *nOffset, fnColumn);
        }
    }

private:
    TPosition m_position;
    CPixelColumnCloser m_closer;
    bool m_bInGap;
};
