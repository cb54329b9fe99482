// Runs a program with standard input from a Windows pipe, as `type file | program`
// does, so the program peeks at a real pipe. Usage:
//   pipe_feeder PROGRAM INPUT-FILE LEFTOVER-FILE PIECE-SIZE
// The input goes into the pipe in pieces of PIECE-SIZE bytes, a short pause
// between them, so that the program also meets an empty pipe; once the program
// has ended, what it left in the pipe goes to LEFTOVER-FILE. Standard output
// is the program's; the exit status is the program's, or 100 and up when the
// feeder itself fails.
#include "start_child.hpp"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<char> readFile(const wchar_t* path) {
    std::vector<char> data;
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ExitProcess(101);
    }
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) != FALSE && got > 0) {
        data.insert(data.end(), buffer, buffer + got);
    }
    CloseHandle(file);
    return data;
}

void writeAll(HANDLE handle, const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        if (WriteFile(handle, data, static_cast<DWORD>(size), &written, nullptr) == FALSE) {
            ExitProcess(102);
        }
        data += written;
        size -= written;
    }
}

HANDLE inheritable(HANDLE handle) {
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS);
    return copy;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        return 100;
    }
    const std::vector<char> input = readFile(argv[2]);
    const std::size_t piece = std::max<std::size_t>(1, std::wcstoul(argv[4], nullptr, 10));

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (CreatePipe(&readEnd, &writeEnd, &inherit, 1U << 20U) == FALSE) {
        return 103;
    }
    SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = readEnd;
    startup.hStdOutput = inheritable(GetStdHandle(STD_OUTPUT_HANDLE));
    startup.hStdError = inheritable(GetStdHandle(STD_ERROR_HANDLE));
    PROCESS_INFORMATION child{};
    if (!startChild(argv[1], startup, child)) {
        return 104;
    }

    for (std::size_t at = 0; at < input.size(); at += piece) {
        if (at > 0) {
            Sleep(5);
        }
        writeAll(writeEnd, input.data() + at, std::min(piece, input.size() - at));
    }
    CloseHandle(writeEnd);
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);

    HANDLE leftover = CreateFileW(argv[3], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (leftover == INVALID_HANDLE_VALUE) {
        return 105;
    }
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) != FALSE && got > 0) {
        writeAll(leftover, buffer, got);
    }
    CloseHandle(leftover);
    return static_cast<int>(status);
}
