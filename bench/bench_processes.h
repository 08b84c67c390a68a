// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Running the batch tool and its floors as child processes, timed together.

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Colour across noise, as a camera gives it, unclipped.  A solution of
// the given absorbance at its peak (a band of light absorbed around the
// middle of the spectrum, Beer-Lambert) dims it; 0 for the reference.
// Of the benchmarks' 24-megapixel size unless given another.
inline void photograph(const std::string& path, unsigned seed, double absorbance = 0.0, int width = kWidth,
                       int height = kHeight)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 rng(seed);
    std::vector<double> transmitted(width);
    for (int x = 0; x < width; ++x) {
        const double across = (x - width / 2.0) / (width / 8.0);
        transmitted[x] = std::pow(10.0, -absorbance * std::exp(-across * across));
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = static_cast<int>(rng() & 0x1F);
            const double t = transmitted[x];
            row[x] = qRgb(static_cast<int>((x * 200 / width / 2 + noise) * t), static_cast<int>((100 + noise) * t),
                          static_cast<int>((200 - x * 200 / width / 2 + noise) * t));
        }
    }
    image.save(QString::fromStdString(path), "JPEG", 90);
}

struct Run {
    double seconds = 0;
    long peakKiB = 0;
};

// Runs the commands at once, output to /dev/null; the time until the last
// ends and the largest peak memory among them.
inline Run runAll(const std::vector<std::vector<std::string>>& commands)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> children;
    for (const auto& command : commands) {
        std::vector<char*> argv;
        for (const std::string& a : command)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            std::fprintf(stderr, "cannot start %s\n", argv[0]);
            std::exit(1);
        }
        children.push_back(pid);
    }
    Run run;
    for (const pid_t pid : children) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s failed\n", commands.front().front().c_str());
            std::exit(1);
        }
        run.peakKiB = std::max(run.peakKiB, usage.ru_maxrss);
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Commands run together, under a name.
struct Case {
    const char* name;
    std::vector<std::vector<std::string>> commands;
};

// Runs every case once a round, interleaved, the first case being the
// floor, and prints each one's median wall time, its ratio to the floor's
// and its peak memory under the title.  `settle` is a pause before each
// run, for a server the runs share to finish with the last one.
// `alsoAgainst`, when given, is the index of a second case every figure is
// set against too.
inline void compareToFloor(int rounds, const std::vector<Case>& cases, const std::string& title,
                           std::chrono::milliseconds settle = {}, std::size_t alsoAgainst = 0)
{
    std::vector<std::vector<double>> times(cases.size());
    std::vector<long> peaks(cases.size(), 0);
    for (int r = 0; r < rounds; ++r)
        for (std::size_t c = 0; c < cases.size(); ++c) {
            if (settle.count() > 0)
                ::usleep(static_cast<useconds_t>(settle.count() * 1000));
            const Run run = runAll(cases[c].commands);
            times[c].push_back(run.seconds);
            peaks[c] = std::max(peaks[c], run.peakKiB);
        }
    const double floor = median(times[0]);
    const double second = median(times[alsoAgainst < cases.size() ? alsoAgainst : 0]);
    std::printf("%d rounds, %s\n", rounds, title.c_str());
    for (std::size_t c = 0; c < cases.size(); ++c) {
        std::printf("%-38s median %7.1f ms  %.2f x the floor  peak memory %5.1f MiB", cases[c].name,
                    1000 * median(times[c]), median(times[c]) / floor, peaks[c] / 1024.0);
        if (alsoAgainst > 0 && alsoAgainst < cases.size())
            std::printf("  %.2f x %s", median(times[c]) / second, cases[alsoAgainst].name);
        std::printf("\n");
    }
}

}  // namespace bench
