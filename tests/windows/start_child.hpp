#pragma once

#include <windows.h>

#include <string>

// Starts `program` with the standard handles in `startup`, inherited. Under
// a loaded wine a start now and then fails for want of resources, so it is
// tried three times; the last error goes to standard error.
inline bool startChild(const wchar_t* program, STARTUPINFOW& startup, PROCESS_INFORMATION& child) {
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    DWORD error = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                           &child) != FALSE) {
            return true;
        }
        error = GetLastError();
        Sleep(200);
    }
    const std::string why = "CreateProcessW failed with error " + std::to_string(error) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), why.data(), static_cast<DWORD>(why.size()), &written, nullptr);
    return false;
}
