/*
 * Builds MFER byte images in memory for tests. Each call appends one tag-length-value item to a
 * single byte vector and returns the writer, so calls chain. Lengths under 128 take one byte;
 * longer ones take a flag byte and a big-endian count. Integer values follow the byte order last
 * set by ByteOrder, so that call must precede the items it should affect. Channel blocks are built
 * in a separate writer that inherits the byte order, then wrapped. Waveform items reserve their
 * space first and are filled in place.
 */
#include "CMferWriter.h"

#include "mfer/MferVocabulary.h"

#include <fstream>
#include <stdexcept>

namespace {

constexpr size_t SHORT_FORM_LIMIT = 0x80;
constexpr uint8_t LONG_FORM_FLAG = 0x80;
constexpr int MAX_INTEGER_BYTES = 8;
constexpr int MAX_LENGTH_BYTES = 0x7F;
constexpr uint32_t LARGEST_TWO_BYTE_MANTISSA = 0xFFFF;

// Smallest number of bytes that holds the value, at least one and at most sizeof(size_t): 0x80
// needs 1 and 0x1234 needs 2.
int BytesNeeded(size_t value) {
    int n = 1;
    while (n < static_cast<int>(sizeof(size_t)) && (value >> (8 * n)) != 0) {
        ++n;
    }
    return n;
}

uint8_t ByteOf(uint64_t value, int index) {
    return static_cast<uint8_t>(value >> (8 * index));
}

} // namespace

CMferWriter& CMferWriter::Raw(std::initializer_list<uint8_t> bytes) {
    m_abyBytes.insert(m_abyBytes.end(), bytes.begin(), bytes.end());
    return *this;
}

CMferWriter& CMferWriter::Raw(const std::vector<uint8_t>& bytes) {
    m_abyBytes.insert(m_abyBytes.end(), bytes.begin(), bytes.end());
    return *this;
}

// The length form follows the value's size: 127 bytes give the single length byte 0x7F, and 128
// give 0x81 0x80.
CMferWriter& CMferWriter::Item(uint8_t tag, const std::vector<uint8_t>& value) {
    m_abyBytes.push_back(tag);
    AppendLength(value.size());
    return Raw(value);
}

// Forces the long form at a chosen width, so an image can spell a short length the long way.
CMferWriter& CMferWriter::ItemLongForm(uint8_t tag, const std::vector<uint8_t>& value, int lengthBytes) {
    m_abyBytes.push_back(tag);
    AppendLongLength(value.size(), lengthBytes);
    return Raw(value);
}

// The item is a single byte, so the order cannot change how it is written. The new order applies
// only to items appended after it.
CMferWriter& CMferWriter::ByteOrder(bool littleEndian) {
    Item(MFER_TAG_BYTE_ORDER, {static_cast<uint8_t>(littleEndian ? 1 : 0)});
    m_bLittleEndian = littleEndian;
    return *this;
}

// Fixed width, keeping only the low bytes: 0x12345 in 2 bytes is written as the bytes of 0x2345.
CMferWriter& CMferWriter::UInt(uint8_t tag, uint32_t value, int bytes) {
    return Item(tag, Integer(value, bytes));
}

CMferWriter& CMferWriter::BlockLength(uint32_t n) {
    return UInt(MFER_TAG_BLOCK_LENGTH, n, 4);
}

CMferWriter& CMferWriter::Channels(uint32_t n) {
    return UInt(MFER_TAG_CHANNELS, n, 4);
}

CMferWriter& CMferWriter::Sequences(uint32_t n) {
    return UInt(MFER_TAG_SEQUENCES, n, 4);
}

CMferWriter& CMferWriter::WaveformType(uint16_t code) {
    return UInt(MFER_TAG_WAVEFORM_TYPE, code, 2);
}

CMferWriter& CMferWriter::LeadCode(uint16_t code) {
    return UInt(MFER_TAG_LEAD_CODE, code, 2);
}

CMferWriter& CMferWriter::DataType(uint8_t code) {
    return UInt(MFER_TAG_DATA_TYPE, code, 1);
}

CMferWriter& CMferWriter::SamplingInterval(uint8_t unit, int8_t exponent, uint32_t mantissa,
                                           int mantissaBytes) {
    return Item(MFER_TAG_SAMPLING_INTERVAL, ScaledValue(unit, exponent, mantissa, mantissaBytes));
}

CMferWriter& CMferWriter::SamplingRateHz(uint32_t hz) {
    // The rate goes in as a mantissa with unit 0 and exponent 0. Above 65535 the mantissa widens
    // to four bytes.
    return SamplingInterval(0, 0, hz, hz > LARGEST_TWO_BYTE_MANTISSA ? 4 : 2);
}

CMferWriter& CMferWriter::Resolution(uint8_t unit, int8_t exponent, uint32_t mantissa, int mantissaBytes) {
    return Item(MFER_TAG_RESOLUTION, ScaledValue(unit, exponent, mantissa, mantissaBytes));
}

CMferWriter& CMferWriter::Encoding(uint8_t code) {
    return UInt(MFER_TAG_ENCODING, code, 1);
}

CMferWriter& CMferWriter::Text(uint8_t tag, const std::string& bytes) {
    return Item(tag, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

CMferWriter& CMferWriter::Version(int8_t major, int8_t minor, int8_t revision) {
    return Item(MFER_TAG_VERSION,
                {static_cast<uint8_t>(major), static_cast<uint8_t>(minor), static_cast<uint8_t>(revision)});
}

// Year, milliseconds and microseconds follow the byte order; the five one-byte fields in between
// do not.
CMferWriter& CMferWriter::MeasurementTime(uint16_t year, uint8_t month, uint8_t day, uint8_t hour,
                                          uint8_t minute, uint8_t second, uint16_t ms, uint16_t us) {
    std::vector<uint8_t> value;
    AppendInteger(value, year, 2);
    value.insert(value.end(), {month, day, hour, minute, second});
    AppendInteger(value, ms, 2);
    AppendInteger(value, us, 2);
    return Item(MFER_TAG_MEASUREMENT_TIME, value);
}

CMferWriter& CMferWriter::Event(uint16_t code, uint32_t position, uint8_t tag) {
    std::vector<uint8_t> value;
    AppendInteger(value, code, 2);
    AppendInteger(value, position, 4);
    return Item(tag, value);
}

// The nested items are built first, so their total size is known before the block's length is
// written.
CMferWriter& CMferWriter::ChannelBlock(uint8_t channel, const std::function<void(CMferWriter&)>& items) {
    const CMferWriter nested = Nested(items);
    Raw({MFER_TAG_CHANNEL, channel});
    AppendLength(nested.Size());
    return Raw(nested.Bytes());
}

// Writes the long-form flag with no length bytes, then the items, then two zero bytes that close
// the block.
CMferWriter& CMferWriter::ChannelBlockUnstated(uint8_t channel,
                                               const std::function<void(CMferWriter&)>& items) {
    const CMferWriter nested = Nested(items);
    Raw({MFER_TAG_CHANNEL, channel, LONG_FORM_FLAG});
    Raw(nested.Bytes());
    return Raw({0x00, 0x00});
}

// Reserves 2 bytes per word, then fills them in the writer's current byte order.
CMferWriter& CMferWriter::Waveform16(const std::vector<int16_t>& words) {
    PutWords(BeginWaveform(words.size()), words.data(), words.size());
    return *this;
}

CMferWriter& CMferWriter::WaveformBytes(const std::vector<uint8_t>& bytes) {
    return Item(MFER_TAG_WAVEFORM, bytes);
}

CMferWriter& CMferWriter::Waveform16Interleaved(const std::vector<const std::vector<int16_t>*>& channels,
                                                int blockLength) {
    return Waveform16Interleaved(channels, std::vector<int>(channels.size(), blockLength));
}

// Channel 0's length and block length set the sequence count, and every channel must hold exactly
// that many whole blocks. Output goes sequence by sequence, each channel's block in turn. With
// block lengths 2 and 1, channels a0 a1 a2 a3 and b0 b1 come out as a0 a1 b0 a2 a3 b1.
CMferWriter& CMferWriter::Waveform16Interleaved(const std::vector<const std::vector<int16_t>*>& channels,
                                                const std::vector<int>& blockLengths) {
    if (channels.empty() || blockLengths.size() != channels.size()) {
        throw std::invalid_argument("one block length per channel is needed");
    }
    size_t nWords = 0;
    for (size_t c = 0; c < channels.size(); ++c) {
        nWords += channels[c]->size();
    }
    // A first block length of zero or less gives no sequences, and the check below then throws for
    // channel 0.
    const size_t nSequences =
        blockLengths[0] > 0 ? channels[0]->size() / static_cast<size_t>(blockLengths[0]) : 0;
    for (size_t c = 0; c < channels.size(); ++c) {
        if (blockLengths[c] <= 0 ||
            channels[c]->size() != nSequences * static_cast<size_t>(blockLengths[c])) {
            throw std::invalid_argument("every channel must hold the same number of whole blocks");
        }
    }

    uint8_t* pOut = BeginWaveform(nWords);
    for (size_t s = 0; s < nSequences; ++s) {
        for (size_t c = 0; c < channels.size(); ++c) {
            const size_t nBlock = static_cast<size_t>(blockLengths[c]);
            pOut = PutWords(pOut, channels[c]->data() + s * nBlock, nBlock);
        }
    }
    return *this;
}

// The end tag, a length of 1 and a single zero value byte.
CMferWriter& CMferWriter::EndMark() {
    return Raw({MFER_TAG_END, 0x01, 0x00});
}

// Writes the whole image at once. The failure state survives close, so an open or write error also
// returns false.
bool CMferWriter::WriteFile(const std::string& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(m_abyBytes.data()),
               static_cast<std::streamsize>(m_abyBytes.size()));
    file.close();
    return !file.fail();
}

// The returned pointer is into m_abyBytes, and any later append may reallocate the vector. Fill
// the reserved space before adding anything else.
uint8_t* CMferWriter::BeginWaveform(size_t nWords) {
    m_abyBytes.push_back(MFER_TAG_WAVEFORM);
    AppendLength(2 * nWords);
    const size_t nStart = m_abyBytes.size();
    m_abyBytes.resize(nStart + 2 * nWords);
    return m_abyBytes.data() + nStart;
}

uint8_t* CMferWriter::PutWords(uint8_t* pOut, const int16_t* pWords, size_t nWords) const {
    // nHigh is the offset of the high byte within each word: 0 for big-endian and 1 for
    // little-endian. So -2 (0xFFFE) is written FF FE or FE FF.
    const int nHigh = m_bLittleEndian ? 1 : 0;
    for (size_t i = 0; i < nWords; ++i) {
        const auto word = static_cast<uint16_t>(pWords[i]);
        pOut[nHigh] = static_cast<uint8_t>(word >> 8);
        pOut[1 - nHigh] = static_cast<uint8_t>(word);
        pOut += 2;
    }
    return pOut;
}

void CMferWriter::AppendLength(size_t length) {
    if (length < SHORT_FORM_LIMIT) {
        m_abyBytes.push_back(static_cast<uint8_t>(length));
    } else {
        AppendLongLength(length, BytesNeeded(length));
    }
}

// Length bytes wider than size_t are zero-padded at the front. A width of 0 writes the flag alone,
// which is the unstated form.
void CMferWriter::AppendLongLength(size_t length, int lengthBytes) {
    if (lengthBytes < 0 || lengthBytes > MAX_LENGTH_BYTES) {
        throw std::invalid_argument("the long form holds 0 to 127 length bytes");
    }
    m_abyBytes.push_back(static_cast<uint8_t>(LONG_FORM_FLAG | lengthBytes));
    for (int i = lengthBytes - 1; i >= 0; --i) {
        m_abyBytes.push_back(i < static_cast<int>(sizeof(size_t)) ? ByteOf(length, i) : 0);
    }
}

// Little-endian writes byte 0 first, and big-endian starts from byte bytes - 1, so 0x0102 in 2
// bytes becomes 02 01 or 01 02. Widths past 4 bytes are filled with zeros, since the value has
// only 32 bits.
void CMferWriter::AppendInteger(std::vector<uint8_t>& out, uint32_t value, int bytes) const {
    if (bytes < 1 || bytes > MAX_INTEGER_BYTES) {
        throw std::invalid_argument("integers take 1 to 8 bytes");
    }
    for (int i = 0; i < bytes; ++i) {
        out.push_back(ByteOf(value, m_bLittleEndian ? i : bytes - 1 - i));
    }
}

std::vector<uint8_t> CMferWriter::Integer(uint32_t value, int bytes) const {
    std::vector<uint8_t> out;
    AppendInteger(out, value, bytes);
    return out;
}

// Unit byte, then the exponent as its two's-complement byte (-7 is written 0xF9), then the
// mantissa in the writer's byte order.
std::vector<uint8_t> CMferWriter::ScaledValue(uint8_t unit, int8_t exponent, uint32_t mantissa,
                                              int mantissaBytes) const {
    std::vector<uint8_t> value{unit, static_cast<uint8_t>(exponent)};
    AppendInteger(value, mantissa, mantissaBytes);
    return value;
}

// The nested writer starts empty and carries over only the byte order.
CMferWriter CMferWriter::Nested(const std::function<void(CMferWriter&)>& items) const {
    CMferWriter nested;
    nested.m_bLittleEndian = m_bLittleEndian;
    items(nested);
    return nested;
}
