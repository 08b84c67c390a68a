// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_checks.h"

#include "core/quoting.h"

#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace {

void checkOutputPath(const RunFile& output)
{
    const std::string& option = output.option;
    const std::string& path = output.path;
    if (path.size() >= PATH_MAX)
        throw BadInput(option + ": the path is " + std::to_string(path.size()) + " bytes long, more than the " +
                       std::to_string(PATH_MAX - 1) + " the system allows; give a shorter one");
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file(path);
    if (fs::is_directory(file, error))
        throw BadInput(option + ": " + quotedText(path) + " is a folder");
    // A FIFO would block, a device is no file: only regular files are written.
    if (fs::exists(file, error) && !fs::is_regular_file(file, error))
        throw BadInput(option + ": " + quotedText(path) + " is not a regular file");
    const fs::path folder = file.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        if (error == std::errc::filename_too_long)
            throw BadInput(option + ": the folder " + quotedText(folder.string()) +
                           " has a name longer than the system allows; give a shorter one");
        throw BadInput(option + ": the folder " + quotedText(folder.string()) + " does not exist");
    }
}

// A file's identity: its device and inode.  None for a name that leads
// to no file (yet).
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return std::pair{info.st_dev, info.st_ino};
}

// Whether two outputs reach one file: the same identity when there, the
// same resolved name when neither is there yet.
bool sameOutput(const std::string& a, const std::string& b)
{
    const auto first = fileIdentity(a);
    const auto second = fileIdentity(b);
    if (first || second)
        return first == second;
    std::error_code error;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error) && !error;
}

// An output may not land on an input or on another output: text appended
// to a photograph, or a chart and an export in one file, destroy data.
// Files are told apart by identity, so another spelling, a link or a hard
// link of an input is that input; a name not there yet is none.
void checkOutputsApart(const BatchOptions& options)
{
    const std::vector<RunFile> inputs = runInputs(options);
    const std::vector<RunFile> outputs = runOutputs(options);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const RunFile& output = outputs[i];
        if (const auto written = fileIdentity(output.path))
            for (const RunFile& input : inputs)
                if (fileIdentity(input.path) == written)
                    throw BadInput(output.option + ": " + quotedText(output.path) + " is " + input.what +
                                   ", which the run reads; name another file");
        for (std::size_t j = 0; j < i; ++j)
            if (sameOutput(output.path, outputs[j].path))
                throw BadInput(output.option + ": " + quotedText(output.path) + " is also " + outputs[j].what);
    }
}

}  // namespace

void checkOutputs(const BatchOptions& options)
{
    for (const RunFile& output : runOutputs(options))
        checkOutputPath(output);
    checkOutputsApart(options);
}
