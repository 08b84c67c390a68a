// SPDX-License-Identifier: GPL-3.0-or-later
#include "translatable.h"

#include <atomic>

namespace {

// Atomic: a series measured on a worker thread fills templates too.
std::atomic<TranslationHook> hook{nullptr};

}  // namespace

void setTranslationHook(TranslationHook newHook) { hook.store(newHook); }

std::string filled(TextTemplate text, std::initializer_list<std::string_view> values)
{
    // Loaded once, so the test and the call see the same hook even if another thread replaces it
    // in between.
    const TranslationHook translate = hook.load();
    const std::string pattern = translate ? translate(text.context, text.english) : std::string(text.english);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A place without a value stays as written: with one value, "%2" comes out as "%2".
            // Only one digit is read, so "%10" is the first value followed by "0".
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
