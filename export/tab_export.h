// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messages.h"
#include "core/number_format.h"
#include "core/spectrum.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A failed export: the text names the file and carries the system's message.
class ExportError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// One export: the header line and the rows of the three column groups,
// every line ending in CR LF.
std::string tabDelimitedBlock(const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
                              char decimalSeparator);

// True when an export to path would append to a file that is already there.
bool exportAppends(const std::string& path);

// What an export did besides adding its block.
struct ExportAppended {
    // Bytes of an earlier export cut short at the file's end (its writer was
    // killed before it could finish or take them back), removed before this
    // block was added; 0 when the file ended whole.
    std::uintmax_t cutShortRemoved = 0;
    // The file did not end in a whole export, nor in one cut short: its end
    // was kept as it was and the block added after a blank row.
    bool endKept = false;
};

// Adds block at the end of the file at path, creating the file when it is
// not there.  The one thing it removes is an export provably cut short at
// the file's end: a header with nothing after it but rows and a part of a
// row that is not yet whole, or a part of a header at the file's start or
// right after a whole block.  Any other end that is not a whole block (one
// that lost its closing blank row, another program's text) is kept, and the
// block follows it after a blank row.  On any failure the file is left as
// it was, or the error says that the part written could not be taken back;
// ExportError is thrown.
ExportAppended appendExport(const std::string& path, const std::string& block);

// Where the whole exports of a file's text end: the start of an export cut
// short at its end, as appendExport removes it, or text.size() when the
// text ends in none.
std::size_t wholeExportsEnd(std::string_view text);
// The same for a file of `size` bytes read from its end, as appendExport
// reads it: read(from) gives its bytes from `from` on; the last firstRead
// bytes (4 KiB at least) are read first, twice as many next while they
// cannot tell.
std::uint64_t wholeExportsEnd(std::uint64_t size, const std::function<std::string(std::uint64_t from)>& read,
                              std::uint64_t firstRead = 64 * 1024);

// Says that an export cut short was removed, naming the file as given:
// "removed an export cut short ... before adding this one".
std::string cutShortRemovedText(const std::string& path, std::uintmax_t bytes);
// Says that the file's end was kept and the block added after a blank row:
// "kept the end of ... after a blank row".
std::string endKeptText(const std::string& path);
