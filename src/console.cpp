/*
 * Standard streams open first and the sink and scanner bind to them; teardown returns unconsumed
 * input, then flushes output.
 */
#include "console.hpp"

Console::Console()
    : streams_(openStandardStreams()), output_(streams_->output()), scanner_(streams_->input()) {}

Console::~Console() {
    streams_->input().leaveUnread(scanner_.unconsumed());
    output_.flush();
}

void Console::println(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 1);
    line.append(text).push_back('\n');
    output_.print(line);
}
