// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A whole sentence in English with numbered places (%1 to %9), and the
// context translators find it under.  Written only through VANTREL_TEXT,
// which lupdate reads as QT_TRANSLATE_NOOP (the build's -tr-function-alias),
// so every template reaches the translation files without Qt in the core.
struct TextTemplate {
    const char* context;
    const char* english;
};

#define VANTREL_TEXT(context, english) (TextTemplate{context, english})

// Gives a template in the user's language.  The window installs one at
// start-up; without it (the batch tool, the core's tests) the English is used.
using TranslationHook = std::string (*)(const char* context, const char* english);
void setTranslationHook(TranslationHook hook);

// The template in the user's language with each %n replaced by the n-th
// value, as given: a value is never searched for places itself.
std::string filled(TextTemplate text, std::initializer_list<std::string_view> values = {});
