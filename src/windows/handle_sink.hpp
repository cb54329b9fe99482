#pragma once

#include "../buffered_sink.hpp"

#include <windows.h>
#include <cstddef>

// Standard output as a handle: with WriteConsoleW at a console, which shows
// the characters the UTF-8 text encodes, and with WriteFile, the bytes
// unchanged, anywhere else.
class HandleSink final : public BufferedSink {
public:
    HandleSink(HANDLE handle, bool console);

private:
    void writeOut(const char* data, std::size_t size) override;

    HANDLE handle_;
    bool console_;
};
