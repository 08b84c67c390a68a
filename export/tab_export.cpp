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
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void appendExport(const std::string& path, const std::string& block)
{
    // Opening without O_CREAT first tells a file we made from one that was
    // there, so a failure removes only what this export created.
    bool created = false;
    int fd = openRetrying(path, O_WRONLY | O_APPEND | O_CLOEXEC, 0);
    if (fd < 0 && errno == ENOENT) {
        fd = openRetrying(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
        // Made by someone else meanwhile, or a link to a file not yet there.
        if (fd < 0 && errno == EEXIST)
            fd = openRetrying(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    }
    if (fd < 0)
        throwExportError(path, errno);

    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        if (created)
            ::unlink(path.c_str());
        throwExportError(path, error);
    }
    const bool regular = S_ISREG(info.st_mode);
    const off_t oldSize = info.st_size;

    const char* data = block.data();
    std::size_t left = block.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that makes no progress would loop for ever.
            const int error = written < 0 ? errno : EIO;
            if (created) {
                ::close(fd);
                ::unlink(path.c_str());
            } else {
                if (regular)
                    (void)::ftruncate(fd, oldSize);
                ::close(fd);
            }
            throwExportError(path, error);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }

    // Linux releases the descriptor even when close is interrupted.
    if (::close(fd) != 0 && errno != EINTR) {
        // The data may not have reached the file; take back what we added.
        const int error = errno;
        if (created)
            ::unlink(path.c_str());
        else if (regular)
            (void)::truncate(path.c_str(), oldSize);
        throwExportError(path, error);
    }
}
