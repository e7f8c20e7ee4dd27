/*
 * Looks up a lead code's name in a fixed table of twelve leads by linear search; an unlisted code
 * gives null.
 */
#include "mfer/MferLeadNames.h"

namespace {

struct SLeadName {
    uint16_t wLeadCode;
    const char* pszName;
};

constexpr SLeadName LEAD_NAMES[] = {
    {1, "I"},  {2, "II"}, {3, "V1"},   {4, "V2"},   {5, "V3"},   {6, "V4"},
    {7, "V5"}, {8, "V6"}, {61, "III"}, {62, "aVR"}, {63, "aVL"}, {64, "aVF"},
};

} // namespace

const char* GetMferLeadName(uint16_t wLeadCode) {
    for (const SLeadName& lead : LEAD_NAMES)
        if (lead.wLeadCode == wLeadCode)
            return lead.pszName;
    return nullptr;
}
