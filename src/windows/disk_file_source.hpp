#pragma once

#include "../byte_source.hpp"

#include <windows.h>
#include <cstdint>
#include <vector>

// A disk file read in large blocks. At the end the file pointer goes back to
// just after the last consumed byte, where a byte-at-a-time reader would have
// left it, so whoever reads the file next starts there.
class DiskFileSource final : public ByteSource {
public:
    explicit DiskFileSource(HANDLE handle) : handle_(handle), buffer_(kBlockSize) {}

    // Whether the handle's file pointer can be moved, as the end requires.
    static bool canSeek(HANDLE handle);

    Chunk next() override;
    void leaveUnread(std::size_t count) override;

private:
    static constexpr DWORD kBlockSize = 256 * 1024;

    HANDLE handle_;
    std::vector<std::uint8_t> buffer_;
};
