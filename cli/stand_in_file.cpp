// SPDX-License-Identifier: GPL-3.0-or-later
#include "stand_in_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(int error) { throw std::system_error(error, std::system_category()); }

// A name's folder ("." for none) and its last part.
std::pair<std::string, std::string> split(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Where a name leads once the links at its end are followed, as the
// system follows them (40 at most).
std::string followLinks(std::string path)
{
    for (int link = 0; link < 40; ++link) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length < 0)
            return path;  // not a link, or not there yet
        std::string next(target, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : split(path).first + "/" + next;
    }
    fail(ELOOP);
}

}  // namespace

StandInFile::StandInFile(const std::string& target)
{
    auto [folder, leaf] = split(followLinks(target));
    leaf_ = std::move(leaf);
    folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        fail(errno);
    // A file there that may not be written is not replaced either.
    if (::faccessat(folder_, leaf_.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        const int error = errno;
        ::close(folder_);
        fail(error);
    }
    const auto dot = leaf_.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : leaf_.substr(dot);
    std::random_device random;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".vantrel-%08x", static_cast<unsigned>(random()));
        standIn_ = name + extension;
        fd = ::openat(folder_, standIn_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            const int error = errno;
            standIn_.clear();
            ::close(folder_);
            fail(error);
        }
    }
    if (fd < 0) {
        standIn_.clear();
        ::close(folder_);
        fail(EEXIST);
    }
    // A file replaced keeps its permissions.
    struct stat replaced;
    if (::fstatat(folder_, leaf_.c_str(), &replaced, 0) == 0)
        (void)::fchmod(fd, replaced.st_mode & 07777);
    ::close(fd);
    path_ = "/proc/self/fd/" + std::to_string(folder_) + "/" + standIn_;
}

StandInFile::~StandInFile()
{
    if (!committed_)
        ::unlinkat(folder_, standIn_.c_str(), 0);
    ::close(folder_);
}

void StandInFile::commit()
{
    if (::renameat(folder_, standIn_.c_str(), folder_, leaf_.c_str()) != 0)
        fail(errno);
    committed_ = true;
}
