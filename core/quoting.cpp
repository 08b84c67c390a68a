// SPDX-License-Identifier: GPL-3.0-or-later
#include "quoting.h"

// Prepares text for one-line messages and for cells of a comma-separated file. quotedText wraps
// what oneLine escapes, while csvCell works apart from both and keeps line ends raw between its
// quotes. Backslashes and inner double quotes pass through oneLine and quotedText unchanged.
std::string oneLine(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass too, so UTF-8 sequences stay whole.
        if (byte >= 0x20 && byte != 0x7F) {
            result += c;
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '\r') {
            result += "\\r";
        } else if (c == '\t') {
            result += "\\t";
        } else {
            result += "\\x";
            result += kHex[byte >> 4];
            result += kHex[byte & 0xF];
        }
    }
    return result;
}

std::string quotedText(std::string_view text)
{
    std::string result = oneLine(text);
    result.insert(result.begin(), '"');
    result += '"';
    return result;
}

std::string csvCell(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    quoted += '"';
    return quoted;
}
