/*
 * Names lead codes and gives each known one a bit in a lead mask, both through a linear search of
 * one table whose order fixes the bits. The two arrays list the six limb and the six chest leads.
 */
#include "displays/ecg12/Ecg12Leads.h"

#include <algorithm>
#include <iterator>

namespace {

struct SKnownLead {
    uint16_t wCode;
    const char* pszName;
};

// In mask-bit order: entry k owns bit k.
constexpr SKnownLead KNOWN_LEADS[] = {
    {LEAD_I, "I"},     {LEAD_II, "II"}, {LEAD_III, "III"}, {LEAD_AVR, "aVR"}, {LEAD_AVL, "aVL"},
    {LEAD_AVF, "aVF"}, {LEAD_V1, "V1"}, {LEAD_V2, "V2"},   {LEAD_V3, "V3"},   {LEAD_V4, "V4"},
    {LEAD_V5, "V5"},   {LEAD_V6, "V6"}, {9, "V7"},         {66, "V8"},        {67, "V9"},
    {11, "V3R"},       {12, "V4R"},     {13, "V5R"},       {14, "V6R"},       {15, "V7R"},
    {68, "V8R"},       {69, "V9R"},
};

// Returns the first entry with the code, or nullptr for an unknown code.
const SKnownLead* FindKnownLead(uint16_t wLeadCode) {
    const auto it = std::find_if(std::begin(KNOWN_LEADS), std::end(KNOWN_LEADS),
                                 [wLeadCode](const SKnownLead& lead) { return lead.wCode == wLeadCode; });
    return it == std::end(KNOWN_LEADS) ? nullptr : it;
}

} // namespace

// Their leads sit first in the table, so limb leads take bits 0..5 and chest leads V1..V6 bits
// 6..11.
const std::array<uint16_t, STANDARD_LEAD_ROWS> g_anLimbLeads = {LEAD_I,   LEAD_II,  LEAD_III,
                                                                LEAD_AVR, LEAD_AVL, LEAD_AVF};
const std::array<uint16_t, STANDARD_LEAD_ROWS> g_anChestLeads = {LEAD_V1, LEAD_V2, LEAD_V3,
                                                                 LEAD_V4, LEAD_V5, LEAD_V6};

// An unknown code gives an empty name.
std::string LeadName(uint16_t wLeadCode) {
    const SKnownLead* pLead = FindKnownLead(wLeadCode);
    return pLead ? pLead->pszName : "";
}

std::optional<uint32_t> LeadMaskBit(uint16_t wLeadCode) {
    const SKnownLead* pLead = FindKnownLead(wLeadCode);
    if (pLead == nullptr)
        return std::nullopt;
    return 1u << (pLead - std::begin(KNOWN_LEADS));
}
