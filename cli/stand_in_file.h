// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A file that a library naming files as text writes.  Qt turns a name into
// bytes as UTF-8, which cannot spell every name a folder holds
// ("photo\xE9.png"), so the library writes under a stand-in name of plain
// ASCII in the target's folder, reached through the folder's descriptor,
// and commit() renames it onto the target's own bytes: the file appears
// whole or not at all.  A name that is a symbolic link is written through,
// as opening it would.  Throws std::system_error.
class StandInFile final {
public:
    explicit StandInFile(const std::string& target);
    // Removes the stand-in unless it was committed.
    ~StandInFile();
    StandInFile(const StandInFile&) = delete;
    StandInFile& operator=(const StandInFile&) = delete;

    // The name to write to: "/proc/self/fd/N/.vantrel-1a2b3c4d.png", the
    // target's extension kept.
    const std::string& path() const { return path_; }
    void commit();

private:
    int folder_ = -1;
    std::string leaf_;     // the target's name in its folder
    std::string standIn_;  // the stand-in's name there
    std::string path_;
    bool committed_ = false;
};
