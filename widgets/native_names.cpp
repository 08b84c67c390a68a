// SPDX-License-Identifier: GPL-3.0-or-later
#include "native_names.h"

#include <cstring>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Converts file names between the bytes that system calls take and QString, and lists folders
// through those conversions. fromNativeName decodes each valid UTF-8 sequence and turns any other
// byte into a lone surrogate, this base plus the byte; toNativeName reverses that before stat or
// opendir gets a path. The round trip is exact because validSequence rejects encoded surrogates,
// so decoded text is never mistaken for an escape.
constexpr char16_t escapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `at`, or 0 when there is none
// (overlong forms, surrogates and code points past U+10FFFF included).
int validSequence(const QByteArray& b, qsizetype at)
{
    const auto byte = [&b](qsizetype i) { return static_cast<unsigned char>(b[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    char32_t code = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only codes past
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > b.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // For example, E0 80 AF decodes to 0x2F, below the 0x800 a three-byte form must reach.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Starts at 0x80 because a lower byte is always a valid sequence and so never escaped.
bool isEscape(QChar c) { return c.unicode() >= escapeBase + 0x80 && c.unicode() <= escapeBase + 0xFF; }

QByteArray joined(const QByteArray& folder, const char* name)
{
    QByteArray path = folder;
    if (!path.endsWith('/'))
        path += '/';
    return path + name;
}

}  // namespace

QString fromNativeName(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        if (const int length = validSequence(bytes, at)) {
            name += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        } else {
            // 0xE9 becomes U+DCE9; without the unsigned cast a signed char would count down from
            // the base.
            name += QChar(char16_t(escapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
        }
    }
    return name;
}

QByteArray toNativeName(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    // Runs one past the end to flush the last run: with 0xE9 escaped in "caf\xE9.jpg", "caf" goes
    // out at 3, then the byte, and ".jpg" at 8.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscape(name[i]))
            continue;
        bytes += QStringView(name).mid(start, i - start).toUtf8();
        if (i < name.size())
            bytes += static_cast<char>(name[i].unicode() - escapeBase);
        start = i + 1;
    }
    return bytes;
}

QString shownName(const QString& name)
{
    QString shown = name;
    for (QChar& c : shown)
        if (isEscape(c))
            c = QChar::ReplacementCharacter;
    return shown;
}

bool isNativeFolder(const QString& path)
{
    struct stat info;
    return ::stat(toNativeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QStringList nativeEntries(const QString& folder, FolderEntries which)
{
    QStringList names;
    const QByteArray native = toNativeName(folder);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(native.constData()), ::closedir);
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        // Hidden names stay hidden, as in every other file list.
        if (entry->d_name[0] == '.')
            continue;
        unsigned char type = entry->d_type;
        // The entry's own type saves a stat call, except where the file system gives none or the
        // link's target decides.
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat info;
            if (::stat(joined(native, entry->d_name).constData(), &info) != 0)
                continue;  // a dangling link names nothing to open
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        // Pipes, sockets and devices are neither.
        if (type == (which == FolderEntries::folders ? DT_DIR : DT_REG))
            names << fromNativeName(QByteArray(entry->d_name));
    }
    return names;
}
