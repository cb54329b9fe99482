#pragma once

#include <string>
#include <vector>

// How the tests run the cross-built Windows programs under wine64: a private
// wine prefix, wine's own messages off.
namespace wine {

// Why the Windows programs cannot be run here, or empty when they can.
std::string missing();

// wine64 running `program` (a file of the windows-x86_64 build) with `args`.
std::vector<std::string> command(const std::string& program, const std::vector<std::string>& args = {});

// The windows-x86_64 build's file `program`, as a Windows path.
std::string windowsProgram(const std::string& program);

// A Linux path as wine's Windows programs see it, on drive Z:.
std::string windowsPath(const std::string& path);

std::vector<std::string> environment();

// What a terminal shows of the wine console's output: its cursor movements
// to the right as blanks, its other control sequences and carriage returns
// dropped.
std::string shown(const std::string& screen);

}  // namespace wine
