#pragma once

#include <string>
#include <string_view>

// Where the tool's text goes. Text is produced piece by piece and handed on as it comes, so that
// a long run holds no more than one buffer in memory.
class TextOutput {
public:
    virtual ~TextOutput() = default;
    virtual void write(std::string_view text) = 0;
    // True once a write has failed: whatever comes next is dropped, so producing more is
    // pointless.
    virtual bool failed() const = 0;
};

// Collects everything in a string; never fails.
class StringOutput : public TextOutput {
public:
    void write(std::string_view text) override { text_ += text; }
    bool failed() const override { return false; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Writes to a file descriptor through a buffer, checking every write: an error stops the
// output and is kept for finish() to report. Text is handed on whenever the buffer (64 KB) would
// overflow, so memory stays bounded by the largest single piece written.
class DescriptorOutput : public TextOutput {
public:
    // name says what the descriptor is in a message ("standard output").
    DescriptorOutput(int descriptor, std::string name);
    // Hands on what finish() was not called for, unchecked: call finish() to know.
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    void write(std::string_view text) override;
    bool failed() const override { return error_ != 0; }

    // Hands on what is buffered; then gives the exit status and prints the one line on stderr
    // that a failure deserves, with program as its prefix:
    // 0 every byte was written;
    // 141 the reader went away (a closed pipe, as in | head): nothing printed, as the standard
    //   tools stopped by SIGPIPE end;
    // 1 any other failure (a full disk, a closed descriptor), named on stderr.
    int finish(const char* program);

private:
    void drain();

    int descriptor_;
    std::string name_;
    std::string buffer_;
    int error_ = 0;  // errno of the first failed write
};

// Makes a write to a pipe whose reader went away fail with EPIPE instead of killing the
// process, so that the tool ends through DescriptorOutput::finish with its documented status.
void reportClosedPipesAsErrors();

// Writes the whole text to standard output and gives DescriptorOutput::finish's status.
int printAll(std::string_view text, const char* program);
