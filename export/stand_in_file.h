// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>

// A file written whole or not at all: every byte goes to a stand-in of a
// fresh name (made with O_EXCL, so no file or link already there is
// written through) in the target's folder, reached through the folder's
// descriptor, and commit() renames it onto the target's own bytes.  A
// target name that is a symbolic link is written through, as opening it
// would.  The stand-in's name is short whatever the target's, and plain
// ASCII, so a library that turns names into UTF-8 (Qt) can open it by
// name.  Throws std::system_error.
class StandInFile final {
public:
    explicit StandInFile(const std::string& target);
    // Removes the stand-in unless it was committed.
    ~StandInFile();
    StandInFile(const StandInFile&) = delete;
    StandInFile& operator=(const StandInFile&) = delete;

    // The name to open the stand-in by: "/proc/self/fd/N/.vantrel-1a2b3c4d.png",
    // the target's extension kept when it is short.
    const std::string& path() const { return path_; }
    // Writes bytes to the stand-in and forces them to the disk.
    void write(std::string_view bytes);
    void commit();

private:
    int folder_ = -1;
    int fd_ = -1;
    std::string leaf_;     // the target's name in its folder
    std::string standIn_;  // the stand-in's name there
    std::string path_;
    bool committed_ = false;
};

// Writes text to target through a StandInFile.  Throws std::system_error.
void writeWholeText(const std::string& target, std::string_view text);

// A stand-in of ours this old was left by a writer that was killed: the
// next writer in its folder removes it.  No writer takes this long.
inline constexpr std::chrono::seconds kStaleStandInAge{3600};
