#include "console.hpp"

Console::Console() : streams_(openStandardStreams()), scanner_(streams_->input()) {}

Console::~Console() {
    streams_->input().leaveUnread(scanner_.unconsumed());
    streams_->output().flush();
}

void Console::print(std::string_view text) { streams_->output().print(text); }

void Console::println(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 1);
    line.append(text).push_back('\n');
    streams_->output().print(line);
}

void Console::printVerdict(bool value) { streams_->output().print(value ? "true\n" : "false\n"); }

ScanResult Console::scan(std::string& target) { return scanner_.readToken(target); }
