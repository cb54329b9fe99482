#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

// A program run on a new pseudo-terminal as its controlling terminal, with
// standard input, output and error all on it, driven like a person at the
// keyboard: wait for something to show, then type. The terminal neither
// echoes nor edits lines: the console program on it does that.
class PtySession {
public:
    PtySession(const std::vector<std::string>& command, const std::vector<std::string>& environment);
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;
    PtySession(PtySession&&) = delete;
    PtySession& operator=(PtySession&&) = delete;
    // Kills the program if it is still running.
    ~PtySession();

    // Reads the screen until `shown(screen)` holds; false after a timeout.
    template <typename Predicate>
    bool waitUntil(Predicate shown) {
        while (!shown(screen_)) {
            if (!readMore()) {
                return false;
            }
        }
        return true;
    }

    void type(const std::string& keys);

    // Waits for the program to exit, reading the screen meanwhile; the exit
    // status, or -1 when it had to be killed.
    int finish();

    // Everything the terminal has shown so far, as the raw bytes written to it.
    [[nodiscard]] const std::string& screen() const { return screen_; }

private:
    bool readMore();

    int master_ = -1;
    pid_t pid_ = -1;
    std::string screen_;
};
