/*
 * Prints a frame's decoded samples as CSV: a header of index and chN columns, then one row per
 * sample index. Run checks the options, opens the file and refuses a frame the file lacks. It
 * takes either the --channel list or every channel of the frame. Rows run from --from to the end
 * of the longest chosen channel, cut short by --count. A channel with fewer samples leaves its
 * cells empty.
 */
#include "cli/CSamplesCommand.h"

#include "cli/CCliDocument.h"
#include "cli/CCommandLine.h"

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

// Prints the synopsis after the message and returns the usage exit status.
int UsageError(const std::string& strError) {
    std::cerr << "zelvo-cli: " << strError << "\nusage: zelvo-cli " << CSamplesCommand::SYNOPSIS << '\n';
    return CLI_EXIT_USAGE;
}

// Points into the document's samples, so it is valid only while the document stays open.
struct SChannelColumn {
    int nChannel;
    const int16_t* pSamples;
    long long nSamples;
};

} // namespace

bool CSamplesCommand::ParseChannels(const std::string& text, int nChannels, std::vector<int>& channels,
                                    std::string& strError) {
    std::stringstream items(text);
    std::string item;
    // "0,2" gives channels 0 and 2. An empty item, such as the middle of "0,,2", or a number
    // followed by other text is refused. A repeat such as "1,1" gives the column twice.
    while (std::getline(items, item, ',')) {
        char* pEnd = nullptr;
        const long nChannel = std::strtol(item.c_str(), &pEnd, 10);
        if (item.empty() || *pEnd != '\0' || nChannel < 0 || nChannel >= nChannels) {
            strError = "channel \"" + item + "\" does not exist (the frame has " + std::to_string(nChannels) +
                       " channels)";
            return false;
        }
        channels.push_back(static_cast<int>(nChannel));
    }
    // An empty --channel value yields no items at all.
    if (channels.empty()) {
        strError = "--channel needs at least one channel number";
        return false;
    }
    return true;
}

int CSamplesCommand::Run(const std::vector<std::string>& args) {
    if (CCommandLine::AsksForHelp(args)) {
        std::cout << "usage: zelvo-cli " << SYNOPSIS << '\n';
        return CLI_EXIT_OK;
    }
    CCommandLine line;
    std::string strError;
    if (!line.Parse(args, {}, {"--frame", "--channel", "--from", "--count"}, strError))
        return UsageError(strError);
    if (line.Positional().size() != 1)
        return UsageError("samples takes one file");
    long long nFrame = 0, nFrom = 0, nCount = 0;
    if (!line.IntValue("--frame", 0, 0, nFrame, strError) ||
        !line.IntValue("--from", 0, 0, nFrom, strError) || !line.IntValue("--count", -1, 0, nCount, strError))
        return UsageError(strError);

    CCliDocument document;
    if (const int nStatus = document.Open(line.Positional()[0]); nStatus != CLI_EXIT_OK)
        return nStatus;
    const CZelvoDoc& doc = document.Doc();
    if (nFrame >= doc.GetFrameCount())
        return UsageError("frame " + std::to_string(nFrame) + " does not exist (the file has " +
                          std::to_string(doc.GetFrameCount()) + " frames)");
    const int f = static_cast<int>(nFrame);
    const int nChannels = doc.GetFrameAttributes(f)->m_nChannels;

    std::vector<int> channels;
    if (const auto text = line.Value("--channel")) {
        if (!ParseChannels(*text, nChannels, channels, strError))
            return UsageError(strError);
    } else {
        for (int c = 0; c < nChannels; ++c)
            channels.push_back(c);
    }

    std::vector<SChannelColumn> columns;
    long long nLongest = 0;
    for (const int c : channels) {
        const long long nSamples = doc.GetFrameSampleCount(f, c);
        columns.push_back({c, doc.GetFrameSamples(f, 0, static_cast<int16_t>(c)), nSamples});
        nLongest = std::max(nLongest, nSamples);
    }

    std::ostream& out = std::cout;
    out << "index";
    for (const SChannelColumn& column : columns)
        out << ",ch" << column.nChannel;
    out << '\n';
    // A negative nCount runs to the end. With --from 10, --count 5 and a longest channel of 12
    // samples, nEnd is min(12, 15) = 12, so rows 10 and 11 are printed. A --from past the end
    // prints only the header.
    const long long nEnd = nCount < 0 ? nLongest : std::min(nLongest, nFrom + nCount);
    for (long long i = nFrom; i < nEnd; ++i) {
        out << i;
        for (const SChannelColumn& column : columns) {
            out << ',';
            if (i < column.nSamples)
                out << column.pSamples[i];
        }
        out << '\n';
    }
    // A failed write to standard output gives the usage status.
    return out ? CLI_EXIT_OK : CLI_EXIT_USAGE;
}
