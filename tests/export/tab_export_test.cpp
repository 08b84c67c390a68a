// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/tab_export.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iomanip>
#include <iterator>
#include <limits>
#include <locale>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The program's number output must not follow the process locale; the
// oracle below (printf) does, so it is pinned.
class ClassicLocale final : public testing::Environment {
public:
    void SetUp() override
    {
        // Both settings are needed: the C locale steers printf, the C++ global locale steers
        // streams created afterwards.
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};
// Registering during static initialisation puts the environment in place before the tests start.
// GoogleTest takes ownership of the object, so it must not be deleted here.
const testing::Environment* const classicLocale = testing::AddGlobalTestEnvironment(new ClassicLocale);

struct FormatCase {
    double value;
    char separator;
    const char* text;
};

// GoogleTest finds this overload by its name and argument type when it prints a parameter.
// Seventeen digits tell any two doubles apart, so 720.0000000000001 is not shown as 720.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << std::setprecision(17) << c.value << " with " << c.separator;
}

const double kInf = std::numeric_limits<double>::infinity();

// The cases fix the format: 15 significant digits, no trailing zeros, fixed notation from 1E-4 up
// to but not including 1E15, and an exponent without plus sign or padding. The notation is chosen
// after rounding: the double just below 1e15 is 999999999999999.875, which rounds up to 16 digits
// and so is written 1E15. Negative zero loses its sign.
const FormatCase kFormatCases[] = {
    {400, '.', "400"},
    {0.5, '.', "0.5"},
    {1.2e-6, '.', "1.2E-6"},
    {1e-6, '.', "1E-6"},
    {-1.2345, '.', "-1.2345"},
    {-0.12345, '.', "-0.12345"},
    {0.1 + 0.2, '.', "0.3"},
    {1.0 / 3.0, '.', "0.333333333333333"},
    {2.0 / 3.0, '.', "0.666666666666667"},
    {123456.7891234567, '.', "123456.789123457"},
    {720.0000000000001, '.', "720"},
    {100, '.', "100"},
    {-37, '.', "-37"},
    {1e14, '.', "100000000000000"},
    {12345678901234.5, '.', "12345678901234.5"},
    // Exactly halfway at the sixteenth digit: to the even neighbour.
    {12345678901234.25, '.', "12345678901234.2"},
    {12345678901234.75, '.', "12345678901234.8"},
    {0.000123456789012345678, '.', "0.000123456789012346"},
    // The lower edge of fixed notation, on both sides and after rounding.
    {0.0001, '.', "0.0001"},
    {-0.0001, '.', "-0.0001"},
    {0.00009999, '.', "9.999E-5"},
    {std::nextafter(1e-4, 0.0), '.', "0.0001"},
    {9.999999999999994e-5, '.', "9.99999999999999E-5"},
    // The upper edge.
    {999999999999999, '.', "999999999999999"},
    {999999999999999.375, '.', "999999999999999"},
    {std::nextafter(1e15, 0.0), '.', "1E15"},
    {1e15, '.', "1E15"},
    {-1e15, '.', "-1E15"},
    {1000000000000001, '.', "1E15"},
    {1.5e20, '.', "1.5E20"},
    {-1.5e20, '.', "-1.5E20"},
    {1.25e-300, '.', "1.25E-300"},
    {5e-324, '.', "4.94065645841247E-324"},
    {std::numeric_limits<double>::max(), '.', "1.79769313486232E308"},
    {0.0, '.', "0"},
    {-0.0, '.', "0"},
    {std::numeric_limits<double>::quiet_NaN(), '.', "NAN"},
    {kInf, '.', "INF"},
    {-kInf, '.', "-INF"},
    {0.5, ',', "0,5"},
    {-1.2345, ',', "-1,2345"},
    {1.2e-6, ',', "1,2E-6"},
    {0.000123, ',', "0,000123"},
    {400, ',', "400"},
};

class FormatGeneral : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneral, WritesTheExpectedText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatGeneral(c.value, c.separator), c.text) << "value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatGeneral, testing::ValuesIn(kFormatCases));

// printf's %.15G rounds correctly and switches notation at the same
// exponents; only its exponent is padded and signed differently.
std::string printfgeneral(double value)
{
    // The longest text %.15G gives for a double has 22 characters, as in -4.94065645841247E-324,
    // so nothing is cut off.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    const std::size_t e = text.find('E');
    if (e == std::string::npos)
        return text;
    // For 1.2E-06 this is "-06": the sign is noted and removed, then the leading zeros, and 1.2E-6
    // is put together again. A plus sign is dropped for good.
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent[0] == '-';
    exponent.erase(0, 1);
    // The limit of size - 1 keeps one digit when the exponent is zeros alone.
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
}

TEST(FormatGeneralOracle, AgreesWithCorrectlyRoundedPrintfOverAllMagnitudes)
{
    // A fixed seed repeats the same sequence, so a failing value can be met again.
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // Exponents from -30 to 30 lie on both sides of the two changes of notation, at 1E-4 and
        // 1E15.
        double value = mantissa(rng) * std::pow(10.0, exponent(rng));
        if (i % 2)
            value = -value;
        // Whole numbers are mixed in because their trailing zeros and missing point take another
        // path than fractions. Values below one half become zero here and are skipped next.
        if (i % 7 == 0)
            value = std::round(value);
        if (value == 0)
            continue;  // printf keeps the sign of -0
        ASSERT_EQ(formatGeneral(value, '.'), printfgeneral(value)) << std::hexfloat << value;
    }
    // Either side of every decade and of the carry from 15 nines into it.
    for (int e = -30; e <= 30; ++e) {
        const double decade = std::pow(10.0, e);
        // The second edge is the halfway point under the decade: for 1 it is 0.9999999999999995,
        // which lies between 0.999999999999999 and 1 at 15 digits.
        for (double edge : {decade, 9.999999999999995 * decade / 10}) {
            double value = edge;
            // Four steps down and then eight values upwards test the edge itself, four doubles
            // below it and three above.
            for (int step = 0; step < 4; ++step)
                value = std::nextafter(value, 0.0);
            for (int step = 0; step < 8; ++step, value = std::nextafter(value, kInf))
                ASSERT_EQ(formatGeneral(value, '.'), printfgeneral(value)) << std::hexfloat << value;
        }
    }
    // Any bit pattern, subnormals and the extremes included.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = rng();
        double value;
        // Copying the bytes is the defined way to read the bits as a double. Infinities, NaN and
        // zero are left out below, as the table of cases covers them.
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && value != 0) {
            ASSERT_EQ(formatGeneral(value, '.'), printfgeneral(value)) << std::hexfloat << value;
        }
    }
}

SpectrumArray arrayof(std::vector<double> values) { return SpectrumArray(values); }

// Sets the wavelength alone; the tests here put transmittance and absorbance into the ratio's own
// arrays.
twavpair entryat(double wavelength)
{
    twavpair entry;
    entry.wavelengthd = wavelength;
    return entry;
}

// Sample 400-720 nm in 3 points, reference 410-730 nm in 5 points, and the 7
// merged entries up to 720 nm.
struct ThreeTables {
    TSpectrum sample;
    TSpectrum reference;
    TTA ratio;

    ThreeTables()
    {
        sample.numlambda = 3;
        // The middle wavelength differs from 560 in the sixteenth digit, so the export must write
        // plain 560.
        sample.wavelength = arrayof({400, 560.0000000000001, 720});
        sample.redintense = arrayof({120, 130, 140});
        sample.greenintense = arrayof({95, 96.5, 97});
        sample.blueintense = arrayof({60, 61, 0});
        sample.totalintense = arrayof({275, 287.5, 237});

        reference.numlambda = 5;
        reference.wavelength = arrayof({410, 490, 570, 650, 730});
        reference.redintense = arrayof({200, 210, 220, 230, 240});
        reference.greenintense = arrayof({180, 181, 182, 183, 184});
        reference.blueintense = arrayof({100, 101, 102, 103, 104});
        reference.totalintense = arrayof({480, 492, 504, 516, 528});

        ratio.numlambda = 7;
        for (double w : {400, 410, 490, 560, 570, 650, 720})
            ratio.wavelength.push_back(entryat(w));
        // The values are picked for their text: 1e-6 needs an exponent, 1/3 needs rounding, and
        // 0.0001 is the smallest power of ten still in fixed notation.
        ratio.trans = {0.5, 1e-6, 0.8, 1.0 / 3.0, 10, 0, 0.0001};
        // These need not be the logarithms of the values above, as the export writes both arrays
        // as given: 10 is paired with -1.2345, not -1.
        ratio.abs = {0.301029995663981, 6, 0.0969100130080564, 0.477121254719662, -1.2345, -0.12345, 4};
        ratio.Minlambda = 400;
        ratio.Maxlambda = 720;
    }
};

// Fifteen names in groups of six, six and three, matching the cells of a row. With its line end
// the header is 187 bytes long.
const std::string kHeader =
    "pixel number\twavelength\tIsample(red)\tIsample(green)\tIsample(blue)\tIsample(total)\t"
    "pixel number\twavelength\tIref(red)\tIref(green)\tIref(blue)\tIref(total)\t"
    "wavelength\tTransmittance\tAbsorbance\r\n";

// Fifteen blank cells, hence 14 tabs. This row closes a block and is how a later export recognises
// a whole one.
const std::string kBlankRow = " \t \t \t \t \t \t  \t \t \t \t \t \t  \t \t \r\n";

TEST(TabDelimitedBlock, WritesThreeGroupsOfDifferentLengthsByteForByte)
{
    const ThreeTables t;
    // The longest group sets the number of rows, here 7, and the shorter ones go on with blank
    // cells. The second and third groups start with an extra space, so a number there reads " 0"
    // and a blank cell has two spaces.
    const std::string expected = kHeader
        + "0\t400\t120\t95\t60\t275\t 0\t410\t200\t180\t100\t480\t 400\t0.5\t0.301029995663981\r\n"
        + "1\t560\t130\t96.5\t61\t287.5\t 1\t490\t210\t181\t101\t492\t 410\t1E-6\t6\r\n"
        + "2\t720\t140\t97\t0\t237\t 2\t570\t220\t182\t102\t504\t 490\t0.8\t0.0969100130080564\r\n"
        + " \t \t \t \t \t \t 3\t650\t230\t183\t103\t516\t 560\t0.333333333333333\t0.477121254719662\r\n"
        + " \t \t \t \t \t \t 4\t730\t240\t184\t104\t528\t 570\t10\t-1.2345\r\n"
        + " \t \t \t \t \t \t  \t \t \t \t \t \t 650\t0\t-0.12345\r\n"
        + " \t \t \t \t \t \t  \t \t \t \t \t \t 720\t0.0001\t4\r\n"
        + kBlankRow;
    EXPECT_EQ(tabDelimitedBlock(t.sample, t.reference, t.ratio, '.'), expected);
}

TEST(TabDelimitedBlock, BlankRowHasFifteenCellsWithTheGroupSpaces)
{
    // Cells 7 and 13 carry the group separator's space before their own.
    std::vector<std::string> cells;
    // The line end is cut off first, or it would stick to the last cell.
    std::stringstream row(kBlankRow.substr(0, kBlankRow.size() - 2));
    for (std::string cell; std::getline(row, cell, '\t');)
        cells.push_back(cell);
    ASSERT_EQ(cells.size(), 15u);
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i], (i == 6 || i == 12) ? "  " : " ") << "cell " << i + 1;

    // With all counts at zero no data row is written, and the closing blank row follows the header
    // directly.
    const TSpectrum none;
    const TTA nothing;
    EXPECT_EQ(tabDelimitedBlock(none, none, nothing, '.'), kHeader + kBlankRow);
}

TEST(TabDelimitedBlock, UsesTheGivenSeparatorForEveryNumberButNotTheHeader)
{
    TSpectrum sample;
    sample.numlambda = 1;
    sample.wavelength = arrayof({400.25});
    sample.redintense = arrayof({1.5});
    sample.greenintense = arrayof({2});
    sample.blueintense = arrayof({0.125});
    sample.totalintense = arrayof({3.625});
    TTA ratio;
    ratio.numlambda = 1;
    ratio.wavelength = {entryat(400.25)};
    ratio.trans = {1.2e-6};
    ratio.abs = {-0.12345};

    // The separator also goes into numbers with an exponent, as in 1,2E-6, while whole numbers
    // such as 2 stay as they are.
    EXPECT_EQ(tabDelimitedBlock(sample, TSpectrum{}, ratio, ','),
              kHeader + "0\t400,25\t1,5\t2\t0,125\t3,625\t  \t \t \t \t \t \t 400,25\t1,2E-6\t-0,12345\r\n"
                  + kBlankRow);
}

TEST(TabDelimitedBlock, LeavesCellsBlankWhereTheArraysAreShorterThanTheCount)
{
    ThreeTables t;
    // The counts and arrays disagree on purpose. A group's cells are written only for rows that
    // all its arrays reach: the sample stops after 3 rows, the reference after 2 because of its
    // totals, the ratio after 6 because of trans.
    t.sample.numlambda = 4;  // one more than its arrays hold
    t.reference.totalintense = arrayof({480, 492});
    t.ratio.numlambda = 8;
    t.ratio.trans.resize(6);

    const std::string block = tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < block.size();) {
        const std::size_t end = block.find("\r\n", from);
        // Without this check a missing line end would make end + 2 wrap round to 1 and the loop
        // would start over.
        ASSERT_NE(end, std::string::npos);
        lines.push_back(block.substr(from, end - from));
        from = end + 2;
    }
    // Rows 0 to 8, the count of the ratio's records.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], "1\t560\t130\t96.5\t61\t287.5\t 1\t490\t210\t181\t101\t492\t 410\t1E-6\t6");
    // Row 2: the reference's other arrays still have values here, but its totals have run out, so
    // the whole group is blank.
    EXPECT_EQ(lines[3], "2\t720\t140\t97\t0\t237\t  \t \t \t \t \t \t 490\t0.8\t0.0969100130080564");
    EXPECT_EQ(lines[4], " \t \t \t \t \t \t  \t \t \t \t \t \t 560\t0.333333333333333\t0.477121254719662");
    // Row 6: a wavelength and an absorbance exist, but trans holds six values, so all three cells
    // are blank.
    EXPECT_EQ(lines[7], " \t \t \t \t \t \t  \t \t \t \t \t \t  \t \t ");
    EXPECT_EQ(lines[9] + "\r\n", kBlankRow);
}

// A fresh folder under the system's temporary folder, removed afterwards.
class ExportFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::random_device seed;
        folder = fs::temp_directory_path()
            / ("vantrel_export_" + std::to_string(::getpid()) + "_" + std::to_string(seed()));
        // create_directory returns false for a folder that is already there, so a test never
        // starts among another run's files.
        ASSERT_TRUE(fs::create_directory(folder));
    }
    void TearDown() override
    {
        // With an error code the removal reports failure without throwing, so cleaning up cannot
        // fail a test.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static std::string contents(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        // Inserting an empty buffer sets the stream's fail bit but leaves the text empty, so an
        // empty file reads as "". So does a file that cannot be opened, which is why tests on
        // missing files ask fs::exists.
        bytes << in.rdbuf();
        return std::move(bytes).str();
    }

    static void writefile(const fs::path& file, const std::string& bytes)
    {
        // Replaces what the file held. The temporary stream is closed at the end of the statement,
        // so the bytes are in the file before the next step looks at it.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // The text of the ExportError that appendExport throws, or "" when none.
    static std::string failure(const std::string& path, const std::string& block)
    {
        // When nothing fails, the block has been appended as a side effect. Exceptions of other
        // types pass through and fail the test.
        try {
            appendExport(path, block);
        } catch (const ExportError& e) {
            return e.what();
        }
        return "";
    }

    fs::path folder;
};

TEST_F(ExportFile, SecondExportAppendsASecondBlock)
{
    const ThreeTables t;
    const std::string first = tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    const std::string second = tabDelimitedBlock(TSpectrum{}, TSpectrum{}, TTA{}, '.');
    const std::string path = (folder / "TabDelimitedVantrelData.txt").string();

    // The answer is no while the file does not exist and yes once the first export has made it.
    EXPECT_FALSE(exportAppends(path));
    appendExport(path, first);
    EXPECT_EQ(contents(path), first);

    EXPECT_TRUE(exportAppends(path));
    appendExport(path, second);
    EXPECT_EQ(contents(path), first + second);
}

TEST_F(ExportFile, AppendsToAFileOfOtherContentAndLeavesItsStartAlone)
{
    const fs::path path = folder / "collected.txt";
    const std::string earlier = "earlier measurement\r\nwith no final line end";
    writefile(path, earlier);
    ASSERT_TRUE(exportAppends(path.string()));
    EXPECT_TRUE(appendExport(path.string(), kHeader + kBlankRow).endKept);
    // The open last line is ended first, then a blank row separates the foreign text from the
    // header.
    EXPECT_EQ(contents(path), earlier + "\r\n" + kBlankRow + kHeader + kBlankRow);
}

TEST_F(ExportFile, DevicesAndPipesAreRefusedWithoutWaiting)
{
    // A FIFO nobody reads would block the open or the write for ever.
    const fs::path pipe = folder / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe.string(), std::string("/dev/full"), std::string("/dev/null")}) {
        // A device this system lacks would give another error, so it is skipped.
        if (!fs::exists(path))
            continue;
        EXPECT_FALSE(exportAppends(path)) << path;
        EXPECT_EQ(failure(path, kHeader + kBlankRow), "Cannot write to " + path + ": it is not a regular file");
    }
    // The refused pipe must still be there: a refusal may not replace or remove what is at the
    // path.
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(ExportFile, WritersTakeTurnsAndAFailedWriteTakesBackOnlyItsOwn)
{
    const fs::path path = folder / "shared.txt";
    const std::string first = kHeader + kBlankRow;
    writefile(path, first);
    // This process holds the lock as another export would.
    const int holder = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(holder, 0);
    // The lock hangs on this open file description, so exports that open the file themselves have
    // to wait for it.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    // Two exports in child processes: one whole, one whose file-size limit
    // stops it part way.
    const auto exportInChild = [&path, holder](std::size_t bytes, char fill, rlim_t limit) {
        // The copy of the descriptor that fork hands over shares the lock. Left open, it would
        // keep the lock held after the parent closes its own, and the child would wait for itself.
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(holder);  // the lock belongs to the holder's descriptor, not the child's copy
            if (limit) {
                const struct rlimit sizeLimit{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &sizeLimit);
                // With the signal ignored, a write past the limit fails with EFBIG and reaches the
                // code under test instead of killing the child.
                std::signal(SIGXFSZ, SIG_IGN);
            }
            try {
                // The fill letter shows in the file whose bytes they are. A child ends with 3 on
                // an export error and with 0 otherwise, by _exit, so that it does not run on into
                // the parent's tests.
                appendExport(path.string(), std::string(bytes, fill));
            } catch (const ExportError&) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        return child;
    };
    const std::string mine = kHeader + kBlankRow + kBlankRow;
    const pid_t whole = exportInChild(40, 'w', 0);
    // The limit leaves 150 bytes after the holder's block. The 400 bytes cannot fit whichever
    // child goes first, while the other child's 40 can.
    const pid_t failing = exportInChild(400, 'f', first.size() + mine.size() + 150);
    ASSERT_GT(whole, 0);
    ASSERT_GT(failing, 0);
    ::usleep(300000);
    // The pause gives both children time to reach the lock. A child that is slower than that makes
    // this check weaker but cannot make it fail.
    EXPECT_EQ(contents(path), first) << "an export wrote while another held the lock";

    // Written while the children wait, so an export that had noted the file's end before getting
    // the lock would take back or overwrite these bytes.
    ASSERT_EQ(::write(holder, mine.data(), mine.size()), static_cast<ssize_t>(mine.size()));
    ::close(holder);  // releases the lock

    int status = 0;
    ASSERT_EQ(::waitpid(whole, &status, 0), whole);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(::waitpid(failing, &status, 0), failing);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    // The failed export took back its part only, in whichever turn it came.
    EXPECT_EQ(contents(path), first + mine + std::string(40, 'w'));
}

TEST_F(ExportFile, FolderInTheWayFailsAndStaysAFolder)
{
    const fs::path path = folder / "results.txt";
    fs::create_directory(path);
    EXPECT_FALSE(exportAppends(path.string()));
    EXPECT_EQ(failure(path.string(), kHeader + kBlankRow),
              "Cannot write to " + path.string() + ": " + std::strerror(EISDIR));
    EXPECT_TRUE(fs::is_directory(path));
    // No file may have been made inside the folder either.
    EXPECT_TRUE(fs::is_empty(path));
}

TEST_F(ExportFile, MissingFolderFailsAndCreatesNothing)
{
    const fs::path path = folder / "not here" / "results.txt";
    EXPECT_FALSE(exportAppends(path.string()));
    EXPECT_EQ(failure(path.string(), kHeader + kBlankRow),
              "Cannot write to " + path.string() + ": " + std::strerror(ENOENT));
    // The export does not create missing folders on the way to its file.
    EXPECT_FALSE(fs::exists(folder / "not here"));
}

TEST_F(ExportFile, FailedWriteLeavesAnExistingFileAsItWas)
{
    const ThreeTables t;
    std::string big;
    // Forty headers alone come to 7480 bytes, so the text is sure to pass the limit of 4096.
    for (int i = 0; i < 40; ++i)
        big += tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    const fs::path path = folder / "earlier.txt";
    const std::string earlier = kHeader + "0\t400\t1\t2\t3\t6\r\n";
    writefile(path, earlier);

    std::string text;
    {
        // The limit lives for the inner block only, around the one export that has to fail.
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active);
        text = failure(path.string(), big);
    }
    EXPECT_EQ(text, "Cannot write to " + path.string() + ": " + std::strerror(EFBIG));
    // The bytes that fitted under the limit must be gone again, down to the old length.
    EXPECT_EQ(contents(path), earlier);
}

TEST_F(ExportFile, FailedWriteRemovesTheFileItCreated)
{
    const ThreeTables t;
    std::string big;
    for (int i = 0; i < 40; ++i)
        big += tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    const fs::path path = folder / "new.txt";

    std::string text;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active);
        text = failure(path.string(), big);
    }
    EXPECT_EQ(text, "Cannot write to " + path.string() + ": " + std::strerror(EFBIG));
    // There was no file before, so taking back the write means removing it, not leaving an empty
    // one.
    EXPECT_FALSE(fs::exists(path));
}

// An export of `points` band points with the numbers a real one has.
std::string longBlock(int points, char separator)
{
    std::vector<double> wavelength, red, green, blue, total, trans, absorbance;
    TTA ratio;
    for (int i = 0; i < points; ++i) {
        // 320.0 makes the division one of doubles. The last point stays below 720: with 40 points
        // the step is 8 nm and the end is 712.
        const double nm = 400 + 320.0 * i / points;
        wavelength.push_back(nm);
        // The remainders keep the channels within 0 to 4095 while the digits change from row to
        // row.
        red.push_back(3 * i % 4096);
        green.push_back(1000 + i % 977);
        blue.push_back(4095 - i % 3001);
        total.push_back(red.back() + green.back() + blue.back());
        ratio.wavelength.push_back(entryat(nm));
        // Runs from 0.25 to about 0.97 and never reaches zero, so the logarithm below is finite.
        // Most quotients by 137 do not end, which gives cells of full length.
        ratio.trans.push_back(0.25 + (i % 100) / 137.0);
        ratio.abs.push_back(-std::log10(ratio.trans.back()));
    }
    TSpectrum spectrum;
    spectrum.numlambda = points;
    spectrum.wavelength = arrayof(wavelength);
    spectrum.redintense = arrayof(red);
    spectrum.greenintense = arrayof(green);
    spectrum.blueintense = arrayof(blue);
    spectrum.totalintense = arrayof(total);
    ratio.numlambda = points;
    // The same spectrum serves as sample and reference, as only the size and shape of the text
    // matter.
    return tabDelimitedBlock(spectrum, spectrum, ratio, separator);
}

// Whether the first bytes of a block end in a whole row, its line end
// perhaps missing: a whole block that lost its closing blank row ends so
// too, and the header gives no count of rows to tell them apart.
bool endsInAWholeRow(const std::string& start)
{
    // The header alone has no row to keep, so a cut right behind it counts as cut short. Past this
    // check the header's own line end is there for rfind to find.
    if (start.size() <= kHeader.size())
        return false;
    std::string last = start.substr(start.rfind("\r\n") + 2);
    // The text ends in a line end behind the header, so its last row is complete.
    if (last.empty())
        return true;
    if (last.back() == '\r')
        last.pop_back();
    // Fourteen tabs and something after the last one make 15 cells. A last number cut in its
    // middle passes too, as 0.30 cannot be told from the start of 0.301.
    return std::count(last.begin(), last.end(), '\t') == 14 && last.back() != '\t';
}

TEST(ExportEnds, AnExportCutShortIsFoundWhereverItWasCutUnlessItEndsInAWholeRow)
{
    const ThreeTables t;
    const std::string whole = tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    // The comma block's numbers hold the separator.
    for (const std::string& cut : {whole, longBlock(40, ',')}) {
        // The cut block is tried behind a whole block, alone, and behind foreign text followed by
        // a whole block.
        for (const std::string& before : {whole, std::string(), "earlier notes\r\n" + whole}) {
            EXPECT_EQ(wholeExportsEnd(before + cut), before.size() + cut.size());
            int kept = 0;
            for (std::size_t length = 1; length < cut.size(); ++length) {
                const bool wholeRow = endsInAWholeRow(cut.substr(0, length));
                kept += wholeRow;
                // The end found is either the end of what came before or, where the cut falls on a
                // whole row, the end of the text itself.
                ASSERT_EQ(wholeExportsEnd(before + cut.substr(0, length)), before.size() + (wholeRow ? length : 0))
                    << length << " bytes of " << cut.size() << " after " << before.size();
            }
            // Shows that the loop has met cuts at a whole row, so both outcomes above were tested.
            EXPECT_GT(kept, 0);
        }
    }
}

TEST_F(ExportFile, AnExportCutShortAtTheEndIsRemovedBeforeTheNextBlock)
{
    const ThreeTables t;
    const std::string whole = tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    const std::string next = tabDelimitedBlock(TSpectrum{}, TSpectrum{}, TTA{}, ',');
    // The two extra bytes are the line end, so this is where the second row starts.
    const std::size_t firstRowEnd = whole.find("\r\n", kHeader.size()) + 2;
    const fs::path path = folder / "cut.txt";
    // In the header, right after it, inside the first row, inside the second
    // row (part way through the block), inside the closing blank row.
    for (const std::size_t length : {std::size_t{1}, std::size_t{40}, kHeader.size(), kHeader.size() + 9,
                                     firstRowEnd + 7, whole.size() - 3}) {
        for (const std::string& before : {whole, std::string()}) {
            SCOPED_TRACE(std::to_string(length) + (before.empty() ? " alone" : " after a block"));
            writefile(path, before + whole.substr(0, length));
            const ExportAppended appended = appendExport(path.string(), next);
            // The export reports how many bytes it removed. Nothing of the old end is left to be
            // separated, so endKept is false and no blank row goes in between.
            EXPECT_EQ(appended.cutShortRemoved, length);
            EXPECT_FALSE(appended.endKept);
            EXPECT_EQ(contents(path), before + next);
        }
    }
    // A block whose header lies far back from the end.
    const std::string big = longBlock(6000, '.');
    ASSERT_GT(big.size(), 600000u);
    // These cuts leave hundreds of kilobytes behind the last header, so the search for it has to
    // reach far back. Three bytes off the end leave the blank row with an empty last cell.
    for (const std::size_t length : {big.size() / 3, big.size() - 3}) {
        writefile(path, whole + big.substr(0, length));
        EXPECT_EQ(appendExport(path.string(), next).cutShortRemoved, length);
        EXPECT_EQ(contents(path), whole + next);
    }
}

TEST_F(ExportFile, AnEndThatIsNoExportCutShortIsLeftAlone)
{
    const ThreeTables t;
    const std::string whole = tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    const std::string row = "0\t400\t120\t95\t60\t275\t 0\t410\t200\t180\t100\t480\t 400\t0.5\t0.3\r\n";
    std::string rowsWithoutHeader;
    // Rows of the right shape but without a header do not count as an export, however many there
    // are.
    while (rowsWithoutHeader.size() < 200000)
        rowsWithoutHeader += row;
    // Each end and what goes between it and the next block: a blank row, after
    // a line end when its last line has none, unless it ends in a whole block.
    const struct {
        std::string end;
        std::string between;
    } ends[] = {
        {whole, ""},
        {whole + whole, ""},
        {"first\r\n", kBlankRow},
        {"earlier measurement\r\nwith no final line end", "\r\n" + kBlankRow},
        {whole + "notes typed after the block\r\n", kBlankRow},
        {"a step", "\r\n" + kBlankRow},  // ends as a header starts, after no block
        {whole + "p\r\n", kBlankRow},
        {kHeader + "0\t400\tthe rest typed by hand\r\n", kBlankRow},  // a header, then no row
        {kHeader + "0\t400\tthe rest typed", "\r\n" + kBlankRow},       // words, though no line end
        {whole + kHeader + row + "1\t2\t3\r\n", kBlankRow},              // a row of too few cells
        {whole + kHeader + row + kBlankRow + row, kBlankRow},             // a whole block, then rows of another program
        {rowsWithoutHeader, kBlankRow},
        {rowsWithoutHeader.substr(0, rowsWithoutHeader.size() - 20), "\r\n" + kBlankRow},
    };
    const std::string next = kHeader + kBlankRow;
    const fs::path path = folder / "kept.txt";
    for (const auto& [end, between] : ends) {
        SCOPED_TRACE(end.substr(end.size() > 40 ? end.size() - 40 : 0));
        writefile(path, end);
        const ExportAppended appended = appendExport(path.string(), next);
        EXPECT_EQ(appended.cutShortRemoved, 0u);
        // endKept is set exactly when something had to be put between the old end and the new
        // block.
        EXPECT_EQ(appended.endKept, !between.empty());
        EXPECT_EQ(contents(path), end + between + next);
    }
}

// A whole block whose closing blank row was lost (deleted by hand, or cut
// off by another program) cannot be told from one cut short at a row's end,
// since the header gives no count of rows: it is kept, and the next block
// follows it after a blank row.
TEST_F(ExportFile, ABlockThatLostItsClosingBlankRowIsKeptAndTheNextFollowsABlankRow)
{
    const ThreeTables t;
    const std::string earlier = tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    const std::string large = longBlock(720, '.');
    ASSERT_GT(large.size(), 70000u);  // as large as a photograph's band gives
    // Everything but the closing blank row, so the text ends with the last data row's line end.
    const std::string rows = large.substr(0, large.size() - kBlankRow.size());
    const std::string lastRowEnd = "\r\n";
    const std::string next = kHeader + kBlankRow;
    const fs::path path = folder / "edited.txt";
    // What goes in between completes the line first. If the closing blank row is there and lacks
    // just its line end, supplying that closes the block, and no second blank row is added.
    const struct {
        const char* name;
        std::string end;
        std::string between;
    } cases[] = {
        {"no closing blank row", rows, kBlankRow},
        {"nor the last row's line end", rows.substr(0, rows.size() - 2), lastRowEnd + kBlankRow},
        {"nor its LF", rows.substr(0, rows.size() - 1), "\n" + kBlankRow},
        {"the blank row without its line end", large.substr(0, large.size() - 2), lastRowEnd},
        {"the blank row without its LF", large.substr(0, large.size() - 1), "\n"},
    };
    for (const auto& c : cases) {
        for (const std::string& before : {std::string(), earlier}) {
            SCOPED_TRACE(std::string(c.name) + (before.empty() ? " alone" : " after a block"));
            writefile(path, before + c.end);
            const ExportAppended appended = appendExport(path.string(), next);
            EXPECT_EQ(appended.cutShortRemoved, 0u);
            EXPECT_TRUE(appended.endKept);
            EXPECT_EQ(contents(path), before + c.end + c.between + next);
        }
    }
    // A block of ours cut short after such a block is removed; the one
    // before it is kept and followed by a blank row.
    writefile(path, rows + large.substr(0, 5000));
    // The 5000 bytes stop inside a row, so they are removed. The block before them then forms the
    // end and still lacks its closing row, which is why endKept is true although bytes were
    // removed.
    const ExportAppended appended = appendExport(path.string(), next);
    EXPECT_EQ(appended.cutShortRemoved, 5000u);
    EXPECT_TRUE(appended.endKept);
    EXPECT_EQ(contents(path), rows + kBlankRow + next);
}

// A child that appends a long export to the file, killed at a random moment:
// after a delay, or by the file-size limit (ulimit -f) as a tool that does
// not ignore SIGXFSZ would be.  The next export finds whole blocks only,
// adds its own after them, and the file then holds whole blocks only.
TEST_F(ExportFile, AKilledExportLeavesWholeBlocksForTheNextOne)
{
    const ThreeTables t;
    const std::string earlier = tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    const std::string large = longBlock(8000, '.');
    const std::string next = kHeader + kBlankRow;
    const fs::path path = folder / "killed.txt";
    std::mt19937 random(20261217);
    // The two counters are only recorded at the end, not checked, since timing decides how often
    // each case comes up.
    int cutShort = 0;
    int keptAtAWholeRow = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        writefile(path, earlier);
        const bool byLimit = round % 2 == 1;
        // Drawn before the fork so that the parent's generator moves on; a number drawn in the
        // child would be lost with it. The limit lies at least one byte short of the full block,
        // so these children cannot finish it.
        const rlim_t limit = earlier.size() + random() % large.size();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (byLimit) {
                // An ignored signal would be inherited and turn the kill into a plain write error,
                // so the default action is set.
                std::signal(SIGXFSZ, SIG_DFL);
                const struct rlimit sizeLimit{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &sizeLimit);
            }
            try {
                appendExport(path.string(), large);
            } catch (const ExportError&) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        if (!byLimit) {
            ::usleep(static_cast<useconds_t>(random() % 4000));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        // After this the child is gone and its lock with it, so the file no longer changes. The
        // status is only shown in a message, as being killed is a normal end here.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::size_t left = fs::file_size(path);
        cutShort += left != earlier.size() && left != earlier.size() + large.size();
        // Read before the next export, which may shorten the file.
        const std::string leftBytes = contents(path);
        const ExportAppended appended = appendExport(path.string(), next);
        const std::string after = contents(path);
        // Cut at a whole row the block cannot be told from one that lost its
        // closing blank row: it is kept, the next after a blank row.
        const bool atAWholeRow = left > earlier.size() && left < earlier.size() + large.size()
                                 && endsInAWholeRow(leftBytes.substr(earlier.size()));
        keptAtAWholeRow += atAWholeRow;
        if (atAWholeRow) {
            ASSERT_TRUE(appended.endKept);
            ASSERT_EQ(leftBytes, earlier + large.substr(0, left - earlier.size()));
            // What was there must stay byte for byte.
            ASSERT_EQ(after.substr(0, left), leftBytes);
            ASSERT_TRUE(after.ends_with(kBlankRow + next)) << after.substr(left);
            // Two bytes are allowed for the line end that is supplied if the cut fell before it.
            ASSERT_LE(after.size(), left + 2 + kBlankRow.size() + next.size());
        } else {
            // In the other cases the killed block is either gone entirely or there in full.
            ASSERT_TRUE(after == earlier + next || after == earlier + large + next)
                << "status " << status << ", " << after.size() << " bytes, " << appended.cutShortRemoved << " removed";
        }
    }
    RecordProperty("RoundsCutShort", cutShort);
    RecordProperty("RoundsCutAtAWholeRow", keptAtAWholeRow);
}

// Makes the given system calls of this process fail with EIO from now on.
bool failSystemCalls(std::initializer_list<long> calls)
{
#if defined(__x86_64__)
    const std::uint32_t arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    const std::uint32_t arch = AUDIT_ARCH_AARCH64;
#else
    // Without a known architecture the call numbers cannot be checked, so the caller is told that
    // nothing was set up.
    return false;
#endif
    // Call numbers mean different calls on different architectures. The program loads the
    // architecture first: a match jumps over the next instruction, anything else is allowed at
    // once. Then it loads the call number.
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const long call : calls) {
        // Jump distances count the instructions to skip: a match goes on to the error return, any
        // other number skips it and meets the next comparison.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
        // The call is not carried out; the process just sees it fail with EIO.
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    // Taken after the last push_back, as growing the vector may move its storage and leave the
    // pointer dangling.
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // The kernel accepts a filter from an unprivileged process only after no_new_privs is set, so
    // the order matters. Neither setting can be undone, so this belongs in a child process.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

TEST_F(ExportFile, ARollbackThatFailsSaysThePartWrittenMayRemain)
{
    const ThreeTables t;
    const std::string earlier = tabDelimitedBlock(t.sample, t.reference, t.ratio, '.');
    const std::string large = longBlock(2000, '.');
    const std::string next = kHeader + kBlankRow;
    const struct {
        const char* name;
        bool existing;
    } cases[] = {{"existing.txt", true}, {"new.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / c.name;
        if (c.existing)
            writefile(path, earlier);
        // The pipe carries the error text from the child, whose memory the parent cannot see.
        int said[2];
        ASSERT_EQ(::pipe(said), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(said[0]);
            std::signal(SIGXFSZ, SIG_IGN);
            // 8192 bytes leave room for the earlier block and part of the new one, so there is
            // something to take back when the write fails.
            const struct rlimit sizeLimit{8192, 8192};
            ::setrlimit(RLIMIT_FSIZE, &sizeLimit);
            // Neither taking the part back nor removing the file made can work.
            if (!failSystemCalls({SYS_ftruncate, SYS_unlinkat,
#ifdef SYS_unlink
                                  SYS_unlink
#endif
                                 }))
                ::_exit(4);
            std::string text;
            try {
                appendExport(path.string(), large);
            } catch (const ExportError& e) {
                text = e.what();
            }
            (void)!::write(said[1], text.data(), text.size());
            ::_exit(0);
        }
        ::close(said[1]);
        std::string text;
        char buffer[512];
        // Reads until the child's end closes. The parent has closed its own write end above, or
        // this loop would not end.
        for (ssize_t got; (got = ::read(said[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        ::close(said[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Exit code 4 means the filter could not be installed; the message checks below would then
        // say nothing about the rollback.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the system calls could not be made to fail";
        // Two errors are named: EFBIG stopped the write and EIO stopped the rollback.
        EXPECT_EQ(text, "Cannot write to " + path.string() + ": " + std::strerror(EFBIG) +
                            "; the part written could not be taken back (" + std::strerror(EIO) +
                            "), so the file may end in part of this block until the next export removes it");
        const std::string before = c.existing ? earlier : std::string();
        const std::string left = contents(path);
        ASSERT_GT(left.size(), before.size());
        EXPECT_EQ(left.substr(0, before.size()), before);
        // The next export removes it.
        EXPECT_EQ(appendExport(path.string(), next).cutShortRemoved, left.size() - before.size());
        EXPECT_EQ(contents(path), before + next);
    }
}

}  // namespace
