#include "../standard_streams.hpp"
#include "console_source.hpp"
#include "disk_file_source.hpp"
#include "handle_sink.hpp"
#include "pipe_source.hpp"
#include "single_byte_source.hpp"

#include <windows.h>

namespace {

// Ctrl-C and Ctrl-Break end the process at once with status 2, printing
// nothing, not even what the output still holds back. Closing the console,
// logging off and shutting down go on to the system's default handling.
BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        ExitProcess(2);
    }
    return FALSE;
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != FALSE;
}

// The way to read `handle` that takes no byte beyond those consumed, chosen
// once by what it is; one byte per ReadFile serves wherever nothing better does.
std::unique_ptr<ByteSource> openInput(HANDLE handle, TextSink& output) {
    if (isConsole(handle)) {
        return std::make_unique<ConsoleSource>(handle, output);
    }
    switch (GetFileType(handle)) {
        case FILE_TYPE_DISK:
            if (DiskFileSource::canSeek(handle)) {
                return std::make_unique<DiskFileSource>(handle);
            }
            break;
        case FILE_TYPE_PIPE:
            return std::make_unique<PipeSource>(handle, output);
        default:
            break;
    }
    return std::make_unique<SingleByteSource>(handle, output);
}

class WindowsStreams final : public StandardStreams {
public:
    WindowsStreams(HANDLE in, HANDLE out) : output_(out, isConsole(out)), input_(openInput(in, output_)) {}

    ByteSource& input() override { return *input_; }
    TextSink& output() override { return output_; }

private:
    HandleSink output_;
    std::unique_ptr<ByteSource> input_;
};

}  // namespace

std::unique_ptr<StandardStreams> openStandardStreams() {
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    return std::make_unique<WindowsStreams>(GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE));
}
