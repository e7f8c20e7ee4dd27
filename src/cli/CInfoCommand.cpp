/*
 * Runs the info subcommand: it takes one file and an optional --json flag, opens the file, and
 * writes a text summary or a full JSON report to standard output. The text path prints, per frame,
 * the summary attributes, a channel table and at most ten events; the JSON path writes every
 * attribute of the root and each frame with all events and channels. Both take their attribute
 * rows from CAttributeReport::Describe, so a field added there reaches both. The exit status is
 * the one Open returned.
 */
#include "cli/CInfoCommand.h"

#include "doc/CZelvoDoc.h"
#include "cli/CAttributeReport.h"
#include "cli/CCliDocument.h"
#include "cli/CCommandLine.h"
#include "cli/CJsonWriter.h"
#include "mfer/MferEventLabels.h"

#include <iomanip>
#include <iostream>

namespace {

// The most events listed per frame in text; the rest are only counted in a "more" line.
constexpr int EVENTS_SHOWN = 10;

// Walks the whole linked list; a set without events gives 0.
int CountEvents(const MferAttributes& attr) {
    int nCount = 0;
    for (const MferEvent* pEvent = attr.m_pFirstEvent; pEvent; pEvent = pEvent->pNext)
        ++nCount;
    return nCount;
}

} // namespace

int CInfoCommand::Run(const std::vector<std::string>& args) {
    if (CCommandLine::AsksForHelp(args)) {
        std::cout << "usage: zelvo-cli " << SYNOPSIS << '\n';
        return CLI_EXIT_OK;
    }
    CCommandLine line;
    std::string strError;
    // Parse errors fill strError; a missing or extra file leaves it empty, which selects the
    // generic message.
    if (!line.Parse(args, {"--json"}, {}, strError) || line.Positional().size() != 1) {
        std::cerr << "zelvo-cli: " << (strError.empty() ? "info takes one file" : strError) << '\n'
                  << "usage: zelvo-cli " << SYNOPSIS << '\n';
        return CLI_EXIT_USAGE;
    }
    CCliDocument document;
    const int nStatus = document.Open(line.Positional()[0]);
    // A file that could not be read gets no report, not even JSON.
    if (nStatus == CLI_EXIT_USAGE)
        return nStatus;
    // With --json a file that did not decode still gets a report with loaded false and the error
    // detail; without it only a decoded file prints anything, and the exit status tells the rest.
    if (line.Has("--json"))
        PrintJson(document.Doc(), nStatus == CLI_EXIT_OK, std::cout);
    else if (nStatus == CLI_EXIT_OK)
        PrintText(document.Doc(), std::cout);
    return nStatus;
}

void CInfoCommand::PrintText(const CZelvoDoc& doc, std::ostream& out) {
    out << "File: " << doc.GetPathName() << " (" << doc.GetFileSize() << " bytes)\n";
    out << "Frames: " << doc.GetFrameCount() << '\n';
    for (int f = 0; f < doc.GetFrameCount(); ++f) {
        const MferAttributes& attr = *doc.GetFrameAttributes(f);
        out << "\nFrame " << f << '\n';
        PrintAttributesText(attr, out);
        PrintChannelsText(doc, f, out);
        PrintEventsText(attr, out);
    }
}

void CInfoCommand::PrintAttributesText(const MferAttributes& attr, std::ostream& out) {
    for (const SAttributeField& field : CAttributeReport::Describe(attr))
        if (field.bInSummary)
            out << "  " << std::left << std::setw(20) << (field.strLabel + ":") << field.strText << '\n';
}

void CInfoCommand::PrintChannelsText(const CZelvoDoc& doc, int nFrame, std::ostream& out) {
    out << "  Channel  Lead  Label   Interval(µs)  Resolution(nV)  Samples\n";
    // The frame's channel count bounds the loop, and a channel without attributes of its own is
    // skipped, so printed indices can have gaps.
    const int nChannels = doc.GetFrameAttributes(nFrame)->m_nChannels;
    for (int c = 0; c < nChannels; ++c) {
        const MferAttributes* pAttr = doc.GetFrameChannelAttributes(nFrame, c);
        if (!pAttr)
            continue;
        // Widths line up with the header: 7 for the index, 6 each for lead and label, then 14, 16
        // and 9 for the numbers.
        out << "  " << std::right << std::setw(7) << c << std::setw(6) << pAttr->m_wLeadCode << "  "
            << std::left << std::setw(6) << doc.GetFrameChannelLabel(nFrame, c) << std::right << std::setw(14)
            << pAttr->m_nSamplingInterval << std::setw(16) << pAttr->m_nResolution << std::setw(9)
            << static_cast<long long>(doc.GetFrameSampleCount(nFrame, c)) << '\n';
    }
}

void CInfoCommand::PrintEventsText(const MferAttributes& attr, std::ostream& out) {
    const int nEvents = CountEvents(attr);
    out << "  Events: " << nEvents << '\n';
    int nShown = 0;
    // With 25 events this prints 10 lines and then "... 15 more".
    for (const MferEvent* pEvent = attr.m_pFirstEvent; pEvent && nShown < EVENTS_SHOWN;
         pEvent = pEvent->pNext) {
        const char* pszLabel = GetMferEventLabel(pEvent->wCode);
        out << "    code " << pEvent->wCode << " (" << (pszLabel ? pszLabel : "no label") << ") at sample "
            << pEvent->nPosition << '\n';
        ++nShown;
    }
    if (nEvents > nShown)
        out << "    ... " << (nEvents - nShown) << " more\n";
}

void CInfoCommand::PrintJson(const CZelvoDoc& doc, bool bLoaded, std::ostream& out) {
    CJsonWriter json(out);
    json.BeginObject();
    json.Key("file");
    json.String(doc.GetPathName());
    json.Key("size");
    json.Int(static_cast<int64_t>(doc.GetFileSize()));
    json.Key("loaded");
    json.Bool(bLoaded);
    json.Key("error");
    // error is null exactly when the file loaded.
    if (bLoaded)
        json.Null();
    else
        json.String(doc.GetOpenErrorDetail());
    // The root set is written even when the file did not load.
    json.Key("root");
    json.BeginObject();
    WriteAttributeFieldsJson(*doc.GetRootAttributes(), json);
    json.EndObject();
    json.Key("frames");
    json.BeginArray();
    for (int f = 0; f < doc.GetFrameCount(); ++f)
        WriteFrameJson(doc, f, json);
    json.EndArray();
    json.EndObject();
    out << '\n';
}

void CInfoCommand::WriteAttributeFieldsJson(const MferAttributes& attr, CJsonWriter& json) {
    for (const SAttributeField& field : CAttributeReport::Describe(attr)) {
        json.Key(field.strKey);
        // The variant's alternative picks the JSON type: integers, strings, or an object keyed by
        // part name for the split manufacturer.
        if (const auto* pNumber = std::get_if<int64_t>(&field.value)) {
            json.Int(*pNumber);
        } else if (const auto* pText = std::get_if<std::string>(&field.value)) {
            json.String(*pText);
        } else {
            json.BeginObject();
            for (const auto& [name, value] : std::get<SAttributeField::NamedTexts>(field.value)) {
                json.Key(name);
                json.String(value);
            }
            json.EndObject();
        }
    }
}

void CInfoCommand::WriteFrameJson(const CZelvoDoc& doc, int nFrame, CJsonWriter& json) {
    const MferAttributes& attr = *doc.GetFrameAttributes(nFrame);
    json.BeginObject();
    WriteAttributeFieldsJson(attr, json);
    json.Key("events");
    json.BeginArray();
    for (const MferEvent* pEvent = attr.m_pFirstEvent; pEvent; pEvent = pEvent->pNext) {
        json.BeginObject();
        json.Key("code");
        json.Int(pEvent->wCode);
        json.Key("position");
        json.Int(pEvent->nPosition);
        json.EndObject();
    }
    json.EndArray();
    json.Key("channels");
    json.BeginArray();
    // Channels without attributes of their own are left out of the array, as in the text table.
    for (int c = 0; c < attr.m_nChannels; ++c)
        if (const MferAttributes* pChannel = doc.GetFrameChannelAttributes(nFrame, c))
            WriteChannelJson(doc, nFrame, c, *pChannel, json);
    json.EndArray();
    json.EndObject();
}

void CInfoCommand::WriteChannelJson(const CZelvoDoc& doc, int nFrame, int nChannel,
                                    const MferAttributes& attr, CJsonWriter& json) {
    // Two tables so that "label", a string, falls between leadCode and the remaining numbers in
    // key order.
    const std::pair<const char*, int64_t> numbers[] = {
        {"index", nChannel},
        {"leadCode", attr.m_wLeadCode},
    };
    const std::pair<const char*, int64_t> details[] = {
        {"samplingInterval", attr.m_nSamplingInterval},
        {"resolution", attr.m_nResolution},
        {"blockLength", attr.m_nBlockLength},
        {"sequences", attr.m_nSequences},
        {"samples", static_cast<long long>(doc.GetFrameSampleCount(nFrame, nChannel))},
        {"encoding", attr.m_byEncoding},
        {"offset", attr.m_nOffset},
        {"nullValue", attr.m_nNullValue},
    };
    json.BeginObject();
    for (const auto& [key, value] : numbers) {
        json.Key(key);
        json.Int(value);
    }
    json.Key("label");
    json.String(doc.GetFrameChannelLabel(nFrame, nChannel));
    for (const auto& [key, value] : details) {
        json.Key(key);
        json.Int(value);
    }
    json.EndObject();
}
