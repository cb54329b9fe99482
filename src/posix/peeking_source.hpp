#pragma once

#include "../byte_source.hpp"
#include "../text_sink.hpp"
#include "single_byte_source.hpp"

#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <memory>

// Copies blocks from a descriptor without taking them, and takes from it
// exactly the bytes consumed, before the next copy and at the end, so the
// rest stays for whoever reads the descriptor next. A copy may wait, so the
// output is flushed before each. When a copy is refused the source goes on
// one byte per read(2), from exactly where the descriptor stands.
class PeekingSource : public ByteSource {
public:
    static constexpr std::size_t kBlockBytes = std::size_t{256} << 10U;

    PeekingSource(int fd, TextSink& output);

    Chunk next() final;
    void leaveUnread(std::size_t count) final;

protected:
    [[nodiscard]] int fd() const { return fd_; }

    // Copies up to `size` bytes into `block` and leaves them in the
    // descriptor; as read(2), with -1 when refused or failed.
    virtual ssize_t copy(std::uint8_t* block, std::size_t size) = 0;

    // Takes `size` bytes already copied from the descriptor; `scratch`, of
    // kBlockBytes, may be overwritten. False when that fails.
    virtual bool take(std::size_t size, std::uint8_t* scratch) = 0;

private:
    int fd_;
    TextSink& output_;
    SingleByteSource fallback_;
    std::unique_ptr<std::uint8_t[]> block_;  // NOLINT(*-avoid-c-arrays): left uninitialised
    std::size_t handedOut_ = 0;
    bool fellBack_ = false;
};
