#include "res/CResources.h"

#include "platform/IUserPrompt.h"
#include "res/CLanguageLibrary.h"
#include "res/CResourceLayout.h"
#include "res/LanguageId.h"
#include "res/Resource.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace {

constexpr const char* LOAD_ERROR_SUFFIX = "  Load Error !";

std::optional<CResourceSet>& LibrarySet() {
    static std::optional<CResourceSet> set;
    return set;
}

const CResourceSet*& ActiveSet() {
    static const CResourceSet* pSet = &CResources::BuiltIn();
    return pSet;
}

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

std::optional<CResourceSet> LoadFromDirectoriesOrSearch(const std::string& strName,
                                                        const std::vector<std::string>& astrDirectories) {
    for (const std::string& strDirectory : astrDirectories) {
        if (strDirectory.empty())
            continue;
        if (auto set = CLanguageLibrary::Load((std::filesystem::path(strDirectory) / strName).string())) {
            return set;
        }
    }
    return CLanguageLibrary::Load(strName);
}

} // namespace

std::string CResources::LoadString(unsigned nId) {
    const std::string* pText = Active().FindString(nId);
    return pText == nullptr ? std::string() : *pText;
}

const SMenuResource* CResources::LoadMenu(int nId) {
    return Active().FindMenu(nId);
}
const SAcceleratorTable* CResources::LoadAccelerators(int nId) {
    return Active().FindAccelerators(nId);
}
const SToolBarResource* CResources::LoadToolBar(int nId) {
    return Active().FindToolBar(nId);
}
const SDialogTemplate* CResources::LoadDialog(int nId) {
    return Active().FindDialog(nId);
}

const CResourceSet& CResources::Active() {
    return *ActiveSet();
}

const CResourceSet& CResources::BuiltIn() {
    static const CResourceSet set = CResourceLayout::Build(JapaneseTexts());
    return set;
}

std::string CResources::LibraryNameForLanguage(unsigned nLanguageId) {
    switch (nLanguageId) {
    case LANG_ID_JAPANESE:
        return "QuarnelResource_JPN.DLL";
    case LANG_ID_CHINESE_PRC:
        return "QuarnelResource_CHN.DLL";
    default:
        return "QuarnelResource_ENG.DLL";
    }
}

bool CResources::LoadLanguageLibrary(unsigned nLanguageId, IUserPrompt& prompt,
                                     const std::string& strDirectory) {
    return LoadLanguageLibrary(nLanguageId, prompt, std::vector<std::string>{strDirectory});
}

bool CResources::LoadLanguageLibrary(unsigned nLanguageId, IUserPrompt& prompt,
                                     const std::vector<std::string>& astrDirectories) {
    const std::string strName = LibraryNameForLanguage(nLanguageId);
    std::optional<CResourceSet> set = LoadFromDirectoriesOrSearch(strName, astrDirectories);
    UseBuiltIn();
    if (!set) {
        prompt.MessageBox(strName + LOAD_ERROR_SUFFIX, *BuiltIn().FindString(AFX_IDS_APP_TITLE), MB_OK);
        return false;
    }
    LibrarySet() = std::move(set);
    ActiveSet() = &*LibrarySet();
    return true;
}

// An installed program keeps its libraries in <prefix>/lib/zelvo, beside <prefix>/bin.
bool CResources::LoadLanguageLibrary(unsigned nLanguageId, IUserPrompt& prompt) {
    const std::filesystem::path directory = ProgramDirectory();
    std::vector<std::string> astrDirectories;
    if (!directory.empty())
        astrDirectories = {directory.string(), (directory.parent_path() / "lib" / "zelvo").string()};
    return LoadLanguageLibrary(nLanguageId, prompt, astrDirectories);
}

void CResources::UseBuiltIn() {
    ActiveSet() = &BuiltIn();
}
