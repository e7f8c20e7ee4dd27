#pragma once

#include <initializer_list>
#include <string>

class CZelvoView;

// What a reader needs to know about the recording shown and how it is drawn, as texts: the
// file, the patient, the measurement time, the scale, the filter and the display.
class CRecordingCaption {
public:
    explicit CRecordingCaption(const CZelvoView& view);

    // "rec01.mwf   Patient ID: 12345   Measured: 2024-05-01 10:20:30"
    std::string GetRecordLine() const;
    // "25 mm/s   10 mm/mV   30 Hz high-cut   12-lead ECG: Full Display"
    std::string GetScaleLine() const;
    // "25 mm/s   10 mm/mV   30 Hz high-cut   Measured: 2024-05-01 10:20:30", for the screen
    std::string GetReadingLine() const;

private:
    static std::string Joined(std::initializer_list<std::string> astrFields);

    std::string m_strFileName;
    std::string m_strPatient;
    std::string m_strMeasured;
    std::string m_strScale;
    std::string m_strFilter;
    std::string m_strDisplay;
};
