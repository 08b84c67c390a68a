#pragma once

#include "core/messages.h"
#include "core/number_format.h"
#include "core/spectrum.h"

#include <string>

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

// Adds block at the end of the file at path, creating the file when it is
// not there.  Never truncates or replaces what the file held: on any
// failure the file is left as it was and ExportError is thrown.
void appendExport(const std::string& path, const std::string& block);
