// SPDX-License-Identifier: GPL-3.0-or-later
#include "tab_export.h"

#include "core/number_format.h"
#include "core/quoting.h"
#include "core/translatable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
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
    return writtenEnd(std::to_chars(out, out + 20, value));
}

constexpr std::string_view kHeader =
    "pixel number\twavelength\tIsample(red)\tIsample(green)\tIsample(blue)\tIsample(total)\t"
    "pixel number\twavelength\tIref(red)\tIref(green)\tIref(blue)\tIref(total)\t"
    "wavelength\tTransmittance\tAbsorbance\r\n";

// Every block ends in this row; a block of real records has no other row
// without a number.
constexpr std::string_view kBlankRow = " \t \t \t \t \t \t  \t \t \t \t \t \t  \t \t \r\n";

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
    //: %2 is the system's reason
    throw ExportError(filled(VANTREL_TEXT("Export", "Cannot write to %1: %2"),
                             {oneLine(path), std::system_category().message(error)}));
}

// The longest cell of a row: a number and the group separator's space.
constexpr std::size_t kLongestCell = kMaxNumberChars + 1;

// A byte a row's cell may hold: a number as the export writes it (digits,
// a minus, E, NAN, INF, the decimal separator, which is ASCII punctuation)
// or the spaces of a blank cell and of the group separator.  No letter of
// a word typed by hand.
bool rowByte(unsigned char c)
{
    if ((c >= '0' && c <= '9') || c == ' ' || c == 'E' || c == 'N' || c == 'A' || c == 'I' || c == 'F')
        return true;
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

// Whether line (without its CR LF) could be a row of a block: 15 cells,
// none empty, of a number's bytes, the second and third groups starting
// with the group separator's space.  A partial line, the end of a block
// cut short, may stop anywhere, between its CR and LF too.
bool rowShaped(std::string_view line, bool partial)
{
    int tabs = 0;
    std::size_t cellStart = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == '\t') {
            if (++tabs > 14 || i == cellStart)
                return false;
            cellStart = i + 1;
        } else if (c == '\r' && partial && tabs == 14 && i + 1 == line.size()) {
            return i > cellStart;
        } else if (!rowByte(c) || i - cellStart >= kLongestCell
                   || ((tabs == 6 || tabs == 12) && i == cellStart && c != ' ')) {
            return false;
        }
    }
    return partial || (tabs == 14 && line.size() > cellStart);
}

// Whether a row-shaped partial line holds a whole row, only its CR LF or
// LF missing.
bool wholeRow(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return std::count(line.begin(), line.end(), '\t') == 14 && !line.ends_with('\t');
}

// Whether text is nothing but rows with numbers, the last perhaps partial.
bool numberRowsOnly(std::string_view text)
{
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string_view::npos; from = end + 2) {
        const std::string_view line = text.substr(from, end - from);
        if (!rowShaped(line, false) || line == kBlankRow.substr(0, kBlankRow.size() - 2))
            return false;
    }
    return rowShaped(text.substr(from), true);
}

// Whether text, what follows a whole header, is provably a block cut
// short: no row at all, or rows ending in a part of one that is not yet a
// whole row.  The header promises no number of rows, so a block whose last
// line is a whole row may be complete, only its closing blank row lost (by
// hand, or by another program): it is never taken for one cut short.
bool rowsCutShort(std::string_view text)
{
    if (text.empty())
        return true;
    const std::size_t lastEnd = text.rfind("\r\n");
    const std::string_view last = lastEnd == std::string_view::npos ? text : text.substr(lastEnd + 2);
    return !last.empty() && !wholeRow(last) && numberRowsOnly(text);
}

// Whether a piece from within one line, its start unknown, could be part of
// a row: a number's bytes and tabs, no cell longer than a row's.
bool rowPiece(std::string_view piece)
{
    std::size_t cell = 0;
    int tabs = 0;
    for (const char c : piece) {
        if (c == '\t') {
            if (++tabs > 14)
                return false;
            cell = 0;
        } else if (!rowByte(static_cast<unsigned char>(c)) || ++cell > kLongestCell) {
            return false;
        }
    }
    return true;
}

// What the last bytes of an export file say of its end.
struct FileEnd {
    enum Kind { leave, cutShort, readMore } kind = leave;
    std::size_t cutAt = 0;  // where the block cut short starts, in the bytes read
};

// The least of a file's end read at once: a header, a blank row and a row
// whole, so that the end read decides as the whole file would.
constexpr std::uint64_t kSmallestTail = 4096;
static_assert(kSmallestTail > kHeader.size() + kBlankRow.size() + 15 * (kLongestCell + 1) + 2);

// tail: the file's last bytes (at least kSmallestTail), the whole file when
// `fromStart`.  A block cut short is a header with nothing after it but
// rows and a part of a row that is not yet whole, or a part of a header at
// the file's start or right after a whole block.  Anything else at the end
// (a whole block, one that lost its closing blank row, another program's
// text) is not ours to remove.
FileEnd readFileEnd(std::string_view tail, bool fromStart)
{
    if (tail.empty() || tail.ends_with(kBlankRow))
        return {};
    for (std::size_t length = std::min(tail.size(), kHeader.size() - 1); length > 0; --length) {
        const std::size_t at = tail.size() - length;
        if (tail.substr(at) == kHeader.substr(0, length)
            && ((at == 0 && fromStart) || tail.substr(0, at).ends_with(kBlankRow)))
            return {FileEnd::cutShort, at};
    }
    const std::size_t header = tail.rfind(kHeader);
    if (header != std::string_view::npos) {
        if (rowsCutShort(tail.substr(header + kHeader.size())))
            return {FileEnd::cutShort, header};
        return {};
    }
    if (fromStart)
        return {};
    // Its header may lie further back, if what was read so far is rows
    // ending in a part of one; the first line read may be any part of one.
    const std::size_t firstLineEnd = tail.find("\r\n");
    if (firstLineEnd == std::string_view::npos)
        return rowPiece(tail) ? FileEnd{FileEnd::readMore} : FileEnd{};
    const std::string_view rows = tail.substr(firstLineEnd + 2);
    if (rows.empty() || !rowsCutShort(rows))
        return {};
    return {FileEnd::readMore};
}

// What puts a block after a blank row at the end of a file that does not
// end in a whole export, given its last bytes: a line end when the last
// line has none, then a blank row unless that line is one.  Nothing after
// a whole block or in an empty file.
std::string separatorAfter(std::string_view end)
{
    if (end.empty() || end.ends_with(kBlankRow))
        return {};
    std::string separator = end.ends_with('\n') ? "" : end.ends_with('\r') ? "\n" : "\r\n";
    if (!(std::string(end) + separator).ends_with(kBlankRow))
        separator += kBlankRow;
    return separator;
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
        try {
            for (int attempt = 0; attempt < 100; ++attempt) {
                open();
                if (lock())
                    return;
                ::close(fd_);
                fd_ = -1;
            }
            throwExportError(path_, EAGAIN);
        } catch (...) {
            // No destructor runs for a constructor that throws.
            if (fd_ >= 0)
                ::close(fd_);
            throw;
        }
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

    // Under the lock no other export is writing: a block cut short at the
    // end was left by one that was killed, and later blocks must not follow
    // it.  Returns the bytes removed.
    std::uintmax_t removeCutShort()
    {
        if (!readable_ || size_ == 0)
            return 0;
        const auto at = static_cast<off_t>(wholeExportsEnd(static_cast<std::uint64_t>(size_), [this](std::uint64_t from) {
            return readFrom(static_cast<off_t>(from), size_);
        }));
        if (at == size_)
            return 0;
        while (::ftruncate(fd_, at) != 0)
            if (errno != EINTR)
                throw ExportError(filled(VANTREL_TEXT("Export", "Cannot write to %1: it ends in an export "
                                                                "cut short that could not be removed (%2)"),
                                         {oneLine(path_), std::system_category().message(errno)}));
        const auto removed = static_cast<std::uintmax_t>(size_ - at);
        size_ = at;
        return removed;
    }

    // What goes before the block so that it follows a blank row (see
    // separatorAfter); nothing for a file that cannot be read.
    std::string separator() const
    {
        if (!readable_)
            return {};
        return separatorAfter(readFrom(std::max<off_t>(0, size_ - static_cast<off_t>(kBlankRow.size())), size_));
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
            throwNotRegular();
        // Opening without O_CREAT first tells a file we made from one that
        // was there, so a failure removes only what this export created.
        // Read access lets the end of the file be checked; a file that
        // grants writing only is appended to unchecked.
        created_ = false;
        int flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NONBLOCK;
        fd_ = openRetrying(path_, flags, 0);
        if (fd_ < 0 && errno == EACCES) {
            flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
            fd_ = openRetrying(path_, flags, 0);
        }
        readable_ = (flags & O_ACCMODE) == O_RDWR;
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
            throwNotRegular();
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

    [[noreturn]] void throwNotRegular() const
    {
        throw ExportError(filled(VANTREL_TEXT("Export", "Cannot write to %1: it is not a regular file"), {oneLine(path_)}));
    }

    // The file's bytes from `from` up to `to`.
    std::string readFrom(off_t from, off_t to) const
    {
        std::string bytes(static_cast<std::size_t>(to - from), '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done, from + off_t(done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                throwExportError(path_, got < 0 ? errno : EIO);
            done += static_cast<std::size_t>(got);
        }
        return bytes;
    }

    [[noreturn]] void failAndRollBack(int error)
    {
        // Still under the lock: only what this export added goes.  A file
        // this export made that cannot be removed is at least emptied.
        bool undone = created_ && size_ == 0 && ::unlink(path_.c_str()) == 0;
        int undoError = 0;
        if (!undone) {
            undone = ::ftruncate(fd_, size_) == 0;
            undoError = errno;
        }
        if (!undone)
            throw ExportError(filled(VANTREL_TEXT("Export", "Cannot write to %1: %2; the part written could not be "
                                                            "taken back (%3), so the file may end in part of this "
                                                            "block until the next export removes it"),
                                     {oneLine(path_), std::system_category().message(error),
                                      std::system_category().message(undoError)}));
        throwExportError(path_, error);
    }

    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool readable_ = false;
    off_t size_ = 0;
};

}  // namespace

std::size_t wholeExportsEnd(std::string_view text)
{
    const FileEnd end = readFileEnd(text, true);
    return end.kind == FileEnd::cutShort ? end.cutAt : text.size();
}

std::uint64_t wholeExportsEnd(std::uint64_t size, const std::function<std::string(std::uint64_t from)>& read,
                              std::uint64_t firstRead)
{
    // A million band points, far more than any photograph gives, make a
    // block of some 200 MB: rows with no header nearer are no export's.
    constexpr std::uint64_t kLongestSearch = std::uint64_t{256} << 20;
    for (std::uint64_t want = std::max(firstRead, kSmallestTail);; want *= 2) {
        const std::uint64_t from = size > want ? size - want : 0;
        const FileEnd end = readFileEnd(read(from), from == 0);
        if (end.kind == FileEnd::cutShort)
            return from + end.cutAt;
        if (end.kind == FileEnd::leave || want >= kLongestSearch)
            return size;
    }
}

ExportAppended appendExport(const std::string& path, const std::string& block)
{
    LockedExport file(path);
    ExportAppended appended;
    appended.cutShortRemoved = file.removeCutShort();
    const std::string separator = file.separator();
    appended.endKept = !separator.empty();
    file.append(separator.empty() ? block : separator + block);
    file.close();
    return appended;
}

std::string cutShortRemovedText(const std::string& path, std::uintmax_t bytes)
{
    //: A clause, also said as a sentence of its own
    return filled(VANTREL_TEXT("Export", "removed an export cut short at the end of %1 (%2 bytes, left by an export "
                                         "that was stopped) before adding this one"),
                  {quotedText(path), std::to_string(bytes)});
}

std::string endKeptText(const std::string& path)
{
    //: A clause, also said as a sentence of its own
    return filled(VANTREL_TEXT("Export", "kept the end of %1 as it was, since it is no export cut short (a block that "
                                         "lost its closing blank row, or other text), and added this export after a "
                                         "blank row"),
                  {quotedText(path)});
}
