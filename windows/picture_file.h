// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "imaging/picture.h"

#include <QString>

#include <optional>

class Prompts;

// Decodes a picture file for a window, the wait cursor shown for a large
// one.  A file that is not a picture is reported (the fixed sentence, and
// under it which file and why) and gives nothing; any other failure is
// thrown.
std::optional<Picture> readPictureFile(Prompts& prompts, const QString& filename);
// Decodes it, the wait cursor shown for a large one; throws PictureError.
Picture decodePictureFile(const QString& filename);
