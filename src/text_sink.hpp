#pragma once

#include <algorithm>
#include <cstddef>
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

    // One print: the whole text, written before the next read may wait. A
    // print that fits the room a sink has lent is copied there, inline;
    // any other goes to write().
    void print(std::string_view text) {
        if (text.size() <= static_cast<std::size_t>(roomEnd_ - roomBegin_)) {
            roomBegin_ = std::copy(text.begin(), text.end(), roomBegin_);
            return;
        }
        write(text);
    }

    // Writes out whatever is still held back: before a read that may wait,
    // and at the end.
    virtual void flush() = 0;

protected:
    // A print that does not fit the room lent, which is all of them for a
    // sink that lends none.
    virtual void write(std::string_view text) = 0;

    // Lends [begin, end) to hold prints back; print() fills it from begin.
    void lendRoom(char* begin, char* end) {
        roomBegin_ = begin;
        roomEnd_ = end;
    }

    // Where the next print held back would go: the end of those held.
    [[nodiscard]] char* roomBegin() const { return roomBegin_; }

private:
    char* roomBegin_ = nullptr;
    char* roomEnd_ = nullptr;
};
