// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names as the file system holds them: bytes, usually UTF-8 but not
// always.  Qt decodes them lossily, so a name like "caf\xE9.jpg" could not be
// listed or opened again.  These keep every name exact: valid UTF-8 decodes
// as usual and each byte that is not part of it becomes one lone surrogate
// (U+DC80 to U+DCFF), which no decoded name can contain.

QString fromNativeName(const QByteArray& bytes);
QByteArray toNativeName(const QString& name);

// The name as a person should see it: each byte that was not UTF-8 shown as
// the replacement character.
QString shownName(const QString& name);

// Whether the path names a folder (following links).
bool isNativeFolder(const QString& path);

// The names in the folder that do not start with ".": its regular files or
// its folders, links followed.  Empty when it cannot be read.
enum class FolderEntries { files, folders };
QStringList nativeEntries(const QString& folder, FolderEntries which);
