/*
 * Each print goes straight to writeAll, and its result is ignored.
 */
#include "file_sink.hpp"

#include "handle_io.hpp"

void FileSink::write(std::string_view text) { handleio::writeAll(handle_, text.data(), text.size()); }
