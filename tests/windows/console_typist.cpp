// Types UTF-16 units into the console it runs in, as key presses, for a program
// it starts on that console; a console can be given units that no terminal can
// send, such as a surrogate without its partner. Usage:
//   console_typist PROGRAM OUTPUT-FILE UNITS
// UNITS are hexadecimal UTF-16 units separated by commas; 0D is the Enter key.
// The program reads the console and writes its standard output to
// OUTPUT-FILE. The exit status is the program's, or 100 and up when the typist
// itself fails.
#include "start_child.hpp"

#include <windows.h>

#include <array>
#include <cwchar>
#include <string>

namespace {

BOOL WINAPI ignoreConsoleEvents(DWORD /*event*/) { return TRUE; }

void press(HANDLE console, wchar_t unit) {
    std::array<INPUT_RECORD, 2> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        KEY_EVENT_RECORD& key = keys[i].Event.KeyEvent;
        keys[i].EventType = KEY_EVENT;
        key.bKeyDown = i == 0 ? TRUE : FALSE;
        key.wRepeatCount = 1;
        key.wVirtualKeyCode = unit == L'\r' ? VK_RETURN : 0;
        key.uChar.UnicodeChar = unit;
    }
    DWORD written = 0;
    if (WriteConsoleInputW(console, keys.data(), static_cast<DWORD>(keys.size()), &written) == FALSE) {
        ExitProcess(103);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        return 100;
    }
    SetConsoleCtrlHandler(ignoreConsoleEvents, TRUE);
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE console = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inherit, OPEN_EXISTING, 0, nullptr);
    HANDLE output = CreateFileW(argv[2], GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        return 101;
    }
    if (output == INVALID_HANDLE_VALUE) {
        return 105;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = console;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION child{};
    if (!startChild(argv[1], startup, child)) {
        return 102;
    }

    for (wchar_t* p = argv[3]; *p != L'\0';) {
        wchar_t* end = nullptr;
        const auto unit = static_cast<wchar_t>(std::wcstoul(p, &end, 16));
        if (end == p) {
            return 100;
        }
        press(console, unit);
        p = end;
        if (*p == L',') {
            ++p;
        }
    }
    if (WaitForSingleObject(child.hProcess, 20000) != WAIT_OBJECT_0) {
        TerminateProcess(child.hProcess, 99);
        return 104;
    }
    DWORD status = 0;
    GetExitCodeProcess(child.hProcess, &status);
    return static_cast<int>(status);
}
