#pragma once

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

// A picture held as a fingerprint of its pixels: how a trace is worked out may change, what it looks
// like may not.

// FNV-1a over every pixel's colour.
inline uint64_t Fingerprint(const QImage& image) {
    uint64_t nHash = 14695981039346656037ULL;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            for (const int nByte : {qRed(rgb), qGreen(rgb), qBlue(rgb)}) {
                nHash ^= static_cast<uint64_t>(nByte);
                nHash *= 1099511628211ULL;
            }
        }
    return nHash;
}

// Fails unless the picture has the fingerprint expected, and then writes it to the temporary
// directory as zelvo-<strPrefix>-<strName>.png for a look.
inline void ExpectFingerprint(const QImage& image, uint64_t nExpected, const std::string& strPrefix,
                              const std::string& strName) {
    const uint64_t nFingerprint = Fingerprint(image);
    if (nFingerprint == nExpected)
        return;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zelvo-" + strPrefix + "-" + strName + ".png");
    image.save(QString::fromStdString(path.string()));
    ADD_FAILURE() << "fingerprint 0x" << std::hex << nFingerprint << ", picture in " << path.string();
}
