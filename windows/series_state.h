// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What a concentration series holds before it is measured: what the series
// window edits and a session file keeps.
struct SeriesEntry {
    QString name;              // shown in the table and the legend
    QStringList photographs;   // the files of one solution, averaged
    std::optional<double> concentration;  // none for an unknown
    bool inFit = true;         // a standard left out of the line when false

    bool operator==(const SeriesEntry&) const = default;
};

struct SeriesState {
    std::vector<SeriesEntry> entries;
    std::optional<double> atNm;  // none: the most concentrated standard's peak
    double averageNm = 2.0;      // the absorbance is averaged over +- this
    bool throughOrigin = false;
    bool ownBands = false;       // each photograph's own found band, not the sample pane's
    bool linearLight = false;

    bool operator==(const SeriesState&) const = default;
};
