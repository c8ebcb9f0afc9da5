/*
 * Entry point of beamform. It parses the arguments, prints the help or version text, and rejects a
 * bad command line with status 2. Plot and snapshot render their picture in memory and then
 * replace the target file whole. Every other command writes to standard output through
 * DescriptorOutput. The result of finishing that output takes precedence over the run's own
 * verdict, and an exception from a run ends with status 1.
 */
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "console/console_snapshot.h"
#include "io/printable_text.h"
#include "io/text_output.h"
#include "io/whole_file_replacement.h"
#include "tools/beamform/command_line.h"
#include "tools/beamform/tool_run.h"

namespace {

constexpr char kProgram[] = "beamform";

// Returns 1 so that a caller can write return failed(...). The reason passes through printable
// before it is printed.
int failed(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", kProgram, printable(why).c_str());
    return 1;
}

// What plot and snapshot ask the console to draw.
ConsolePicture pictureOf(const ToolRequest& request) {
    ConsolePicture picture;
    using Subject = ConsolePicture::Subject;
    // Snapshot draws the whole window whatever chart was named; the chart choice matters only for
    // plot.
    if (request.command == ToolRequest::Command::Snapshot) {
        picture.subject = Subject::Window;
    } else if (request.chart == ToolRequest::PlotChart::Envelope) {
        picture.subject = Subject::Envelope;
    } else if (request.chart == ToolRequest::PlotChart::Polar) {
        picture.subject = Subject::Polar;
    } else {
        picture.subject = Subject::Beams;
    }
    switch (request.format) {
        case ToolRequest::PictureFormat::Png:
            picture.format = ConsolePicture::Format::Png;
            break;
        case ToolRequest::PictureFormat::Svg:
            picture.format = ConsolePicture::Format::Svg;
            break;
        case ToolRequest::PictureFormat::Pdf:
            picture.format = ConsolePicture::Format::Pdf;
            break;
    }
    // Any theme other than Light becomes Dark, and any language other than English becomes French.
    picture.theme = request.theme == ToolRequest::PictureTheme::Light ? ConsolePicture::Theme::Light
                                                                      : ConsolePicture::Theme::Dark;
    picture.language = request.language == ToolRequest::Language::English
                           ? ConsolePicture::Language::English
                           : ConsolePicture::Language::French;
    picture.setup = request.setup;
    picture.view = request.view;
    picture.scan = request.scan;
    picture.cycles = request.cycles;
    picture.width = request.width;
    picture.height = request.height;
    picture.scale = request.scale;
    return picture;
}

// plot and snapshot: the picture is made whole in memory, then replaces the file at once.
int writePicture(const ToolRequest& request) {
    const PictureOutcome picture = renderConsolePicture(pictureOf(request));
    // A refused rendering touches no file, so an existing file at the target keeps its old
    // contents.
    if (!picture.failure.empty()) {
        return failed(picture.failure + ", nothing written to " + request.file);
    }
    // A set result is a failure, and its message names the file.
    if (const auto failure = replaceFileWhole(request.file, picture.bytes))
        return failed(failure->message(request.file));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    reportClosedPipesAsErrors();
    // An interrupted picture leaves no hidden file beside its target.
    removeUnfinishedFilesOnSignals();
    // argv[0], the program's name, is dropped, so the parser sees only the arguments.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseOutcome outcome = parseCommandLine(args);
    switch (outcome.kind) {
        case ParseOutcome::Kind::Help:
            return printAll(usageText(), kProgram);
        case ParseOutcome::Kind::Version:
            return printAll(versionText(), kProgram);
        case ParseOutcome::Kind::Error:
            // The parse error is already one line without a newline. Status 2 keeps command-line
            // errors apart from run failures, which return 1.
            std::fprintf(stderr, "%s\n", outcome.error.c_str());
            return 2;
        case ParseOutcome::Kind::Run:
            break;
    }
    try {
        const ToolRequest& request = outcome.request;
        if (request.command == ToolRequest::Command::Plot ||
            request.command == ToolRequest::Command::Snapshot) {
            // Pictures return before any writer to standard output exists.
            return writePicture(request);
        }
        DescriptorOutput out(STDOUT_FILENO, "standard output");
        const bool expectationsHeld = runRequest(request, out);
        const int written = out.finish(kProgram);
        // A failure to write wins over the verdict. For example: written 1 gives 1; written 0 with
        // an expectation failed gives 1; written 0 with all expectations held gives 0.
        return written != 0 ? written : expectationsHeld ? 0 : 1;
    } catch (const std::exception& e) {
        // The exception's text is escaped through printable before it is printed.
        return failed(e.what());
    }
}
