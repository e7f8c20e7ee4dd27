/*
 * Produces the fixed set of named sample recordings and writes any list of named images into a
 * folder. Recordings builds every image in memory before returning. Write then saves the images
 * one by one under their file names and reports each failure to the given stream.
 */
#include "CSampleSet.h"

#include "CBloodPressureRecording.h"
#include "CEcg12Recording.h"
#include "CEegRecording.h"
#include "CHolterRecording.h"
#include "CPhonocardiogramRecording.h"
#include "CPolygraphRecording.h"

#include <system_error>

std::vector<SNamedImage> CSampleSet::Recordings() {
    return {
        {"ecg12-resting.mwf", CEcg12Recording(EEcg12Leads::AllTwelve).Build()},
        {"ecg12-no-limb.mwf", CEcg12Recording(EEcg12Leads::IandIIWithChest).Build()},
        {"holter-2ch.mwf", CHolterRecording().Build()},
        // MIT-BIH's rate: a row's 30 seconds are no whole number of samples per pixel column.
        {"holter-360hz.mwf", CHolterRecording(360).Build()},
        {"eeg.mwf", CEegRecording().Build()},
        {"bp.mwf", CBloodPressureRecording().Build()},
        {"type30.mwf", CPhonocardiogramRecording().Build()},
        {"universal.mwf", CPolygraphRecording().Build()},
    };
}

bool CSampleSet::Write(const std::filesystem::path& folder, const std::vector<SNamedImage>& aImages,
                       std::ostream& errors) {
    std::error_code error;
    // create_directories reports no error when the folder already exists, so writing again into
    // the same folder works.
    std::filesystem::create_directories(folder, error);
    if (error) {
        errors << "cannot create " << folder.string() << ": " << error.message() << '\n';
        return false;
    }
    bool bAllWritten = true;
    // A failed file does not stop the loop: the remaining files are still written and the result
    // becomes false.
    for (const SNamedImage& named : aImages) {
        const std::filesystem::path path = folder / named.szFileName;
        if (!named.image.WriteFile(path.string())) {
            errors << "cannot write " << path.string() << '\n';
            bAllWritten = false;
        }
    }
    return bAllWritten;
}
