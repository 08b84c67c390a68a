#include "tab_export.h"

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

// Room for a number: a general number takes at most 22 characters (sign,
// 15 digits, separator, "E-", three exponent digits), and the integer writer
// needs 20 beyond where it starts.
constexpr std::size_t kMaxNumberChars = 48;

char* writeinteger(char* out, std::int64_t value)
{
    return std::to_chars(out, out + 20, value).ptr;
}

#ifdef __SIZEOF_INT128__
constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Exact 15-digit rounding for magnitudes from 1E-5 to 1E15 that have a
// fractional part: magnitude = m * 2^q, so magnitude * 10^k = m * 10^k / 2^-q
// and the quotient is an integer division that fits in 128 bits.  Several
// times faster than the general conversion; false outside that range.
bool exactdigits(double magnitude, char* digits, int& exponent)
{
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0)
        return false;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;
    if (shift <= 0 || shift > 100)
        return false;
    // floor(log10(2^(biased - 1023))): the decade or the one below it.
    int decade = ((biased - 1023) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = 14 - decade;
        if (k < 0 || k > 19)
            return false;
        const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPowersOfTen[k];
        const unsigned __int128 whole = scaled >> shift;
        if (whole >= kPowersOfTen[15]) {
            ++decade;
            continue;
        }
        if (whole < kPowersOfTen[14])
            return false;
        const unsigned __int128 rest = scaled - (whole << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        std::uint64_t n = static_cast<std::uint64_t>(whole);
        if (rest > half || (rest == half && (n & 1)))
            ++n;
        if (n == kPowersOfTen[15]) {
            n = kPowersOfTen[14];
            ++decade;
        }
        std::to_chars(digits, digits + 15, n);
        exponent = decade;
        return true;
    }
    return false;
}
#endif

// The 15 significant digits of a positive finite magnitude, correctly
// rounded, and the exponent of the rounded value, so that a carry into the
// next decade (9.9999999999999999E-5 to 1E-4) is already counted.
void roundeddigits(double magnitude, char* digits, int& exponent)
{
#ifdef __SIZEOF_INT128__
    if (exactdigits(magnitude, digits, exponent))
        return;
#endif
    // d.ddddddddddddddde±XX
    char sci[kMaxNumberChars];
    const char* end = std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific, 14).ptr;
    digits[0] = sci[0];
    std::memcpy(digits + 1, sci + 2, 14);
    std::from_chars(sci + 18, end, exponent);
    if (sci[17] == '-')
        exponent = -exponent;
}

char* writegeneral(char* out, double value, char decimalSeparator)
{
    if (std::isnan(value)) {
        std::memcpy(out, "NAN", 3);
        return out + 3;
    }
    if (std::isinf(value)) {
        if (value < 0)
            *out++ = '-';
        std::memcpy(out, "INF", 3);
        return out + 3;
    }
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    // Whole numbers of up to 15 digits are exact and by far the commonest
    // values (intensity sums), so they skip the digit generation.
    if (std::fabs(value) < 1e15 && std::trunc(value) == value)
        return writeinteger(out, static_cast<std::int64_t>(value));

    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    char digits[15];
    int exponent = 0;
    roundeddigits(value, digits, exponent);
    int count = 15;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = decimalSeparator;
            for (int i = -1; i > exponent; --i)
                *out++ = '0';
            std::memcpy(out, digits, count);
            return out + count;
        }
        const int whole = exponent + 1;
        if (count <= whole) {
            std::memcpy(out, digits, count);
            out += count;
            for (int i = count; i < whole; ++i)
                *out++ = '0';
            return out;
        }
        std::memcpy(out, digits, whole);
        out += whole;
        *out++ = decimalSeparator;
        std::memcpy(out, digits + whole, count - whole);
        return out + (count - whole);
    }

    *out++ = digits[0];
    if (count > 1) {
        *out++ = decimalSeparator;
        std::memcpy(out, digits + 1, count - 1);
        out += count - 1;
    }
    *out++ = 'E';
    if (exponent < 0)
        *out++ = '-';
    return writeinteger(out, exponent < 0 ? -exponent : exponent);
}

constexpr std::string_view kHeader =
    "pixel number\twavelength\tIsample(red)\tIsample(green)\tIsample(blue)\tIsample(total)\t"
    "pixel number\twavelength\tIref(red)\tIref(green)\tIref(blue)\tIref(total)\t"
    "wavelength\tTransmittance\tAbsorbance\r\n";

// Rows a record can fill: never more than its arrays hold, whatever numlambda says.
std::size_t filledrows(const TSpectrum& s)
{
    std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(s.numlambda, 0));
    for (const SpectrumArray* a : {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense, &s.totalintense})
        n = std::min(n, a->size());
    return n;
}

std::size_t filledrows(const TTA& t)
{
    const std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(t.numlambda, 0));
    return std::min({n, t.wavelength.size(), t.trans.size(), t.abs.size()});
}

char* writespectrumgroup(char* out, const TSpectrum& s, std::size_t r, bool filled, char sep)
{
    if (!filled) {
        std::memcpy(out, " \t \t \t \t \t ", 11);
        return out + 11;
    }
    out = writeinteger(out, static_cast<std::int64_t>(r));
    for (const SpectrumArray* a : {&s.wavelength, &s.redintense, &s.greenintense, &s.blueintense, &s.totalintense}) {
        *out++ = '\t';
        out = writegeneral(out, (*a)[r], sep);
    }
    return out;
}

int openretrying(const std::string& path, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::open(path.c_str(), flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

[[noreturn]] void throwexporterror(const std::string& path, int error)
{
    throw ExportError("Cannot write to " + path + ": " + std::system_category().message(error));
}

}  // namespace

std::string formatgeneral(double value, char decimalSeparator)
{
    char buffer[kMaxNumberChars];
    return {buffer, writegeneral(buffer, value, decimalSeparator)};
}

std::string tabdelimitedblock(const TSpectrum& sample, const TSpectrum& reference, const TTA& ratio,
                              char decimalSeparator)
{
    const std::size_t sampleRows = filledrows(sample);
    const std::size_t referenceRows = filledrows(reference);
    const std::size_t ratioRows = filledrows(ratio);
    const std::size_t last = static_cast<std::size_t>(
        std::max({sample.numlambda, reference.numlambda, ratio.numlambda, std::int32_t{0}}));

    std::string block;
    const std::size_t filled = std::max({sampleRows, referenceRows, ratioRows});
    block.reserve(kHeader.size() + filled * 160 + (last + 1 - filled) * 40);
    block.append(kHeader);
    // 15 cells of at most kMaxNumberChars, their separators and CR LF.
    char row[15 * (kMaxNumberChars + 2) + 2];
    for (std::size_t r = 0; r <= last; ++r) {
        char* out = writespectrumgroup(row, sample, r, r < sampleRows, decimalSeparator);
        *out++ = '\t';
        *out++ = ' ';
        out = writespectrumgroup(out, reference, r, r < referenceRows, decimalSeparator);
        *out++ = '\t';
        *out++ = ' ';
        if (r < ratioRows) {
            out = writegeneral(out, ratio.wavelength[r].wavelengthd, decimalSeparator);
            *out++ = '\t';
            out = writegeneral(out, ratio.trans[r], decimalSeparator);
            *out++ = '\t';
            out = writegeneral(out, ratio.abs[r], decimalSeparator);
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

bool exportappends(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void appendexport(const std::string& path, const std::string& block)
{
    // Opening without O_CREAT first tells a file we made from one that was
    // there, so a failure removes only what this export created.
    bool created = false;
    int fd = openretrying(path, O_WRONLY | O_APPEND | O_CLOEXEC, 0);
    if (fd < 0 && errno == ENOENT) {
        fd = openretrying(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
        // Made by someone else meanwhile, or a link to a file not yet there.
        if (fd < 0 && errno == EEXIST)
            fd = openretrying(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    }
    if (fd < 0)
        throwexporterror(path, errno);

    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        if (created)
            ::unlink(path.c_str());
        throwexporterror(path, error);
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
            throwexporterror(path, error);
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
        throwexporterror(path, error);
    }
}
