#pragma once

#include "../text_sink.hpp"

#include <windows.h>
#include <cstddef>
#include <memory>

// Holds prints back in a buffer and writes them out when the next print does
// not fit, when a read may wait, and at the end: with WriteConsoleW at a
// console, which shows the characters the UTF-8 text encodes, and with
// WriteFile, the bytes unchanged, anywhere else. A write carries whole prints
// only. Failures are dropped.
class BufferedSink final : public TextSink {
public:
    BufferedSink(HANDLE handle, bool console);

    void flush() override;

private:
    void write(std::string_view text) override;
    void writeOut(const char* data, std::size_t size);

    HANDLE handle_;
    bool console_;
    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;  // NOLINT(*-avoid-c-arrays): left uninitialised
};
