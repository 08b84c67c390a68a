// SPDX-License-Identifier: GPL-3.0-or-later
#include "locale_environment.h"

#include <cstdlib>
#include <string_view>

namespace {

std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::optional<char> decimalSeparatorWithoutQt()
{
    std::string_view numeric = variable("LC_ALL");
    if (numeric.empty())
        numeric = variable("LC_NUMERIC");
    if (numeric.empty())
        numeric = variable("LANG");
    if (numeric.empty())
        return '.';
    // "C.UTF-8" is the C locale with a character set, which numbers ignore.
    const std::string_view name = numeric.substr(0, numeric.find('.'));
    if (name == "C" || name == "POSIX")
        return '.';
    return std::nullopt;
}
