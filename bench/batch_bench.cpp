// vantrel-batch on two 24-megapixel JPEGs against its floor: djpeg decoding
// the same two files at the same time (on two cores).  Each round runs the
// floor and each band once, interleaved, and reports the median wall time,
// its ratio to the floor's, and the peak resident memory of the tool.
//
//   batch_bench [rounds]        (default 15)
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Colour across noise, as a camera gives it, unclipped.
void photograph(const std::string& path, unsigned seed)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::mt19937 rng(seed);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int noise = static_cast<int>(rng() & 0x1F);
            row[x] = qRgb(x * 200 / kWidth / 2 + noise, 100 + noise, 200 - x * 200 / kWidth / 2 + noise);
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
Run runAll(const std::vector<std::vector<std::string>>& commands)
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    // The photographs are made by a child: a child's peak memory counts that
    // of the process it was started from, which therefore stays small.
    if (argc == 3 && std::strcmp(argv[1], "--make-photographs") == 0) {
        photograph(std::string(argv[2]) + "/sample.jpg", 1);
        photograph(std::string(argv[2]) + "/reference.jpg", 2);
        return 0;
    }
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir dir;
    runAll({{QCoreApplication::applicationFilePath().toStdString(), "--make-photographs", dir.path().toStdString()}});
    const std::string sample = dir.filePath(QStringLiteral("sample.jpg")).toStdString();
    const std::string reference = dir.filePath(QStringLiteral("reference.jpg")).toStdString();

    const std::string tool = VANTREL_BATCH_PATH;
    const auto batch = [&](const char* blue, const char* red) {
        return std::vector<std::string>{tool, "--sample", sample, "--reference", reference, "--sample-blue", blue,
                                        "--sample-red", red, "--reference-blue", blue, "--reference-red", red,
                                        "--width", "99", "--trace", "transmittance", "--export", "-"};
    };
    // Across the picture at mid height; and rising 30 degrees across most of it.
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> commands;
    } cases[] = {
        {"djpeg, both at once (floor)", {{"djpeg", "-outfile", "/dev/null", sample},
                                         {"djpeg", "-outfile", "/dev/null", reference}}},
        {"vantrel-batch, horizontal band", {batch("100,2000", "5900,2000")}},
        {"vantrel-batch, 30 degree band", {batch("300,3700", "5999,409")}},
    };

    std::vector<std::vector<double>> times(std::size(cases));
    std::vector<long> peaks(std::size(cases), 0);
    for (int r = 0; r < rounds; ++r)
        for (std::size_t c = 0; c < std::size(cases); ++c) {
            const Run run = runAll(cases[c].commands);
            times[c].push_back(run.seconds);
            peaks[c] = std::max(peaks[c], run.peakKiB);
        }
    const double floor = median(times[0]);
    std::printf("%d rounds, two %d x %d JPEGs\n", rounds, kWidth, kHeight);
    for (std::size_t c = 0; c < std::size(cases); ++c)
        std::printf("%-34s median %6.1f ms  %.2f x the floor  peak memory %5.1f MiB\n", cases[c].name,
                    1000 * median(times[c]), median(times[c]) / floor, peaks[c] / 1024.0);
    return 0;
}
