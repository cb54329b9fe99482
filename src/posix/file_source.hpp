#pragma once

#include "../byte_source.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>

// Reads a regular file in large blocks from its current offset. At the end it
// seeks back over the bytes handed out and not consumed, leaving the offset
// where a byte-at-a-time reader would have left it. A read from a file never
// waits, so the output is not flushed for it.
class FileSource final : public ByteSource {
public:
    static constexpr std::size_t kBlockBytes = std::size_t{256} << 10U;

    explicit FileSource(int fd)
        : fd_(fd),
          block_(std::make_unique_for_overwrite<std::uint8_t[]>(kBlockBytes)) {}  // NOLINT(*-avoid-c-arrays)

    Chunk next() override;
    void leaveUnread(std::size_t count) override;

private:
    int fd_;
    std::unique_ptr<std::uint8_t[]> block_;  // NOLINT(*-avoid-c-arrays): left uninitialised
};
