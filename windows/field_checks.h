// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "windows/prompts.h"

#include <cstdint>

class QLineEdit;
class QLocale;

// Converts the field's text, pulls it to the nearer bound with a message
// when outside min..max (both inclusive) and writes it back in normal form.
// False only when the text does not convert; the text is then left alone.
bool validateint(QLineEdit& field, std::int32_t min, std::int32_t max, Prompts& prompts);
bool validatereal(QLineEdit& field, double min, double max, const QLocale& vantrelFormat,
                  Prompts& prompts);
