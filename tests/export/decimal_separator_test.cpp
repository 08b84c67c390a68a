// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/decimal_separator.h"
#include "export/locale_environment.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

// The user's separator when the single-byte export can carry it, the point
// otherwise: Egyptian Arabic writes U+066B.
TEST(DecimalSeparator, TheUsersWhenItIsOneAsciiCharacter)
{
    const struct {
        QLocale locale;
        char separator;
    } cases[] = {
        {QLocale::c(), '.'},
        {QLocale(QLocale::German, QLocale::Germany), ','},
        {QLocale(QLocale::English, QLocale::UnitedStates), '.'},
        {QLocale(QLocale::Arabic, QLocale::Egypt), '.'},
    };
    // The default locale belongs to the whole process, so it is put back at the end. A failed
    // EXPECT does not leave the test, so a mismatch still reaches that line.
    const QLocale saved;
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(userDecimalSeparator(), c.separator) << c.locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

// Without Qt the separator is settled only where Qt's own answer is known,
// and it is Qt's.  Qt reads the environment once, so each case runs in a
// child process that has not asked Qt yet.
TEST(DecimalSeparator, WithoutQtOnlyWhereTheEnvironmentNamesNoLocale)
{
    // The variables count in the order LC_ALL, LC_NUMERIC, LANG, and an empty one counts as unset.
    // The first that is left decides: "de_DE" in LC_ALL gives no answer although the other two say
    // "C".
    const struct {
        const char* all;
        const char* numeric;
        const char* lang;
        std::optional<char> known;
    } cases[] = {
        {nullptr, nullptr, nullptr, '.'},
        {"", "", "", '.'},
        {nullptr, nullptr, "C", '.'},
        {nullptr, nullptr, "C.UTF-8", '.'},
        {nullptr, nullptr, "POSIX", '.'},
        {"C", nullptr, "de_DE.UTF-8", '.'},
        {nullptr, "C.UTF-8", "de_DE.UTF-8", '.'},
        {"", "", "de_DE.UTF-8", std::nullopt},
        {nullptr, "de_DE.UTF-8", "C", std::nullopt},
        {"de_DE", "C", "C", std::nullopt},
        {nullptr, nullptr, "en_US.UTF-8", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.numeric ? c.numeric : "-") + " " +
                     (c.lang ? c.lang : "-"));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A null value removes the variable, which keeps the unset cases apart from the empty
            // ones.
            const auto set = [](const char* name, const char* value) {
                if (value)
                    ::setenv(name, value, 1);
                else
                    ::unsetenv(name);
            };
            set("LC_ALL", c.all);
            set("LC_NUMERIC", c.numeric);
            set("LANG", c.lang);
            // Asked before userDecimalSeparator, so this answer cannot lean on anything Qt has
            // already set up.
            const std::optional<char> known = decimalSeparatorWithoutQt();
            // A '-' stands for no answer, as no case expects it as a separator.
            const char answers[2] = {known ? *known : '-', userDecimalSeparator()};
            const bool written = ::write(pipeEnds[1], answers, 2) == 2;
            ::_exit(written ? 0 : 1);
        }
        ::close(pipeEnds[1]);
        char answers[2] = {};
        // The parent's write end is closed by now, so a child that dies before writing ends this
        // read with 0 bytes instead of leaving it waiting.
        const bool read = ::read(pipeEnds[0], answers, 2) == 2;
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(read && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(answers[0], c.known.value_or('-'));
        // Where no answer is expected, Qt's own separator is sent back but not compared.
        if (c.known) {
            EXPECT_EQ(answers[1], *c.known);
        }
    }
}
