#pragma once

#include <string>
#include <vector>

// The command that starts the program under test, with the given arguments.
inline std::vector<std::string> programCommand(const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> command{RRN_VALIDATOR_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}
