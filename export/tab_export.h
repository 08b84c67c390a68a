#pragma once

#include "messages.h"
#include "spectrum.h"

#include <string>

// A failed export: the text names the file and carries the system's message.
class ExportError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// A double in the general format: at most 15 significant digits, trailing
// zeros dropped, fixed notation from 1E-4 to below 1E15 and the E form
// otherwise (1E-6, 1.5E20); the decimal separator as given.
std::string formatgeneral(double value, char decimalSeparator);

// One export: the header line and the rows of the three column groups,
// every line ending in CR LF.
std::string tabdelimitedblock(const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
                              char decimalSeparator);

// True when an export to path would append to a file that is already there.
bool exportappends(const std::string& path);

// Adds block at the end of the file at path, creating the file when it is
// not there.  Never truncates or replaces what the file held: on any
// failure the file is left as it was and ExportError is thrown.
void appendexport(const std::string& path, const std::string& block);
