#pragma once

#include <string_view>

// Where the dialogue's texts go. A failed write is not reported: the dialogue
// goes on as if it had succeeded.
class TextSink {
public:
    TextSink() = default;
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;
    TextSink(TextSink&&) = delete;
    TextSink& operator=(TextSink&&) = delete;
    virtual ~TextSink() = default;

    // One print: the whole text, written before the next read may wait.
    virtual void write(std::string_view text) = 0;

    // Writes out whatever is still held back; called once, at the end.
    virtual void flush() = 0;
};
