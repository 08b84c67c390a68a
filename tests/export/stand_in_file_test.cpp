// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/stand_in_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class StandIns : public testing::Test {
protected:
    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "stand_in_test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    // A file (or folder, or link) of the given name, last changed `ago` seconds ago.
    void leave(const std::string& name, std::time_t ago, char kind = 'f')
    {
        const fs::path at = folder / name;
        if (kind == 'd')
            fs::create_directory(at);
        else if (kind == 'l')
            fs::create_symlink("elsewhere", at);
        else
            std::ofstream(at) << "left\n";
        const struct timespec when[2] = {{std::time(nullptr) - ago, 0}, {std::time(nullptr) - ago, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, at.c_str(), when, AT_SYMLINK_NOFOLLOW), 0) << name;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path folder;
};

// A save killed between making its stand-in and renaming it leaves the
// stand-in; once it is old, the next save in the folder removes it and
// nothing else that merely looks like one.
TEST_F(StandIns, TheNextWriterRemovesStaleStandInsOfOursOnly)
{
    const std::string target = (folder / "lab.vantrel-session").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StandInFile killed(target);
        killed.write("{\"half\": ");
        ::_exit(0);  // no destructor runs, as under kill -9
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<std::string> killedLeft = names();
    ASSERT_EQ(killedLeft.size(), 1u);
    const std::string killed = killedLeft.front();
    ASSERT_EQ(::utimensat(AT_FDCWD, (folder / killed).c_str(),
                          std::array<timespec, 2>{{{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}}}.data(),
                          0),
              0);

    const struct {
        const char* name;
        std::time_t ago;
        char kind;  // f file, d folder, l link
        bool removed;
    } cases[] = {
        {".vantrel-AbC12z", 7200, 'f', true},                    // an earlier version's, made by mkstemp
        {".vantrel-0123abcd.png", 2 * 86400, 'f', true},         // a chart's
        {".vantrel-0123abce", 7200, 'f', true},                  // a name without an extension
        {".vantrel-0123abcf.vantrel-session", 600, 'f', false},  // perhaps still being written
        {".vantrel-0123abd0.csv", 7200, 'l', false},
        {".vantrel-0123abd1.csv", 7200, 'd', false},
        {".vantrel-notes", 7200, 'f', false},
        {".vantrel-0123ABCD.csv", 7200, 'f', false},
        {".vantrel-0123abcd.a-very-long-extension", 7200, 'f', false},
        {"vantrel-0123abcd.csv", 7200, 'f', false},
        {"results.txt", 7200, 'f', false},
    };
    for (const auto& c : cases)
        leave(c.name, c.ago, c.kind);

    writeWholeText(target, "{}\n");

    std::vector<std::string> kept = {"lab.vantrel-session"};
    for (const auto& c : cases)
        if (!c.removed)
            kept.push_back(c.name);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(), kept);
    std::ifstream written(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "{}\n");
}

}  // namespace
