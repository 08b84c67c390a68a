// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel_reading.h"

#include "core/extraction.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

RowChoice bandRowChoice(const TSpectrum& band, std::int32_t width, bool whole)
{
    return [band, width, whole](std::int32_t, std::int32_t height) {
        if (whole)
            return RowRange{0, height - 1};
        const RowRange rows = bandRows(band, width, height);
        // A band wholly outside the picture reads no row; one is kept all the same.
        return rows.empty() ? RowRange{0, 0} : rows;
    };
}

namespace {

// The cores this process may run on, as the scheduler allows it.
int usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0)
        return std::max(1, CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job,
                   const std::function<bool()>& cancelled, const std::function<void(std::size_t)>& finished)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            if (cancelled && cancelled())
                return;
            try {
                job(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
            if (finished)
                finished(i);
        }
    };
    const std::size_t threads = std::min<std::size_t>(count, static_cast<std::size_t>(usableCores()));
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        // Where no thread can be had (a process limit, little address
        // space for its stack) the jobs run on the threads there are.
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}
