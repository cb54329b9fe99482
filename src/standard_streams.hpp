#pragma once

#include "byte_source.hpp"
#include "text_sink.hpp"

#include <memory>

// Standard input and output as the platform gives them, made ready once at
// start, with the console interrupt armed to end the process with status 2.
class StandardStreams {
public:
    StandardStreams() = default;
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;
    StandardStreams(StandardStreams&&) = delete;
    StandardStreams& operator=(StandardStreams&&) = delete;
    virtual ~StandardStreams() = default;

    virtual ByteSource& input() = 0;
    virtual TextSink& output() = 0;
};

// Each platform layer defines this.
std::unique_ptr<StandardStreams> openStandardStreams();
