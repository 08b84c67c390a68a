// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include "core/messages.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

void writeWholeFile(const QByteArray& native, const std::string& text, const QString& shown, const QString& failure)
{
    const auto fail = [&shown, &failure](int error) {
        throw VantrelError(failure.arg(shown, QString::fromLocal8Bit(std::strerror(error))).toStdString());
    };
    const int slash = native.lastIndexOf('/');
    QByteArray temporary = native.left(slash + 1) + ".vantrel-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        fail(errno);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temporary.constData());
            fail(error);
        }
        done += std::size_t(n);
    }
    // mkstemp makes the file private; what is written is shared as any file is.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        fail(error);
    }
    if (::close(fd) != 0 || ::rename(temporary.constData(), native.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(error);
    }
}

