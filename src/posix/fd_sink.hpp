#pragma once

#include "../text_sink.hpp"

// One write(2) per print, straight to the descriptor; failures are dropped.
class FdSink final : public TextSink {
public:
    explicit FdSink(int fd) : fd_(fd) {}

    void write(std::string_view text) override;
    void flush() override {}

private:
    int fd_;
};
