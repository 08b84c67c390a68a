// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/qt_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A module is looked for under the program's own folder only: a program
// path that is unknown or relative gives no place at all, never one that
// dlopen would take from the folder the user stands in.
TEST(ModulePath, OnlyUnderTheProgramsOwnAbsoluteFolder)
{
    const std::string placed = std::string("/opt/v/bin/") + VANTREL_MODULE_DIR_FROM_BIN + "/m.so";
    const struct {
        const char* program;
        bool found;
    } cases[] = {
        {"/opt/v/bin/vantrel-batch", true},
        {"", false},
        {"vantrel-batch", false},
        {"bin/vantrel-batch", false},
        {"./vantrel-batch", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const std::string path = modulePathFor(c.program, "m.so");
        EXPECT_EQ(!path.empty(), c.found) << path;
        if (c.found) {
            EXPECT_EQ(path.front(), '/');
            EXPECT_EQ(path, std::filesystem::path(placed).lexically_normal().string());
        }
    }
}
