// SPDX-License-Identifier: GPL-3.0-or-later
// The batch tool's pictures module: BMP and PNG through Qt Gui's readers,
// the window's own decoding, loaded only by a run on such a photograph.
#include "cli/qt_module.h"
#include "cli/qt_quiet.h"
#include "imaging/qt_pictures.h"

extern "C" __attribute__((visibility("default"))) Picture vantrelBatchDecodePicture(int fd, const std::string& path,
                                                                                    const std::string& format)
{
    static const bool quiet = (keepQtQuiet(), true);
    (void)quiet;
    return decodeWithQt(fd, path, format);
}
