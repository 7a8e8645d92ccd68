#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/FString.h"

// Every text the user sees goes through here: keys translated into the current language, with
// "{0}".."{2}" placeholders filled.
class Lang {
public:
    static inline const std::string DEF_LANG_CODE{"zh"};
    static inline const std::string DEF_LANG_NAME{"简体中文"};

    static std::string Tran(std::string_view key);
    template <class... Args>
    static std::string Tran(std::string_view key, const Args&... args) {
        return Replace(Tran(key), std::vector<std::string>{FString::ToText(args)...});
    }
    // Each argument fills the lowest-numbered of "{0}", "{1}", "{2}" still present (every
    // occurrence of it); an argument with no such placeholder left is dropped.
    static std::string Replace(std::string text, const std::vector<std::string>& args);

    static void SetLangCode(const std::string& code);
    static void SetLang(std::string_view langName);
    static std::string CurLangCode();
    static std::string CurLangName();
    static std::string GetNameByCode(std::string_view code);
    static int DefaultLanguageCount();
    static bool GetCodeAndNameByIndex(int index, std::string& code, std::string& name);

private:
    static const std::vector<std::pair<std::string, std::string>>& DefLangInfo();
};
