// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a session file.  A refusal is SessionError; a session
// read is written again, and that text reads back to the same text.

#include "windows/session_file.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_session_file: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Photographs named in the file are found from here; none need exist.
    static const QString folder = QStringLiteral("/nonexistent/session");
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Session session;
    try {
        session = readSessionText(text, folder);
    } catch (const SessionError& e) {
        require(*e.what() != '\0', "a refusal without a word");
        return 0;
    }
    QByteArray written;
    try {
        written = sessionText(session, folder);
    } catch (const SessionError&) {
        // A name JSON cannot hold is refused on saving, never read.
        require(false, "a session read that cannot be written");
    }
    Session back;
    try {
        back = readSessionText(written, folder);
    } catch (const SessionError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        require(false, "a session written does not read back");
    }
    require(sessionText(back, folder) == written, "the session back, every byte");
    return 0;
}
