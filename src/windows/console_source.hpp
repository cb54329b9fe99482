#pragma once

#include "../byte_source.hpp"
#include "../text_sink.hpp"
#include "../utf16_to_utf8.hpp"

#include <windows.h>
#include <string>

// A console's typed text, read one UTF-16 unit per ReadConsoleW, so that
// the rest of a line stays with the console, and handed on as UTF-8. Every
// read may wait, so the output is flushed before each.
class ConsoleSource final : public ByteSource {
public:
    ConsoleSource(HANDLE handle, TextSink& output) : handle_(handle), output_(output) {}

    Chunk next() override;
    void leaveUnread(std::size_t /*count*/) override {}  // typed text cannot be given back

private:
    HANDLE handle_;
    TextSink& output_;
    Utf16ToUtf8 converter_;
    std::string bytes_;
    bool failed_ = false;
};
