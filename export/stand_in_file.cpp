// SPDX-License-Identifier: GPL-3.0-or-later
#include "stand_in_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <random>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(int error) { throw std::system_error(error, std::system_category()); }

constexpr std::string_view kStandInStart = ".vantrel-";
// The target's extension is kept up to this length, dot included: a long
// one would make the stand-in's name longer than the folder allows.
constexpr std::size_t kLongestKeptExtension = 16;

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

bool allOf(std::string_view text, bool (*test)(char))
{
    for (const char c : text)
        if (!test(c))
            return false;
    return true;
}

bool lowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

bool letterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Our stand-ins' names: ".vantrel-" and eight hexadecimal digits, then a
// short extension or none; and the earlier ".vantrel-" and six letters or
// digits of mkstemp.
bool standInName(std::string_view name)
{
    if (!name.starts_with(kStandInStart))
        return false;
    const std::string_view rest = name.substr(kStandInStart.size());
    if (rest.size() == 6 && allOf(rest, letterOrDigit))
        return true;
    if (rest.size() < 8 || !allOf(rest.substr(0, 8), lowerHex))
        return false;
    const std::string_view extension = rest.substr(8);
    return extension.empty() || (extension.front() == '.' && extension.size() <= kLongestKeptExtension);
}

// Removes the stand-ins of ours in the folder that a killed writer left:
// regular files of our user, by our name, untouched for kStaleStandInAge.
// Nothing else is removed, and a folder that cannot be listed is left.
void removeStaleStandIns(int folder)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* const entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    const std::time_t before = std::time(nullptr) - kStaleStandInAge.count();
    while (const dirent* entry = ::readdir(entries)) {
        if (!standInName(entry->d_name))
            continue;
        struct stat info;
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid() && info.st_mtime < before)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace

StandInFile::StandInFile(const std::string& target)
{
    auto [folder, leaf] = split(followLinks(target));
    leaf_ = std::move(leaf);
    folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        fail(errno);
    const auto giveUp = [this](int error) {
        standIn_.clear();
        ::close(folder_);
        fail(error);
    };
    // A file there that may not be written is not replaced either.
    if (::faccessat(folder_, leaf_.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        giveUp(errno);
    removeStaleStandIns(folder_);
    const auto dot = leaf_.rfind('.');
    const std::string extension = dot == std::string::npos || leaf_.size() - dot > kLongestKeptExtension
                                      ? std::string()
                                      : leaf_.substr(dot);
    std::random_device random;
    for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, ".vantrel-%08x", static_cast<unsigned>(random()));
        standIn_ = name + extension;
        fd_ = ::openat(folder_, standIn_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            giveUp(errno);
    }
    if (fd_ < 0)
        giveUp(EEXIST);
    // A file replaced keeps its permissions.
    struct stat replaced;
    if (::fstatat(folder_, leaf_.c_str(), &replaced, 0) == 0)
        (void)::fchmod(fd_, replaced.st_mode & 07777);
    path_ = "/proc/self/fd/" + std::to_string(folder_) + "/" + standIn_;
}

StandInFile::~StandInFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_)
        ::unlinkat(folder_, standIn_.c_str(), 0);
    ::close(folder_);
}

void StandInFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A write that makes no progress would loop for ever.
        if (n <= 0)
            fail(n < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    while (::fsync(fd_) != 0)
        if (errno != EINTR)
            fail(errno);
}

void StandInFile::commit()
{
    // Linux releases the descriptor even when close is interrupted; what a
    // full disk would say there, fsync said already.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
    if (::renameat(folder_, standIn_.c_str(), folder_, leaf_.c_str()) != 0)
        fail(errno);
    committed_ = true;
}

void writeWholeText(const std::string& target, std::string_view text)
{
    StandInFile file(target);
    file.write(text);
    file.commit();
}
