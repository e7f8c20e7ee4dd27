/*
 * Reads MFER tag-length-value items from a memory image and folds the ones it knows into an
 * MferAttributes record. ReadTag checks an item's header and value against m_pLimit and records
 * the tag, length, value address and total size as the current item. DecodeTag sorts that item
 * into end mark, channel block or waveform data, or hands it to ApplyItem, whose per-tag helpers
 * read the value using the byte order already held in the attributes. The current item is
 * overwritten by each ReadTag, so the Apply helpers must run before the next item is read. Event
 * items take records from a pool given through SetEventPool.
 */
#include "mfer/CMferTagReader.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// When set in an item's length byte, the low seven bits count the big-endian length bytes that
// follow.
constexpr uint8_t LONG_FORM_BIT = 0x80;

// 10^18 is the largest power of ten an int64_t holds.
constexpr int MAX_INT64_POWER_OF_TEN = 18;

bool FitsInt32(int64_t nValue) {
    return nValue >= std::numeric_limits<int32_t>::min() && nValue <= std::numeric_limits<int32_t>::max();
}

// The sampling and resolution items scale a mantissa by a power of ten. These compute the result
// exactly in integers, truncated toward zero, and give false only when the result itself does not
// fit the 32-bit field, however large the power alone is.

// mantissa x 10^nPower.
bool ScaledByPowerOfTen(uint32_t mantissa, int nPower, int32_t& result) {
    // The loop checks the range before each further multiply, so the int64_t never overflows. A
    // mantissa above INT32_MAX can pass 10^1 in one step and is still rejected.
    int64_t nValue = mantissa;
    // The loops stop once the value is zero, so a huge power applied to zero, or a long division
    // down to zero, costs few steps. For example, 3 x 10^-1 truncates to 0.
    for (; nPower > 0 && nValue != 0; --nPower) {
        nValue *= 10;
        if (!FitsInt32(nValue))
            return false;
    }
    for (; nPower < 0 && nValue != 0; ++nPower)
        nValue /= 10;
    if (!FitsInt32(nValue))
        return false;
    result = static_cast<int32_t>(nValue);
    return true;
}

// 10^nPower / divisor, for a divisor that is not zero.
bool PowerOfTenDividedBy(int nPower, uint32_t divisor, int32_t& result) {
    // For a negative power the true quotient is below one for any divisor of at least 1, so
    // truncation gives 0. For example, 10^6 / 3 gives 333333.
    if (nPower < 0) {
        result = 0;
        return true;
    }
    // Beyond 10^18 the quotient exceeds 10^19 / 2^32, more than 32 bits hold.
    if (nPower > MAX_INT64_POWER_OF_TEN)
        return false;
    int64_t nPowerOfTen = 1;
    for (int i = 0; i < nPower; ++i)
        nPowerOfTen *= 10;
    const int64_t nQuotient = nPowerOfTen / divisor;
    if (!FitsInt32(nQuotient))
        return false;
    result = static_cast<int32_t>(nQuotient);
    return true;
}

template <std::size_t N>
void CopyText(char (&field)[N], const uint8_t* pValue, uint32_t nLength, bool bClearFirst) {
    if (bClearFirst)
        std::memset(field, 0, N);
    // Copies at most N bytes. Without clearing, any bytes past the new text keep what an earlier
    // item left there.
    std::memcpy(field, pValue, nLength < N ? nLength : N);
}

} // namespace

void CMferTagReader::ClearItem() {
    m_pTag = nullptr;
    m_pValue = nullptr;
    m_byTag = 0;
}

int CMferTagReader::ReadTag(const uint8_t* p) {
    // An item whose header or value would run past the image and its end mark is malformed.
    if (p == nullptr || p + 2 > m_pLimit) {
        ClearItem();
        return 0;
    }
    m_pTag = p;
    m_byTag = p[0];
    const uint8_t lengthByte = p[1];
    uint32_t nLengthFieldBytes = 1;
    if (lengthByte & LONG_FORM_BIT) {
        const uint32_t n = lengthByte & 0x7Fu;
        // The long-form length bytes themselves must also fit. For example, 08 82 01 00 gives n=2,
        // length 256 and a value starting at p+4.
        if (n > static_cast<uint32_t>(m_pLimit - (p + 2))) {
            ClearItem();
            return 0;
        }
        m_nLength = DecodeBytes(0, p + 2, n);
        nLengthFieldBytes += n;
    } else {
        m_nLength = lengthByte;
    }
    // Every other item must carry a value, so an ordinary item totals at least 3 bytes.
    if (m_byTag != MFER_TAG_CHANNEL && m_nLength == 0) {
        ClearItem();
        return 0;
    }
    const uint8_t* pValue = p + 1 + nLengthFieldBytes;
    // The channel tag's "length" is its channel number; its block is read by the channel.
    if (m_byTag != MFER_TAG_CHANNEL && m_nLength > static_cast<uint64_t>(m_pLimit - pValue)) {
        ClearItem();
        return 0;
    }
    m_pValue = pValue;
    // nLengthFieldBytes already counts the first length byte, so in the example above the total is
    // 1+3+256=260.
    m_nTotal = uint64_t{1} + nLengthFieldBytes + m_nLength;
    return 1;
}

uint32_t CMferTagReader::DecodeInteger(int byteOrder) const {
    return DecodeBytes(byteOrder, m_pValue, m_nLength);
}

uint32_t CMferTagReader::DecodeBytes(int byteOrder, const uint8_t* p, uint32_t n) {
    uint32_t value = 0;
    // Order 0 reads big-endian and any other value reads little-endian. For example, bytes 01 02
    // give 258 big-endian and 513 little-endian.
    if (byteOrder == 0) {
        for (uint32_t i = 0; i < n; ++i)
            value = value * 256u + p[i];
    } else {
        // Bytes past the fourth would be multiplied by 256^4, which is 0 in 32 bits.
        const uint32_t nCounted = n < 4 ? n : 4;
        for (uint32_t i = 0; i < nCounted; ++i)
            value += static_cast<uint32_t>(p[i]) << (8 * i);
    }
    return value;
}

uint16_t CMferTagReader::ReadWord(int byteOrder, const uint8_t* p) {
    if (byteOrder == 0)
        return static_cast<uint16_t>((p[0] << 8) | p[1]);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

MferEvent* CMferTagReader::AllocEvent() {
    // Records are handed out from the top of the pool downward. Null means the pool is spent or
    // was never set.
    if (m_nEventsFree < 1 || m_pEventPool == nullptr)
        return nullptr;
    --m_nEventsFree;
    return &m_pEventPool[m_nEventsFree];
}

int CMferTagReader::DecodeTag(const uint8_t* p, MferAttributes* pAttr) {
    if (!ReadTag(p))
        return -1;
    switch (m_byTag) {
    case MFER_TAG_END:
        return 0;
    case MFER_TAG_CHANNEL:
        return 1;
    case MFER_TAG_WAVEFORM:
        return 2;
    default:
        ApplyItem(*pAttr);
        // An ordinary item's size is at least 3, so this result never collides with the codes 0, 1
        // and 2. The caller advances by GetTotalSize, not by this capped value.
        return static_cast<int>(std::min<uint64_t>(m_nTotal, std::numeric_limits<int>::max()));
    }
}

void CMferTagReader::ApplyItem(MferAttributes& attr) {
    // The order is taken before the switch, so a byte-order item governs only the items after it.
    const int order = attr.m_nByteOrder;
    const uint8_t* v = m_pValue;
    switch (m_byTag) {
    // An item whose length falls outside its accepted range is skipped, and the earlier value
    // stays.
    case MFER_TAG_BYTE_ORDER:
        if (LengthIn(1, 1))
            attr.m_nByteOrder = static_cast<int8_t>(v[0]);
        break;
    case MFER_TAG_VERSION:
        if (LengthIn(3, 3))
            for (int i = 0; i < 3; ++i)
                attr.m_abyVersion[i] = static_cast<int8_t>(v[i]);
        break;
    case MFER_TAG_CHAR_CODE:
        if (LengthIn(1, 16))
            CopyText(attr.m_szCharCode, v, m_nLength, false);
        break;
    case MFER_TAG_BLOCK_LENGTH:
        if (LengthIn(1, 4))
            attr.m_nBlockLength = static_cast<int32_t>(DecodeInteger(order));
        break;
    case MFER_TAG_CHANNELS:
        if (LengthIn(1, 4))
            attr.m_nChannels = static_cast<int32_t>(DecodeInteger(order));
        break;
    case MFER_TAG_SEQUENCES:
        if (LengthIn(1, 4))
            attr.m_nSequences = static_cast<int32_t>(DecodeInteger(order));
        break;
    case MFER_TAG_POINTER:
        if (LengthIn(1, 4))
            attr.m_nPointer = static_cast<int32_t>(DecodeInteger(order));
        break;
    case MFER_TAG_WAVEFORM_TYPE:
        // These cases have no length check. ReadTag guarantees at least one value byte, and a
        // longer value uses only its first two bytes.
        attr.m_wWaveformType = static_cast<uint16_t>(m_nLength == 1 ? v[0] : DecodeBytes(order, v, 2));
        break;
    case MFER_TAG_LEAD_CODE:
        attr.m_wLeadCode = static_cast<uint16_t>(m_nLength == 1 ? v[0] : DecodeBytes(order, v, 2));
        break;
    case MFER_TAG_DATA_TYPE:
        if (LengthIn(1, 1))
            attr.m_byDataType = v[0];
        break;
    case MFER_TAG_SAMPLING_INTERVAL:
        if (LengthIn(3, 6))
            ApplySamplingInterval(attr);
        break;
    case MFER_TAG_RESOLUTION:
        if (LengthIn(3, 6))
            ApplyResolution(attr);
        break;
    case MFER_TAG_OFFSET:
        attr.m_nOffset = static_cast<int32_t>(DecodeInteger(order));
        break;
    case MFER_TAG_ENCODING:
        if (LengthIn(1, 1))
            attr.m_byEncoding = v[0];
        break;
    case MFER_TAG_15:
        attr.m_byTag15 = v[0];
        break;
    case MFER_TAG_16:
    case MFER_TAG_16_ALT:
        if (LengthIn(1, 4))
            attr.m_nTag16 = static_cast<int32_t>(DecodeInteger(order));
        break;
    case MFER_TAG_FILTER:
        // The filter, comment and manufacturer fields are cleared first, so a shorter later value
        // leaves no tail of an earlier one.
        if (LengthIn(1, 32))
            CopyText(attr.m_szFilter, v, m_nLength, true);
        break;
    case MFER_TAG_NULL_VALUE:
        attr.m_nNullValue = static_cast<int32_t>(DecodeInteger(order));
        // The flag lets a stated null value of zero be told apart from none.
        attr.m_bNullValueStated = true;
        break;
    case MFER_TAG_EVENT_ALT:
    case MFER_TAG_EVENT:
        if (m_nLength >= 6)
            ApplyEvent(attr);
        break;
    case MFER_TAG_INFO:
        if (LengthIn(2, 34)) {
            // The first two bytes are a code, and the remaining up to 32 bytes are text.
            attr.m_wInfoCode = static_cast<uint16_t>(DecodeBytes(order, v, 2));
            CopyText(attr.m_szInfo, v + 2, m_nLength - 2, false);
        }
        break;
    case MFER_TAG_COMMENT:
        if (LengthIn(1, 256))
            CopyText(attr.m_szComment, v, m_nLength, true);
        break;
    case MFER_TAG_MANUFACTURER:
        if (LengthIn(1, 64))
            CopyText(attr.m_szManufacturer, v, m_nLength, true);
        break;
    case MFER_TAG_PATIENT_NAME_ALT:
    case MFER_TAG_PATIENT_NAME:
        if (LengthIn(1, 128))
            CopyText(attr.m_szPatientName, v, m_nLength, false);
        break;
    case MFER_TAG_PATIENT_ID_ALT:
    case MFER_TAG_PATIENT_ID:
        if (LengthIn(1, 16))
            CopyText(attr.m_szPatientId, v, m_nLength, false);
        break;
    case MFER_TAG_MEASUREMENT_TIME_ALT:
    case MFER_TAG_MEASUREMENT_TIME:
        if (LengthIn(1, 11))
            ApplyMeasurementTime(attr);
        break;
    case MFER_TAG_MESSAGE_ALT:
    case MFER_TAG_MESSAGE:
        if (LengthIn(1, 1024))
            CopyText(attr.m_szMessage, v, m_nLength, false);
        break;
    case MFER_TAG_PREAMBLE:
        if (LengthIn(1, 34))
            CopyText(attr.m_szPreamble, v, m_nLength, false);
        break;
    case MFER_TAG_AGE:
        if (LengthIn(1, 3))
            ApplyAge(attr);
        break;
    case MFER_TAG_SEX:
        if (LengthIn(1, 1))
            attr.m_wSex = v[0];
        break;
    default:
        break; // not a tag the program uses: skipped
    }
}

void CMferTagReader::ApplyEvent(MferAttributes& attr) {
    const int order = attr.m_nByteOrder;
    MferEvent* pEvent = AllocEvent();
    // When the pool is spent, the event is dropped without a trace.
    if (pEvent == nullptr)
        return;
    pEvent->pNext = nullptr;
    pEvent->wCode = static_cast<int16_t>(DecodeBytes(order, m_pValue, 2));
    pEvent->nPosition = static_cast<int32_t>(DecodeBytes(order, m_pValue + 2, 4));
    // Events link in the order the file gives them, even though the pool hands out records
    // downward.
    if (attr.m_pLastEvent == nullptr)
        attr.m_pFirstEvent = pEvent;
    else
        attr.m_pLastEvent->pNext = pEvent;
    attr.m_pLastEvent = pEvent;
}

void CMferTagReader::ApplyMeasurementTime(MferAttributes& attr) const {
    // Fields the value does not reach are zero: a shorter item states a coarser time.
    struct SField {
        uint32_t nOffset;
        uint32_t nBytes;
        uint16_t MferTime::*pMember;
    };
    static constexpr SField fields[] = {
        {0, 2, &MferTime::wYear},        {2, 1, &MferTime::wMonth},       {3, 1, &MferTime::wDay},
        {4, 1, &MferTime::wHour},        {5, 1, &MferTime::wMinute},      {6, 1, &MferTime::wSecond},
        {7, 2, &MferTime::wMillisecond}, {9, 2, &MferTime::wMicrosecond},
    };
    MferTime time{};
    // A field is filled only when the value reaches its last byte. For example, a 9-byte item
    // fills year through millisecond and leaves microsecond zero.
    for (const SField& field : fields)
        if (field.nOffset + field.nBytes <= m_nLength)
            time.*field.pMember =
                static_cast<uint16_t>(DecodeBytes(attr.m_nByteOrder, m_pValue + field.nOffset, field.nBytes));
    attr.m_tmMeasured = time;
}

void CMferTagReader::ApplyAge(MferAttributes& attr) const {
    attr.m_wAgeYears = m_pValue[0];
    // Only a 3-byte item carries days, taken from bytes 1 and 2.
    attr.m_wAgeDays =
        m_nLength == 3 ? static_cast<uint16_t>(DecodeBytes(attr.m_nByteOrder, m_pValue + 1, 2)) : 0;
}

void CMferTagReader::ApplySamplingInterval(MferAttributes& attr) const {
    const uint8_t unit = m_pValue[0];
    const int exponent = static_cast<int8_t>(m_pValue[1]);
    // The length check leaves one to four mantissa bytes after the unit and exponent bytes.
    const uint32_t mantissa = DecodeBytes(attr.m_nByteOrder, m_pValue + 2, m_nLength - 2);
    int32_t interval = 0;
    switch (unit) {
    case 0: // a frequency in hertz; an item that cannot give an interval is skipped
        // Both units yield millionths of a second. For example, unit 0 with exponent 0 and
        // mantissa 500 gives 10^6 / 500 = 2000.
        if (mantissa != 0 && PowerOfTenDividedBy(6 - exponent, mantissa, interval))
            attr.m_nSamplingInterval = interval;
        break;
    case 1: // an interval in seconds
        // For example, exponent byte FD (-3) with mantissa 2 gives 2 x 10^3 = 2000.
        if (ScaledByPowerOfTen(mantissa, exponent + 6, interval))
            attr.m_nSamplingInterval = interval;
        break;
    default:
        // Any other unit stores the mantissa unscaled.
        attr.m_nSamplingInterval = static_cast<int32_t>(mantissa);
        break;
    }
}

void CMferTagReader::ApplyResolution(MferAttributes& attr) const {
    const uint8_t unit = m_pValue[0];
    const int exponent = static_cast<int8_t>(m_pValue[1]);
    const uint32_t mantissa = DecodeBytes(attr.m_nByteOrder, m_pValue + 2, m_nLength - 2);
    // Units other than 0 keep the raw mantissa.
    if (unit != 0) {
        attr.m_nResolution = static_cast<int32_t>(mantissa);
        return;
    }
    int32_t nanovolts = 0;
    // The exponent is raised by 9 for nanovolt units. For example, exponent FA (-6) with mantissa
    // 5 gives 5000. A result that does not fit 32 bits leaves the earlier resolution.
    if (ScaledByPowerOfTen(mantissa, exponent + 9, nanovolts))
        attr.m_nResolution = nanovolts;
}
