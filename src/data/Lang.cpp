/*
 * Lists the languages on offer and passes translation and the current code on to Localization,
 * which holds them. Names become codes in SetLang, codes become names in GetNameByCode, and both
 * use the table in DefLangInfo. Replace works on its text alone.
 */
#include "data/Lang.h"

#include "data/Localization.h"
#include "platform/core/Log.h"

const std::vector<std::pair<std::string, std::string>>& Lang::DefLangInfo() {
    // The order is the index that GetCodeAndNameByIndex takes.
    static const std::vector<std::pair<std::string, std::string>> info{
        {"zh", "简体中文"}, {"zh-TW", "繁體中文"}, {"en", "English"}, {"ja", "日本語"}};
    return info;
}

std::string Lang::Tran(std::string_view key) {
    return Localization::Get().Translate(key);
}

std::string Lang::Replace(std::string text, const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        // Each argument takes the lowest placeholder still in the text, not the one matching its
        // position: "{1}-{2}" with "a", "b" gives "a-b". An argument that finds none of the three
        // is dropped.
        for (int n = 0; n <= 2; ++n) {
            // Built in place: GCC 12 at -O3 warns falsely about "{" + std::to_string(n) + "}".
            std::string placeholder = "{0}";
            placeholder[1] = static_cast<char>('0' + n);
            if (text.find(placeholder) == std::string::npos) continue;
            // The result is built apart from `text`, so an argument containing this placeholder is
            // not expanded in the same round.
            std::string out;
            size_t from = 0, at;
            while ((at = text.find(placeholder, from)) != std::string::npos) {
                out.append(text, from, at - from);
                out += arg;
                from = at + placeholder.size();
            }
            out.append(text, from, std::string::npos);
            text = std::move(out);
            break;
        }
    }
    return text;
}

void Lang::SetLangCode(const std::string& code) {
    Localization::Get().SetCurrentCode(code);
}

void Lang::SetLang(std::string_view langName) {
    static const std::pair<const char*, const char*> kEnglishNames[] = {{"ChineseSimplified", "zh"},
                                                                        {"Chinese", "zh"},
                                                                        {"ChineseTraditional", "zh-TW"},
                                                                        {"English", "en"},
                                                                        {"Japanese", "ja"}};
    // Native names are tried before the English ones; a name in neither table leaves the language
    // unchanged.
    for (auto& [code, name] : DefLangInfo())
        if (name == langName) return SetLangCode(code);
    for (auto& [name, code] : kEnglishNames)
        if (langName == name) return SetLangCode(code);
    platform::Log::Warning("unknown language name " + std::string(langName));
}

std::string Lang::CurLangCode() {
    return Localization::Get().currentCode();
}

std::string Lang::CurLangName() {
    return GetNameByCode(CurLangCode());
}

std::string Lang::GetNameByCode(std::string_view code) {
    for (auto& [c, name] : DefLangInfo())
        if (c == code) return name;
    return DEF_LANG_NAME;
}

int Lang::DefaultLanguageCount() {
    return static_cast<int>(DefLangInfo().size());
}

bool Lang::GetCodeAndNameByIndex(int index, std::string& code, std::string& name) {
    // Set before the check, so the outputs hold the defaults when the index is out of range.
    code = DEF_LANG_CODE;
    name = DEF_LANG_NAME;
    if (index < 0 || index >= DefaultLanguageCount()) return false;
    code = DefLangInfo()[static_cast<size_t>(index)].first;
    name = DefLangInfo()[static_cast<size_t>(index)].second;
    return true;
}
