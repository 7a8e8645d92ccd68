#pragma once

#include <string>
#include <string_view>

// "Cloud save pending", kept beside the stores: set for a class before its cloud copy is sent and
// cleared once the backend confirmed it, so a run that ended in between leaves the mark and the
// next start knows the local file is newer than the cloud copy. It goes with the stores when the
// "Data" folder goes.
class CloudSaveMark {
public:
    static std::string FilePath();

    static bool IsSet(std::string_view className);
    static void Set(std::string_view className);
    static void Clear(std::string_view className);

private:
    static void Write(std::string_view className, bool pending);
};
