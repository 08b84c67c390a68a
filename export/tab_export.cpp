#include "tab_export.h"

#include "core/number_format.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for a number: a general number (kMaxGeneralChars), and the integer
// writer needs 20 beyond where it starts.
constexpr std::size_t kMaxNumberChars = 48;
static_assert(kMaxNumberChars >= kMaxGeneralChars);

char* writeInteger(char* out, std::int64_t value)
{
    return std::to_chars(out, out + 20, value).ptr;
}

constexpr std::string_view kHeader =
    "pixel number\twavelength\tIsample(red)\tIsample(green)\tIsample(blue)\tIsample(total)\t"
    "pixel number\twavelength\tIref(red)\tIref(green)\tIref(blue)\tIref(total)\t"
    "wavelength\tTransmittance\tAbsorbance\r\n";

// Rows a record can fill: never more than its arrays hold, whatever numlambda says.
std::size_t filledRows(const TSpectrum& s)
{
    std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(s.numlambda, 0));
    for (const SpectrumArray* a : {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense, &s.totalintense})
        n = std::min(n, a->size());
    return n;
}

std::size_t filledRows(const TTA& t)
{
    const std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(t.numlambda, 0));
    return std::min({n, t.wavelength.size(), t.trans.size(), t.abs.size()});
}

char* writeSpectrumGroup(char* out, const TSpectrum& s, std::size_t r, bool filled, char sep)
{
    if (!filled) {
        std::memcpy(out, " \t \t \t \t \t ", 11);
        return out + 11;
    }
    out = writeInteger(out, static_cast<std::int64_t>(r));
    for (const SpectrumArray* a : {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense, &s.totalintense}) {
        *out++ = '\t';
        out = writeGeneral(out, (*a)[r], sep);
    }
    return out;
}

int openRetrying(const std::string& path, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::open(path.c_str(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

[[noreturn]] void throwExportError(const std::string& path, int error)
{
    throw ExportError("Cannot write to " + path + ": " + std::system_category().message(error));
}

}  // namespace

std::string tabDelimitedBlock(const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
                              char decimalSeparator)
{
    const std::size_t sampleRows = filledRows(sample);
    const std::size_t referenceRows = filledRows(reference);
    const std::size_t ratioRows = filledRows(ratio);
    const std::size_t last = static_cast<std::size_t>(
        std::max({sample.numlambda, reference.numlambda, ratio.numlambda, std::int32_t{0}}));

    std::string block;
    const std::size_t filled = std::max({sampleRows, referenceRows, ratioRows});
    block.reserve(kHeader.size() + filled * 160 + (last + 1 - filled) * 40);
    block.append(kHeader);
    // 15 cells of at most kMaxNumberChars, their separators and CR LF.
    char row[15 * (kMaxNumberChars + 2) + 2];
    for (std::size_t r = 0; r <= last; ++r) {
        char* out = writeSpectrumGroup(row, sample, r, r < sampleRows, decimalSeparator);
        *out++ = '\t';
        *out++ = ' ';
        out = writeSpectrumGroup(out, reference, r, r < referenceRows, decimalSeparator);
        *out++ = '\t';
        *out++ = ' ';
        if (r < ratioRows) {
            out = writeGeneral(out, ratio.wavelength[r].wavelengthd, decimalSeparator);
            *out++ = '\t';
            out = writeGeneral(out, ratio.trans[r], decimalSeparator);
            *out++ = '\t';
            out = writeGeneral(out, ratio.abs[r], decimalSeparator);
        } else {
            std::memcpy(out, " \t \t ", 5);
            out += 5;
        }
        *out++ = '\r';
        *out++ = '\n';
        block.append(row, out);
    }
    return block;
}

bool exportAppends(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// The export file, open for appending and locked against every other
// export: the size seen here, the write and any rollback happen under one
// exclusive lock, so no other writer's block is cut, interleaved or lost.
class LockedExport final {
public:
    explicit LockedExport(const std::string& path) : path_(path)
    {
        // A writer that waited for the lock on a file a failed export then
        // removed must start again on the file the name now holds.
        for (int attempt = 0; attempt < 100; ++attempt) {
            open();
            if (lock())
                return;
            ::close(fd_);
            fd_ = -1;
        }
        throwExportError(path_, EAGAIN);
    }
    ~LockedExport()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    LockedExport(const LockedExport&) = delete;
    LockedExport& operator=(const LockedExport&) = delete;

    void append(const std::string& block)
    {
        const char* data = block.data();
        std::size_t left = block.size();
        while (left > 0) {
            const ssize_t written = ::write(fd_, data, left);
            if (written < 0 && errno == EINTR)
                continue;
            // A write that makes no progress would loop for ever.
            if (written <= 0)
                failAndRollBack(written < 0 ? errno : EIO);
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        // Errors a file system keeps until the data is written out are
        // reported here, while the lock still allows taking the block back.
        while (::fsync(fd_) != 0)
            if (errno != EINTR)
                failAndRollBack(errno);
    }

    // Closing releases the lock.
    void close()
    {
        const int fd = fd_;
        fd_ = -1;
        // Linux releases the descriptor even when close is interrupted; the
        // data was written out already.
        if (::close(fd) != 0 && errno != EINTR && errno != EIO)
            throwExportError(path_, errno);
    }

private:
    void open()
    {
        // Only a regular file is appended to: a FIFO would block, a device
        // is not a file a spreadsheet opens.
        struct stat info;
        if (::stat(path_.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
            throw ExportError("Cannot write to " + path_ + ": it is not a regular file");
        // Opening without O_CREAT first tells a file we made from one that
        // was there, so a failure removes only what this export created.
        created_ = false;
        const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
        fd_ = openRetrying(path_, flags, 0);
        if (fd_ < 0 && errno == ENOENT) {
            fd_ = openRetrying(path_, flags | O_CREAT | O_EXCL, 0666);
            created_ = fd_ >= 0;
            // Made by someone else meanwhile, or a link to a file not yet there.
            if (fd_ < 0 && errno == EEXIST)
                fd_ = openRetrying(path_, flags | O_CREAT, 0666);
        }
        if (fd_ < 0)
            throwExportError(path_, errno);
        if (::fstat(fd_, &info) != 0) {
            const int error = errno;
            ::close(fd_);
            fd_ = -1;
            throwExportError(path_, error);
        }
        if (!S_ISREG(info.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            throw ExportError("Cannot write to " + path_ + ": it is not a regular file");
        }
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }

    // Takes the lock; false when the name no longer leads to this file.
    bool lock()
    {
        while (::flock(fd_, LOCK_EX) != 0)
            if (errno != EINTR)
                throwExportError(path_, errno);
        struct stat mine;
        struct stat named;
        if (::fstat(fd_, &mine) != 0)
            throwExportError(path_, errno);
        if (mine.st_nlink == 0 || ::stat(path_.c_str(), &named) != 0 || named.st_ino != mine.st_ino
            || named.st_dev != mine.st_dev)
            return false;
        size_ = mine.st_size;
        return true;
    }

    [[noreturn]] void failAndRollBack(int error)
    {
        // Still under the lock: only what this export added goes.
        if (created_ && size_ == 0)
            ::unlink(path_.c_str());
        else
            (void)::ftruncate(fd_, size_);
        throwExportError(path_, error);
    }

    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    off_t size_ = 0;
};

}  // namespace

void appendExport(const std::string& path, const std::string& block)
{
    LockedExport file(path);
    file.append(block);
    file.close();
}
