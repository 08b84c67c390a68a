// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps of a run that a run of the batch tool and a series run share.

#include "cli/batch_options.h"
#include "core/calibration_file.h"
#include "core/clipping.h"
#include "core/messages.h"
#include "core/spectrum.h"
#include "imaging/picture.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

class StreamSink final : public MessageSink {
public:
    explicit StreamSink(std::ostream& stream) : stream_(stream) {}
    void message(const std::string& text) override { stream_ << text << std::endl; }

private:
    std::ostream& stream_;
};

// Standard error sent to nowhere while it lives: a decoder library that
// prints its own complaint ("libpng error: ...") would break the rule of
// one line per problem, in the tool's own words.
class QuietStandardError final {
public:
    QuietStandardError() : saved_(::dup(STDERR_FILENO))
    {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~QuietStandardError()
    {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

// A picture the machine cannot hold: the computation fails (exit 1), the
// input is not at fault.
class NoMemory final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// What the extraction works on: the photographs decoded with their bands
// settled, and the lamp's calibration.
struct Prepared {
    BatchOptions options;  // a lamp or a proposed band may change them
    std::optional<Picture> sample;
    std::optional<Picture> reference;
    std::vector<Picture> moreSamples;  // the further shots, each the first's size
    std::vector<Picture> moreReferences;
    std::optional<Picture> dark;
    std::optional<LampBand> lamp;
    bool sampleFollowsLamp = false;
    bool referenceFollowsLamp = false;
};

// Scripts read this line: its wording is fixed.  A file named (one shot of
// several) follows the photograph's name, quoted.
void warnIfClipped(const char* photograph, const BandClipping& clipping, std::ostream& err,
                   const std::string& file = {});

// The record of a photograph's band as its options give it.
TSpectrum record(const PhotographOptions& photograph, std::int32_t width);

// The extraction met a row the picture does not have: the band's ends lie
// inside it (checked before), so its width reaches past an edge there.
BadInput bandTooWide(std::int32_t width, const char* photograph);

// Decodes a picture file, keeping the rows chosen; refused as the option's.
// Throws BadInput and NoMemory.  Call it with standard error quiet.
Picture decodeFile(const std::string& file, const std::string& option, const RowChoice& rows);

// Decodes a photograph, keeping only the rows its band can read (every row
// when the band is still to be found).  Call it with standard error quiet.
Picture decode(const PhotographOptions& photograph, const std::string& option, std::int32_t width,
               bool whole = false);

// A decoded photograph's band: proposed when asked for and not given, then
// checked against the picture's size.  Throws BadInput.
void settleBand(PhotographOptions& photograph, const char* name, const std::string& option, const Picture& picture,
                BatchOptions& options, bool& widthTaken, std::ostream& err);

// Gives a photograph without wavelengths of its own those of the lamp's
// band across from its ends; true when every band point is to follow the
// lamp's bent curve.  Throws BadInput.
bool takeWavelengthsFromLamp(PhotographOptions& photograph, const char* option, const LampBand& lamp);

// Everything checked that can be before the extraction: the outputs, the
// photographs decoded with their bands, the lamp's calibration.  Throws
// BadInput and NoMemory.
void prepare(Prepared& run, std::ostream& err);

// Runs the steps of a run before its results: a refusal is told on err in
// one line and gives the exit status, 2 for bad input, 1 for a photograph
// too large for the memory or a computation that failed; 0 when done.
int runSteps(const std::function<void()>& steps, std::ostream& err);
