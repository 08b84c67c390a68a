// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pictures through Qt Gui: BMP and PNG decoding, and a picture's pixels as
// a QImage for the panes.  The batch tool reaches these only through its
// Qt module, so a run on JPEGs never loads Qt Gui.

#include "imaging/picture.h"

#include <QImage>
#include <QSize>

#include <string>

// The BmpPngDecoder that Qt's image readers make.
Picture decodeWithQt(int fd, const std::string& path, const std::string& format);

// loadPictureWith, BMP and PNG decoded by decodeWithQt.
Picture loadPicture(const std::string& path, const RowChoice& rows = {});

// The picture's rows kept, as a Format_RGB32 image sharing their memory
// (a write to it copies them first); null for a null picture.
QImage pictureImage(const Picture& picture);

// The size of pictureImage(picture), without making the image.
inline QSize pictureSize(const Picture& picture)
{
    return {picture.width(), picture.rows().height()};
}
