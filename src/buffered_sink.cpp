/*
 * Holds prints in an uninitialised buffer lent whole to the TextSink base: flush() hands the
 * filled part to writeOut() and lends the whole buffer again, and write() flushes before placing
 * the next print.
 */
#include "buffered_sink.hpp"

BufferedSink::BufferedSink(std::size_t capacity)
    : capacity_(capacity),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity)) {  // NOLINT(*-avoid-c-arrays)
    lendRoom(buffer_.get(), buffer_.get() + capacity_);
}

void BufferedSink::flush() {
    const char* held = buffer_.get();
    const auto size = static_cast<std::size_t>(roomBegin() - held);
    if (size > 0) {
        writeOut(held, size);
        lendRoom(buffer_.get(), buffer_.get() + capacity_);
    }
}

void BufferedSink::write(std::string_view text) {
    flush();
    if (text.size() > capacity_) {
        writeOut(text.data(), text.size());
        return;
    }
    print(text);
}
