#pragma once

#include "../text_sink.hpp"

#include <windows.h>

// One WriteConsoleW per print: the console shows the characters that the
// UTF-8 text encodes. Failures are dropped.
class ConsoleSink final : public TextSink {
public:
    explicit ConsoleSink(HANDLE handle) : handle_(handle) {}

    void write(std::string_view text) override;
    void flush() override {}

private:
    HANDLE handle_;
};
