// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_export.h"

#include "core/quoting.h"
#include "export/tab_export.h"

#include <string_view>

namespace {

// Turns the tab-delimited export into comma-separated text: the comments first, then the block,
// split into lines at CR LF and into cells at tabs. Each cell loses the spaces around it before
// csvCell writes it, and a line with only blank cells is dropped. The cells are views into the
// block, which must outlive them.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string csvExport(const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
                      const std::vector<std::string>& comments)
{
    std::string csv;
    for (const std::string& comment : comments) {
        std::string cell = "# ";
        cell += comment;
        csv += csvCell(cell);
        csv += "\r\n";
    }
    const std::string block = tabDelimitedBlock(sample, reference, ratio, '.');
    std::string_view rest(block);
    while (!rest.empty()) {
        const auto end = rest.find("\r\n");
        std::string_view line = rest.substr(0, end);
        // A last line without CR LF takes all that is left; npos + 2 would wrap round to 1.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        std::string row;
        bool filled = false;
        for (std::size_t start = 0;;) {
            const auto tab = line.find('\t', start);
            const std::string_view cell = trimmed(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
            filled = filled || !cell.empty();
            // Only the first cell starts at 0, so even an empty first cell is followed by its
            // comma and the columns stay aligned.
            if (start != 0)
                row += ',';
            row += csvCell(cell);
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        // The block's closing row holds nothing: a spreadsheet needs no end mark.
        if (filled) {
            csv += row;
            csv += "\r\n";
        }
    }
    return csv;
}
