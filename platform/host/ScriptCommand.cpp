/*
 * Builds the usage text that the parser adds to argument errors, with optional parameters in
 * brackets.
 */
#include "platform/host/ScriptCommand.h"

namespace platform {

std::string ScriptCommand::Usage() const {
    std::string usage = name;
    for (auto& param : params) {
        usage += param.optional ? " [" + param.name + "]" : " " + param.name;
        if (param.repeated) usage += " ...";
    }
    return usage;
}

}  // namespace platform
