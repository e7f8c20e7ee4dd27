/*
 * Looks up an event code's short label in a fixed table, where several codes share one label; an
 * unlisted code gives null.
 */
#include "mfer/MferEventLabels.h"

namespace {

struct SEventLabel {
    int16_t wCode;
    const char* pszLabel;
};

constexpr SEventLabel EVENT_LABELS[] = {
    {136, "N"},  {272, "N"},    {860, "V"}, {19264, "V"}, {920, "S"},  {18752, "S"},
    {844, "Vf"}, {18892, "Vf"}, {128, "?"}, {130, "?"},   {1536, "?"},
};

} // namespace

const char* GetMferEventLabel(int16_t wCode) {
    for (const SEventLabel& label : EVENT_LABELS)
        if (label.wCode == wCode)
            return label.pszLabel;
    return nullptr;
}
