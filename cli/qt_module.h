// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The batch tool links no Qt library: loading Qt Core alone takes several
// times a bare process's start-up.  What needs Qt lives in three modules,
// each loaded only by a run that needs it: the Qt module has the chart file
// (Qt Widgets, Svg, PrintSupport, QCustomPlot), the pictures module the BMP
// and PNG decoders (Qt Gui alone, a third quicker to load than the chart's
// libraries), and the locale module the user's decimal separator (Qt Core).

#include "cli/batch_options.h"
#include "core/clipping.h"
#include "core/messages.h"
#include "core/spectrum.h"
#include "imaging/picture.h"

#include <ostream>
#include <string>

// What the Qt module offers.  The tool and its module are built together, so
// the calls pass the program's own types.
struct QtModule {
    // Makes the application object the chart needs (on the offscreen
    // platform unless one is named) before the run; `argc` and `argv`
    // outlive it.  endApplication deletes it.
    void (*startApplication)(int& argc, char** argv);
    void (*endApplication)();
    // Draws the records' chart into --plot's file.  `plotted` is false when
    // the plot request stopped before the chart.  Returns the exit status.
    int (*writeFigure)(const BatchOptions& options, const TSpectrum& sample, const TSpectrum& reference,
                       const TTA& ratio, const PlotClipping& clipping, MessageSink& sink, std::ostream& err,
                       bool& plotted);
};

// Each module's one exported function; the pictures module's is a
// BmpPngDecoder.
extern "C" const QtModule* vantrelBatchQtModule();
extern "C" Picture vantrelBatchDecodePicture(int fd, const std::string& path, const std::string& format);
extern "C" char vantrelBatchDecimalSeparator();

// Why a module could not be loaded, naming its file.
class QtModuleError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// Where a module file is: at the same place relative to the program's
// folder in the build tree and in the installed package.  Empty when
// `program` is not an absolute path.
std::string modulePathFor(const std::string& program, const std::string& file);

// The module file beside this program.  Throws QtModuleError when the
// program cannot tell where it is.
std::string modulePath(const std::string& file);

// The Qt module, loaded at the first call (from any thread) and kept.
// Throws QtModuleError.
const QtModule& qtModule();

// The user's decimal separator for the export: userDecimalSeparator(),
// through the locale module unless the environment settles it.  Throws
// QtModuleError.
char exportDecimalSeparator();

// A BmpPngDecoder through the pictures module.  Throws QtModuleError when
// the module cannot be loaded: the installation's fault, not the picture's.
Picture decodeThroughPicturesModule(int fd, const std::string& path, const std::string& format);
