// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The separator userDecimalSeparator() gives, when it is known without Qt:
// when the environment (LC_ALL, else LC_NUMERIC, else LANG, as Qt reads it)
// names no locale, or the C or POSIX one, Qt uses its C locale and the
// point.  Empty for any other locale, whose format only Qt's data knows.
std::optional<char> decimalSeparatorWithoutQt();
