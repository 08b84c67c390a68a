// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// While it lives, a reader that still waits on the FIFO after a generous
// while is let go: a writer opens the FIFO and closes it, so the reading
// ends (with nothing read) and the test fails on what it asserts instead
// of hanging.  released() says whether that was needed.
class FifoWatch final {
public:
    explicit FifoWatch(std::string fifo) : fifo_(std::move(fifo))
    {
        watching_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (done_.wait_for(lock, std::chrono::seconds(30), [this] { return over_; }))
                return;
            // A reader waiting in open() or read() counts as one, so this
            // open does not wait; ENXIO means no reader is there.
            const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                released_ = true;
                ::close(fd);
            }
        });
    }
    ~FifoWatch()
    {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        done_.notify_one();
        watching_.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // Call after the reading returned.
    bool released()
    {
        const std::lock_guard lock(mutex_);
        return released_;
    }

private:
    std::string fifo_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    bool released_ = false;
    std::thread watching_;
};
