/*
 * Buffers text for a file descriptor and writes it out in chunks through writeFully. It keeps the
 * first error, which stops all further output, for finish to turn into an exit status.
 */
#include "io/text_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "io/write_fully.h"

namespace {

// Large enough that a cycle's CSV (about 20 KB) goes out in one or two writes.
constexpr std::size_t kBufferSize = 64 * 1024;

constexpr int kClosedPipeStatus = 128 + SIGPIPE;

}  // namespace

DescriptorOutput::DescriptorOutput(int descriptor, std::string name)
    : descriptor_(descriptor), name_(std::move(name)) {
    buffer_.reserve(kBufferSize);
}

DescriptorOutput::~DescriptorOutput() {
    if (!failed()) drain();
}

void DescriptorOutput::write(std::string_view text) {
    if (failed()) return;
    // A piece bigger than the whole buffer is still appended after draining, so the buffer then
    // holds that piece alone.
    if (buffer_.size() + text.size() > kBufferSize) drain();
    buffer_ += text;
}

void DescriptorOutput::drain() {
    error_ = writeFully(descriptor_, buffer_);
    buffer_.clear();
}

int DescriptorOutput::finish(const char* program) {
    if (!failed()) drain();
    if (!failed()) return 0;
    // EPIPE gives 128 + SIGPIPE with no message, the status a shell shows for a process killed by
    // that signal.
    if (error_ == EPIPE) return kClosedPipeStatus;
    std::fprintf(stderr, "%s: cannot write %s: %s\n", program, name_.c_str(),
                 std::strerror(error_));
    return 1;
}

void reportClosedPipesAsErrors() {
    std::signal(SIGPIPE, SIG_IGN);
}

int printAll(std::string_view text, const char* program) {
    DescriptorOutput out(STDOUT_FILENO, "standard output");
    out.write(text);
    return out.finish(program);
}
