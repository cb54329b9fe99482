#pragma once

#include "../byte_source.hpp"

#include <windows.h>
#include <cstddef>

// ReadFile and WriteFile with the outcomes every caller wants, so that the
// sources and sinks above never see an error code.
namespace handleio {

struct ReadResult {
    DWORD count = 0;  // at least one when status is Ok
    ByteSource::Status status = ByteSource::Status::End;
};

// Reads up to `size` bytes. Zero bytes, a pipe whose writer has gone and the
// end of a file are all the end of the input; any other error is a failure.
ReadResult readSome(HANDLE handle, void* buffer, DWORD size);

// Reads exactly `size` bytes unless the input ends or fails first; returns
// whether it got them all.
bool readExactly(HANDLE handle, void* buffer, DWORD size);

// Writes all of `size` bytes unless the handle fails; returns false then.
bool writeAll(HANDLE handle, const void* data, std::size_t size);

}  // namespace handleio
