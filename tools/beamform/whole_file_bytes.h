#pragma once

#include <optional>
#include <string>
#include <string_view>

// Replaces the file at path with contents, whole or not at all: the bytes go to a new hidden
// file beside it, which takes the name only once every byte has reached the disk. The path is
// used byte for byte as given, as the system takes it: a name that is not UTF-8 stays what it
// is. A link is followed: the file it leads to is replaced and the link stays. A file we may not
// write is refused. A new file gets the usual permissions (0666 less the umask), a replaced one
// keeps its own. Gives nothing on success; on failure one line naming the file and the reason,
// and the old file, if any, keeps its bytes.
std::optional<std::string> replaceFileWhole(const std::string& path, std::string_view contents);
