#pragma once

#include "unique_fd.hpp"

#include <chrono>
#include <string>
#include <string_view>

using Deadline = std::chrono::steady_clock::time_point;

// Takes a descriptor just made (or -1 with errno set, which throws) and moves
// it above 0, 1 and 2, close-on-exec: handing descriptors to a child as its
// 0, 1 and 2 then never overwrites one with another, even when this process
// was started with some of them closed.
UniqueFd guarded(int fd, const char* what);

struct PipeEnds {
    UniqueFd read;
    UniqueFd write;
};
PipeEnds makePipe();

// Writes every byte unless the descriptor fails; a reader that has gone is
// no fault of the writer's.
void writeAll(int fd, std::string_view bytes);

// Reads until the end (read returns 0) or a failure. A missing end stops the
// read at the deadline, so a fault fails a test rather than hanging it.
std::string readUntilEnd(int fd, Deadline deadline);

// Reads on into `shown` until it ends with `text`; false when the descriptor
// ends first or the deadline passes.
bool readUntilShown(int fd, std::string& shown, std::string_view text, Deadline deadline);

// Reads what a non-blocking descriptor holds now; false once it has ended.
bool readAvailable(int fd, std::string& into);

// Milliseconds from now to the deadline, for poll(2); 0 once it has passed.
int millisecondsUntil(Deadline deadline);
