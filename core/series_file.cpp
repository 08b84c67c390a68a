// SPDX-License-Identifier: GPL-3.0-or-later
#include "series_file.h"

#include "core/number_format.h"
#include "core/quoting.h"
#include "core/translatable.h"

#include <charconv>
#include <cmath>

namespace {

// `sentence` names the line at %1; `value`, if any, fills %2.
[[noreturn]] void refuse(int line, TextTemplate sentence, std::string_view value = {})
{
    throw SeriesFileError(filled(sentence, {std::to_string(line), value}));
}

// A field of a line; one written between quotes keeps its blanks.
struct Field {
    std::string text;
    // Stays true after the closing quote: fieldsOf then drops blanks outside the quotes, and
    // photographsOf does not trim the names.
    bool quoted = false;
};

// The same two characters that trimmed strips; seriesFileText depends on this match to know which
// names need quotes.
bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// The fields of one line, split at commas outside double quotes.  Blanks
// after a closing quote only lead to the next comma.
std::vector<Field> fieldsOf(const std::string& text, int line)
{
    // Starting with one field makes "a," two fields, the second empty, which is how an unknown is
    // written.
    std::vector<Field> fields(1);
    // True only while the scan is between quotes, unlike the field's own flag, which stays set.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = fields.back().text;
        if (quoted) {
            // A doubled quote stands for one, so "a""b" reads as a"b. This is tested before the
            // closing quote, and the second character is skipped, or it would end the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty() && !fields.back().quoted) {
            // Quotes open only at the very start of a field; after other text, even a blank, the
            // character is kept as it is. The flag keeps a field already written as "" from
            // opening again.
            quoted = true;
            fields.back().quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (!(fields.back().quoted && blank(c))) {
            field += c;
        }
    }
    // The caller cuts the text at line ends before quotes are looked at, so a quoted name cannot
    // run on to the next line and is refused here.
    if (quoted)
        refuse(line, VANTREL_TEXT("SeriesFile", "Line %1 of the series file opens a quote it does not close."));
    return fields;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks alone must return here: substr would throw if given npos as its start.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> number(const std::string& text)
{
    double value = 0.0;
    // from_chars reads a point whatever the locale and takes no leading blank or plus sign.
    // Comparing its end with the text's refuses leftovers: "0.25" is read, "0.25 g" is not. It
    // also accepts "inf" and "nan", hence the test for a finite value.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A name between quotes is kept as written, blanks and all.
std::vector<std::string> photographsOf(const Field& field, int line)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const auto end = field.text.find(';', start);
        // With no ";" left, npos as the count takes the rest. An empty field still passes through
        // once and is refused, so the list returned has at least one name.
        const std::string part = field.text.substr(start, end == std::string::npos ? end : end - start);
        const std::string name = field.quoted ? part : trimmed(part);
        if (name.empty())
            refuse(line, VANTREL_TEXT("SeriesFile", "Line %1 of the series file names no photograph (or an empty one "
                                                    "beside a \";\"): write \"photograph,concentration\"."));
        names.push_back(name);
        if (end == std::string::npos)
            return names;
        start = end + 1;
    }
}

}  // namespace

std::vector<SeriesRow> readSeriesFile(const std::string& text)
{
    std::vector<SeriesRow> rows;
    bool header = true;
    int line = 0;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string content = text.substr(start, end - start);
        // May step one past the size when the last line has no line end; the loop's condition
        // allows for that.
        start = end + 1;
        // Counted before blank lines are skipped, so messages give the line's number in the file.
        ++line;
        // A carriage return is not among the blanks trimmed, so left in place it would make "0.25"
        // unreadable as a number.
        if (!content.empty() && content.back() == '\r')
            content.pop_back();
        // Removed before the fields are split: a quote behind the mark would not be at the start
        // of its field and would not open it.
        if (line == 1 && content.rfind("\xEF\xBB\xBF", 0) == 0)  // a spreadsheet's byte order mark
            content.erase(0, 3);
        if (trimmed(content).empty())
            continue;
        const std::vector<Field> fields = fieldsOf(content, line);
        // The first line with text is the header, and its wording is not checked: "name,grams"
        // passes as well.
        if (header) {
            // A first line that reads as a solution is one, not a header:
            // skipping it would lose a standard without a word.
            if (fields.size() == 2 && number(trimmed(fields[1].text)))
                refuse(line, VANTREL_TEXT("SeriesFile", "Line %1 of the series file must be the header "
                                                        "\"photograph,concentration\"; it reads as a solution's line."));
            header = false;
            continue;
        }
        if (fields.size() != 2)
            refuse(line,
                   VANTREL_TEXT("SeriesFile", "Line %1 of the series file has %2 fields, not two: write "
                                              "\"photograph,concentration\" with a point in the concentration (0.25), "
                                              "and a file name holding a comma between double quotes."),
                   std::to_string(fields.size()));
        SeriesRow row;
        row.line = line;
        row.photographs = photographsOf(fields[0], line);
        const std::string concentration = trimmed(fields[1].text);
        // Nothing here means an unknown and leaves the concentration unset, whereas 0 is a
        // standard of known concentration.
        if (!concentration.empty()) {
            row.concentration = number(concentration);
            if (!row.concentration || *row.concentration < 0.0)
                refuse(line,
                       VANTREL_TEXT("SeriesFile", "Line %1 of the series file gives the concentration %2: write a "
                                                  "number of zero or more with a point (0.25), or nothing for an "
                                                  "unknown."),
                       quotedText(concentration));
        }
        rows.push_back(std::move(row));
    }
    // Still set only when no line held text; a header alone goes on to the next check.
    if (header)
        throw SeriesFileError(filled(VANTREL_TEXT("SeriesFile", "The series file is empty: write the header "
                                                                "\"photograph,concentration\" and one line per "
                                                                "solution.")));
    if (rows.empty())
        throw SeriesFileError(filled(VANTREL_TEXT("SeriesFile", "The series file lists no solution: add one line "
                                                                "\"photograph,concentration\" per solution under its "
                                                                "header.")));
    return rows;
}

std::string seriesFileText(const std::vector<SeriesRow>& rows)
{
    std::string text = "photograph,concentration\n";
    for (const SeriesRow& row : rows) {
        std::string names;
        bool blankEnds = false;
        for (const std::string& name : row.photographs) {
            names += (names.empty() ? "" : ";") + name;
            // Each name is checked, not just the joined cell: in "a.jpg ;b.jpg" the blank sits in
            // the middle, and the reader would trim it if the cell were not quoted.
            blankEnds = blankEnds || (!name.empty() && (blank(name.front()) || blank(name.back())));
        }
        // A name's blanks at either end are read back only between quotes.
        const std::string cell = csvCell(names);
        // A leading quote shows that csvCell has already quoted the cell, and a second pair would
        // spoil it. A cell it left alone holds no quotes, so nothing inside needs doubling.
        text += blankEnds && cell.front() != '"' ? '"' + cell + '"' : cell;
        text += ",";
        // An unknown leaves the cell empty, which readSeriesFile takes as an unknown again.
        if (row.concentration)
            text += shortestText(*row.concentration);
        text += "\n";
    }
    return text;
}
