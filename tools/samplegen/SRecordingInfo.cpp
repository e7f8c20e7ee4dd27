/*
 * Writes a recording's header fields through CMferWriter's chained calls in a fixed order,
 * starting with the byte order. Each text passes through Fitting, which throws std::length_error
 * for empty text or for text longer than its field, such as a 17-character patient ID against 16.
 */
#include "SRecordingInfo.h"

#include "CMferWriter.h"

#include <stdexcept>

namespace {

constexpr uint8_t TAG_CHAR_CODE = 3;
constexpr uint8_t TAG_COMMENT = 22;
constexpr uint8_t TAG_MANUFACTURER = 23;
constexpr uint8_t TAG_PATIENT_NAME = 26;
constexpr uint8_t TAG_PATIENT_ID = 27;
constexpr uint8_t TAG_PREAMBLE = 64;

constexpr size_t PREAMBLE_FIELD = 32;
constexpr size_t MANUFACTURER_FIELD = 64;
constexpr size_t PATIENT_ID_FIELD = 16;
constexpr size_t PATIENT_NAME_FIELD = 128;
constexpr size_t COMMENT_FIELD = 256;

const std::string& Fitting(const std::string& szText, size_t nField) {
    if (szText.empty() || szText.size() > nField) {
        throw std::length_error("header text does not fit its field: " + szText);
    }
    return szText;
}

} // namespace

// Each later call's arguments are evaluated only after the earlier calls have run, so a throw from
// Fitting leaves the fields before it already written.
void SRecordingInfo::WriteTo(CMferWriter& writer) const {
    writer.ByteOrder(bLittleEndian)
        .Text(TAG_PREAMBLE, Fitting(szPreamble, PREAMBLE_FIELD))
        .Version(1, 0, 0)
        .Text(TAG_CHAR_CODE, "ASCII")
        .Text(TAG_MANUFACTURER, Fitting(szManufacturer, MANUFACTURER_FIELD))
        .Text(TAG_PATIENT_ID, Fitting(szPatientId, PATIENT_ID_FIELD))
        .Text(TAG_PATIENT_NAME, Fitting(szPatientName, PATIENT_NAME_FIELD))
        .MeasurementTime(time.nYear, time.nMonth, time.nDay, time.nHour, time.nMinute, time.nSecond)
        .Text(TAG_COMMENT, Fitting(szComment, COMMENT_FIELD));
}
