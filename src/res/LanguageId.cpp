#include "res/LanguageId.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

struct SLocaleLanguage {
    std::string_view strPrefix; // language, or language_TERRITORY
    unsigned nLanguageId;
};

// Territory-specific entries come before their bare language so the longer prefix wins.
constexpr std::array LOCALE_LANGUAGES = {
    SLocaleLanguage{"zh_CN", 2052}, SLocaleLanguage{"zh_SG", 4100}, SLocaleLanguage{"zh_TW", 1028},
    SLocaleLanguage{"zh_HK", 3076}, SLocaleLanguage{"zh", 2052},    SLocaleLanguage{"ja", 1041},
    SLocaleLanguage{"en_US", 1033}, SLocaleLanguage{"en_GB", 2057}, SLocaleLanguage{"en_AU", 3081},
    SLocaleLanguage{"en_CA", 4105}, SLocaleLanguage{"en", 1033},    SLocaleLanguage{"ko", 1042},
    SLocaleLanguage{"de", 1031},    SLocaleLanguage{"fr", 1036},    SLocaleLanguage{"es", 3082},
    SLocaleLanguage{"it", 1040},    SLocaleLanguage{"pt_BR", 1046}, SLocaleLanguage{"pt", 2070},
    SLocaleLanguage{"ru", 1049},    SLocaleLanguage{"nl", 1043},
};

// The language and territory of "ll_TT.codeset@modifier".
std::string_view LanguageAndTerritory(std::string_view strLocale) {
    return strLocale.substr(0, strLocale.find_first_of(".@"));
}

bool MatchesPrefix(std::string_view strName, std::string_view strPrefix) {
    return strName.substr(0, strPrefix.size()) == strPrefix &&
           (strName.size() == strPrefix.size() || strName[strPrefix.size()] == '_');
}

const char* NonEmptyEnv(const char* pszName) {
    const char* pszValue = std::getenv(pszName);
    return pszValue != nullptr && *pszValue != '\0' ? pszValue : nullptr;
}

} // namespace

unsigned LanguageIdFromLocale(const std::string& strLocale) {
    const std::string_view strName = LanguageAndTerritory(strLocale);
    for (const SLocaleLanguage& entry : LOCALE_LANGUAGES) {
        if (MatchesPrefix(strName, entry.strPrefix)) {
            return entry.nLanguageId;
        }
    }
    return LANG_ID_ENGLISH_US;
}

unsigned SystemLanguageId() {
    for (const char* pszName : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* pszValue = NonEmptyEnv(pszName)) {
            return LanguageIdFromLocale(pszValue);
        }
    }
    return LANG_ID_ENGLISH_US;
}
