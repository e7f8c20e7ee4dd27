#pragma once

// Where the samples of a trace stand, in pixels: each sample's position is the one before it plus
// the pixels per sample, summed in doubles as columns have always fallen.
class CRunningPosition {
public:
    CRunningPosition(double dStart, double dPixelsPerSample)
        : m_dPosition(dStart), m_dPixelsPerSample(dPixelsPerSample) {}

    double Get() const { return m_dPosition; }
    void Advance() { m_dPosition += m_dPixelsPerSample; }

private:
    double m_dPosition;
    double m_dPixelsPerSample;
};
