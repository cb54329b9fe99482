#pragma once

// A descriptor of the layer's own: never 0, 1 or 2, so a standard stream
// closed at start is not taken over; closed on exec and when dropped.
class PrivateFd {
public:
    PrivateFd() = default;
    // Takes `fd` (-1 for none), moving it above 2 when it landed below.
    explicit PrivateFd(int fd);
    PrivateFd(const PrivateFd&) = delete;
    PrivateFd& operator=(const PrivateFd&) = delete;
    PrivateFd(PrivateFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    PrivateFd& operator=(PrivateFd&& other) noexcept;
    ~PrivateFd();

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
