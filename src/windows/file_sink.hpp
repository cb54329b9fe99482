#pragma once

#include "../text_sink.hpp"

#include <windows.h>

// One WriteFile per print, the bytes unchanged; failures are dropped.
class FileSink final : public TextSink {
public:
    explicit FileSink(HANDLE handle) : handle_(handle) {}

    void write(std::string_view text) override;
    void flush() override {}

private:
    HANDLE handle_;
};
