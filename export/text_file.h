// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// A small text file read whole, or why it was not.
struct TextFile {
    enum class Fault { none, unreadable, notRegular, tooLarge };
    std::string text;
    Fault fault = Fault::none;
    int error = 0;  // the system's error number, for unreadable
};

// Reads a text file of at most `largest` bytes as pictures are read: opened
// without blocking and kept only when it is a regular file, so a FIFO or a
// device never makes the program wait for ever, and no larger file is read.
TextFile readTextFile(const std::string& path, std::size_t largest);
