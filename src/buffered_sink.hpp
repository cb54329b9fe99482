#pragma once

#include "text_sink.hpp"

#include <cstddef>
#include <memory>

// Holds prints back in a buffer and writes them out when the next print does
// not fit, when a read may wait, and at the end. A write carries whole prints
// only; a print larger than the buffer goes out alone. How the bytes reach
// the system is the platform's: writeOut() drops its failures.
class BufferedSink : public TextSink {
public:
    explicit BufferedSink(std::size_t capacity);

    void flush() final;

protected:
    virtual void writeOut(const char* data, std::size_t size) = 0;

private:
    void write(std::string_view text) final;

    std::size_t capacity_;
    std::unique_ptr<char[]> buffer_;  // NOLINT(*-avoid-c-arrays): left uninitialised
};
