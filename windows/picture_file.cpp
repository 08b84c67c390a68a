// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_file.h"

#include "imaging/qt_pictures.h"
#include "widgets/busy_cursor.h"
#include "widgets/native_names.h"
#include "windows/prompts.h"

#include <QCoreApplication>

#include <sys/stat.h>

// Decodes a picture, the wait cursor up from kBusyFileBytes on, and turns one failure, a file that
// is no picture, into a message and an empty result; other errors pass through to the caller.
Picture decodePictureFile(const QString& filename)
{
    const std::string native = toNativeName(filename).toStdString();
    struct stat info;
    // A failed stat counts as small, and && keeps the unfilled info from being read.
    const BusyCursor busy(::stat(native.c_str(), &info) == 0 && info.st_size >= kBusyFileBytes);
    return loadPicture(native);
}

std::optional<Picture> readPictureFile(Prompts& prompts, const QString& filename)
{
    try {
        return decodePictureFile(filename);
    } catch (const PictureError& error) {
        if (error.kind() != PictureFailure::notAPicture)
            throw;
        prompts.detailedMessage(QCoreApplication::translate("Picture", kNotAPictureText),
                                QString::fromStdString(refusalReason(shownName(filename).toStdString(), error)));
        return std::nullopt;
    }
}
