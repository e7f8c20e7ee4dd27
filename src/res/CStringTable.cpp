#include "res/CStringTable.h"

#include "res/CResources.h"

std::string CStringTable::Load(unsigned nId) {
    return CResources::LoadString(nId);
}

std::string CStringTable::Format(unsigned nId, const std::vector<std::string>& astrArgs) {
    const std::string strFormat = Load(nId);
    std::string strText;
    for (size_t i = 0; i < strFormat.size(); ++i) {
        const char cNext = i + 1 < strFormat.size() ? strFormat[i + 1] : '\0';
        const bool bPlaceholder = strFormat[i] == '%' && cNext >= '1' && cNext <= '9' &&
                                  static_cast<size_t>(cNext - '1') < astrArgs.size();
        if (bPlaceholder) {
            strText += astrArgs[static_cast<size_t>(cNext - '1')];
            ++i;
        } else {
            strText += strFormat[i];
        }
    }
    return strText;
}
