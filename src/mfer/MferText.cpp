/*
 * Turns a field's bytes into UTF-8 by trying, in order, the bytes as they are, a CP932 conversion
 * through iconv, and a byte-for-byte Latin-1 mapping. It also splits manufacturer text at '^'.
 */
#include "mfer/MferText.h"

#include <algorithm>
#include <iconv.h>

namespace {

bool ShiftJisToUtf8(const std::string& bytes, std::string& out) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    // iconv takes non-const input pointers, so it works on a copy.
    std::string input = bytes;
    out.assign(input.size() * 3 + 4, '\0');
    char* pIn = input.data();
    size_t nIn = input.size();
    char* pOut = out.data();
    size_t nOut = out.size();
    const size_t r = iconv(cd, &pIn, &nIn, &pOut, &nOut);
    iconv_close(cd);
    // Any failed conversion, an invalid or cut-off sequence among them, returns false and leaves
    // the text to Latin-1.
    if (r == static_cast<size_t>(-1))
        return false;
    out.resize(out.size() - nOut);
    return true;
}

std::string Latin1ToUtf8(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Each byte from 0x80 up becomes two bytes: 0xE9 gives 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

bool IsValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t nFollow = 0;
        if (c < 0x80)
            nFollow = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
            nFollow = 1;
        else if ((c & 0xF0) == 0xE0)
            nFollow = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
            nFollow = 3;
        else
            return false;
        // The sequence's last byte must lie inside the text: a lead byte 0xE3 two bytes from the
        // end fails here.
        if (i + nFollow >= text.size())
            return false;
        for (size_t k = 1; k <= nFollow; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += nFollow + 1;
    }
    return true;
}

std::string MferTextToUtf8(const std::string& bytes) {
    if (IsValidUtf8(bytes))
        return bytes;
    std::string converted;
    if (ShiftJisToUtf8(bytes, converted))
        return converted;
    return Latin1ToUtf8(bytes);
}

std::vector<std::string> SplitMferManufacturer(const std::string& strText) {
    std::vector<std::string> astrFields;
    size_t nStart = 0;
    // A start equal to the size still takes a field. So an empty text gives one empty field, a
    // trailing '^' gives an empty last field, and "A^B" gives "A" and "B".
    while (astrFields.size() < MFER_MANUFACTURER_FIELDS && nStart <= strText.size()) {
        const size_t nEnd = std::min(strText.find('^', nStart), strText.size());
        astrFields.push_back(strText.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return astrFields;
}
