// SPDX-License-Identifier: GPL-3.0-or-later
// The batch tool's locale module: the user's decimal separator from Qt
// Core's locale data, loaded only by an export in a named locale.
#include "export/decimal_separator.h"

extern "C" __attribute__((visibility("default"))) char vantrelBatchDecimalSeparator()
{
    return userDecimalSeparator();
}
