#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every file either program writes is replaced whole or not at all: the bytes go to a new
// hidden file in the target's folder, reach the disk, and only then take the target's name.

// Why a file was not replaced. The old file, if any, keeps its bytes, and nothing is left
// beside it.
struct FileWriteFailure {
    enum class Reason {
        System,          // the system refused: systemError says why
        NotRegularFile,  // the name leads to a FIFO, a device, a socket: never replaced by a file
        ReadOnly,        // its owner's write bit is clear: kept, even for root
    };
    Reason reason = Reason::System;
    int systemError = 0;  // errno, for Reason::System

    // The reason alone, in English: "not a regular file", or the system's own words.
    std::string reasonText() const;
    // One line naming the file (escaped) and the reason: "cannot write NAME: reason".
    std::string message(const std::string& path) const;
};

// Replaces the file at path with contents. The path is used byte for byte as given, as the
// system takes it (a name that is not UTF-8 stays what it is), and any path the system accepts
// can be written: the folder is opened once and the file made and renamed inside it. A link is
// followed and stays a link, also one that leads to nothing yet (the file it names is made). A
// new file gets the usual permissions (0666 less the umask), a replaced one keeps its own.
std::optional<FileWriteFailure> replaceFileWhole(const std::string& path,
                                                 std::string_view contents);

// From now on SIGINT, SIGTERM and SIGHUP remove the hidden file of a replacement under way, then
// end the process as the signal would have (its usual exit status). A signal the process was
// started with ignored stays ignored. For a command-line program; call once, at start, from the
// thread that replaces files, which lives as long as the process (the others hand such signals
// on to it).
void removeUnfinishedFilesOnSignals();
