// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calibration_file.h"
#include "core/messages.h"
#include "core/plot_rules.h"
#include "windows/series_state.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// A session file refused; the text says why and what to do.
class SessionError final : public VantrelError {
public:
    using VantrelError::VantrelError;
};

// The tag every session file carries, and the version this program writes;
// it reads that version and every older one.
inline constexpr char kSessionFormat[] = "vantrel-session";
inline constexpr int kSessionVersion = 1;
inline constexpr char kSessionSuffix[] = "vantrel-session";
//: File dialog filter: keep the pattern in brackets
inline constexpr char kSessionFilter[] = QT_TRANSLATE_NOOP("SessionFile", "Vantrel Session (*.vantrel-session)");
// A session is a few kilobytes; a larger file is not one.
inline constexpr std::int64_t kLargestSessionBytes = 1 << 20;

// A pane as a session keeps it.
struct SessionPane {
    QString photograph;  // a whole path; empty when the pane holds none
    // The band's fields as typed, by SpecInput slot (blue and red
    // wavelengths, blue x, y, red x, y).
    std::array<QString, 6> fields;
};

// The lamp calibration in force and which panes take its wavelengths.
struct SessionLamp {
    LampBand band;
    QString from;  // what the window names it by
    bool sample = true;
    bool reference = true;
};

// What the main window holds that a lab needs again: the photographs, the
// fields, the lamp calibration, the chart's settings and the series.
struct Session {
    SessionPane sample;
    SessionPane reference;
    QString width;  // Edit7 as typed
    // The fields' decimal separator where the session was written.
    QString decimalPoint = QStringLiteral(".");
    std::optional<SessionLamp> lamp;
    Trace trace = Trace::intensitySample;
    Abscissa abscissa = Abscissa::pixelNumber;
    std::array<bool, 3> types{false, true, false};  // BMP, JPG, PNG
    int fontSize = 14;
    bool linearLight = false;
    SeriesState series;
    QString dark;  // the dark photograph, a whole path; empty when none
};

// The session as its file's text (UTF-8 JSON), each photograph named
// relative to `folder`, the folder of the file, so that the folder can be
// copied whole.  Throws SessionError for a name JSON cannot hold.
QByteArray sessionText(const Session& session, const QString& folder);
// Reads such a text, each photograph's name taken from `folder`.  Checks
// everything (format, version, types, ranges, the calibration) and throws
// SessionError on the first fault.
Session readSessionText(const QByteArray& text, const QString& folder);

// The file, written whole, and read back; the errors name the file.
void writeSessionFile(const QString& path, const Session& session);
Session readSessionFile(const QString& path);
