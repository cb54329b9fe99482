#include "fd_sink.hpp"

#include "fd_io.hpp"

void FdSink::write(std::string_view text) { fdio::writeAll(fd_, text.data(), text.size()); }
