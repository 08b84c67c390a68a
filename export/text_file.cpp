// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Checks type and size on the same descriptor it then reads, so a path renamed meanwhile cannot
// swap the file; every failure returns through one helper, with empty text.
TextFile readTextFile(const std::string& path, std::size_t largest)
{
    TextFile file;
    const auto failed = [&file](TextFile::Fault fault, int error = 0) {
        file.text.clear();
        file.fault = fault;
        file.error = error;
        return file;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(TextFile::Fault::unreadable, errno);
    // Closes the descriptor on every return below; errno is passed to the helper before this close
    // can change it.
    const struct Closing {
        int fd;
        ~Closing() { ::close(fd); }
    } closing{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return failed(TextFile::Fault::unreadable, errno);
    if (!S_ISREG(info.st_mode))
        return failed(TextFile::Fault::notRegular);
    if (static_cast<std::size_t>(info.st_size) > largest)
        return failed(TextFile::Fault::tooLarge);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // One byte past the largest tells a file that grew meanwhile.
    file.text.resize(largest + 1);
    std::size_t done = 0;
    // A read may give fewer bytes than asked, so it repeats until end of file or a full buffer.
    while (done < file.text.size()) {
        const ssize_t n = ::read(fd, file.text.data() + done, file.text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(TextFile::Fault::unreadable, errno);
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // With largest 100 the buffer holds 101: done 100 passes, 101 is too large.
    if (done > largest)
        return failed(TextFile::Fault::tooLarge);
    // Drops the unread zero bytes.
    file.text.resize(done);
    return file;
}
