/*
 * Command-line entry. It writes the targeted hostile recordings into one folder, then byte-mutated
 * copies of them. With --bases it writes only the base recordings. Mutations take the targeted
 * files in turn and all use one mutator with a fixed seed, so the output depends only on the
 * mutation count.
 */
#include "CByteMutator.h"
#include "CHostileRecordings.h"
#include "CSampleSet.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int EXIT_WRITE_FAILED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int DEFAULT_MUTATIONS = 1500;

constexpr std::string_view USAGE =
    "Usage: zelvo-hostilegen OUTDIR [MUTATIONS]\n"
    "       zelvo-hostilegen --bases DIR\n"
    "\n"
    "Writes hostile MFER recordings of every display type into OUTDIR: one file for each\n"
    "extreme attribute (sampling interval, resolution, offset, stated block length and\n"
    "sequence count, events, channels, frames, channel lengths, single samples), then\n"
    "MUTATIONS (default 1500) byte-level mutations of those files. The output is the same on\n"
    "every run.\n"
    "\n"
    "With --bases, writes one plain small recording per display type into DIR instead.\n";

std::vector<SNamedImage> Mutations(const std::vector<SNamedImage>& aTargeted, int nCount) {
    std::vector<SNamedImage> aImages;
    CByteMutator mutator(2026);
    for (int i = 0; i < nCount; ++i) {
        // Mutation i starts from targeted file i modulo the count. With 378 files and 1500
        // mutations, 366 files are used four times and the rest three times. The shared mutator
        // makes each result depend on every earlier draw.
        const SNamedImage& source = aTargeted[static_cast<size_t>(i) % aTargeted.size()];
        CMferWriter image;
        image.Raw(mutator.Mutate(source.image.Bytes()));
        aImages.push_back({"mutated-" + std::to_string(i) + "-" + source.szFileName, image});
    }
    return aImages;
}

} // namespace

int main(int argc, char** argv) {
    // first is empty when no argument is given.
    const std::string_view first = argc > 1 ? argv[1] : "";
    // Checked before the dash test, since "--bases" starts with "-" and would otherwise be
    // refused.
    if (argc == 3 && first == "--bases")
        return CSampleSet::Write(argv[2], CHostileRecordings::Bases(), std::cerr) ? 0 : EXIT_WRITE_FAILED;
    if (argc < 2 || argc > 3 || first.starts_with("-")) {
        std::cerr << USAGE;
        return first == "--help" || first == "-h" ? 0 : EXIT_USAGE;
    }
    // atoi gives 0 for a non-numeric count, which writes no mutations. Negative counts are
    // refused.
    const int nMutations = argc == 3 ? std::atoi(argv[2]) : DEFAULT_MUTATIONS;
    if (nMutations < 0) {
        std::cerr << USAGE;
        return EXIT_USAGE;
    }
    try {
        const std::vector<SNamedImage> aTargeted = CHostileRecordings::Targeted();
        // Short-circuits: if writing the targeted files fails, no mutations are generated or
        // written.
        const bool bWritten = CSampleSet::Write(argv[1], aTargeted, std::cerr) &&
                              CSampleSet::Write(argv[1], Mutations(aTargeted, nMutations), std::cerr);
        return bWritten ? 0 : EXIT_WRITE_FAILED;
    } catch (const std::exception& e) {
        std::cerr << "zelvo-hostilegen: " << e.what() << '\n';
        return EXIT_WRITE_FAILED;
    }
}
