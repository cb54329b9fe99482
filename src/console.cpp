#include "console.hpp"

Console::Console() : streams_(openStandardStreams()), scanner_(streams_->input()) {}

Console::~Console() {
    streams_->input().leaveUnread(scanner_.unconsumed());
    streams_->output().flush();
}

void Console::print(std::string_view text) { streams_->output().write(text); }

void Console::println(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 1);
    line.append(text).push_back('\n');
    streams_->output().write(line);
}

void Console::printVerdict(bool value) { streams_->output().write(value ? "true\n" : "false\n"); }

ScanResult Console::scan(std::string& target) { return scanner_.readToken(target); }
