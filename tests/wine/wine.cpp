/*
 * Locates wine64 and the Windows test programs, builds wine command lines and environment, and
 * turns raw terminal bytes into plain text for comparison.
 */
#include "wine.hpp"

#include <unistd.h>
#include <cstddef>
#include <string_view>

namespace wine {

namespace {

std::string file(const std::string& program) { return std::string(RRN_WINDOWS_BUILD_DIR) + "/" + program; }

}  // namespace

std::string missing() {
    const std::string wine64 = RRN_WINE64;
    if (wine64.empty() || access(wine64.c_str(), X_OK) != 0) {
        return "wine64 is not installed";
    }
    for (const char* program : {"rrn-validator.exe", "pipe_feeder.exe", "console_typist.exe"}) {
        if (access(file(program).c_str(), R_OK) != 0) {
            return file(program) + " is not built (cmake --workflow --preset windows-x86_64)";
        }
    }
    // Empty means everything needed is present; otherwise the first missing piece is named.
    return "";
}

std::vector<std::string> command(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> all = {RRN_WINE64, file(program)};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

std::string windowsProgram(const std::string& program) { return windowsPath(file(program)); }

std::string windowsPath(const std::string& path) {
    // Under wine, Z: maps to the Unix root, so /a/b becomes Z:\a\b.
    std::string windows = "Z:" + path;
    for (char& c : windows) {
        c = c == '/' ? '\\' : c;
    }
    return windows;
}

std::vector<std::string> environment() {
    return {std::string("WINEPREFIX=") + RRN_WINE_PREFIX, "WINEDEBUG=-all"};
}

std::string shown(const std::string& screen) {
    std::string text;
    for (std::size_t i = 0; i < screen.size(); ++i) {
        if (screen[i] == '\r') {
            continue;
        }
        // Only ESC [ starts a control sequence; it runs through parameter bytes up to a final byte
        // from 0x40 to 0x7E.
        if (screen[i] != '\x1B' || i + 1 == screen.size() || screen[i + 1] != '[') {
            text.push_back(screen[i]);
            continue;
        }
        std::size_t end = i + 2;
        while (end < screen.size() && (screen[end] < 0x40 || screen[end] > 0x7E)) {
            ++end;
        }
        // Cursor-forward becomes that many spaces, or one with no count, so "a ESC[3C b" shows as
        // "a   b"; every other sequence is dropped.
        if (end < screen.size() && screen[end] == 'C') {
            const std::string_view count(screen.data() + i + 2, end - i - 2);
            text.append(count.empty() ? 1 : std::stoul(std::string(count)), ' ');
        }
        i = end;
    }
    return text;
}

}  // namespace wine
