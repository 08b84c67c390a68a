// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_prompts.h"
#include "widgets/field_text.h"
#include "windows/field_checks.h"

#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Every test fixes the user's number format and gives the previous one back.
class FieldChecks : public ::testing::Test {
protected:
    // Runs after the fixture's members are built, so saved already holds the earlier default when
    // this replaces it. Tests that leave the default alone therefore see a decimal point, whatever
    // the machine's own settings are.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    // The default locale is shared by the whole process, and two of the tests switch it to the
    // comma format in their bodies. Without this step that choice would leak into whichever test
    // runs next.
    void TearDown() override { QLocale::setDefault(saved); }

    const QLocale point = QLocale::c();
    // German writes a decimal comma and groups thousands with a point, so each of the two formats
    // uses the other's decimal separator. That makes a mix-up visible: 1,5 must read as 1.5 here
    // and must fail under the point format.
    const QLocale comma = QLocale(QLocale::German);

private:
    // A default-built QLocale copies the default in force at that moment. This works because the
    // fixture is constructed anew for each test before SetUp runs; filling it later would save the
    // replaced format.
    QLocale saved;
};

QString repeated(const char* piece, int count)
{
    return QString::fromLatin1(piece).repeated(count);
}

// Blanks and tabs are accepted before the number but not after it, and a sign must touch its
// digits. The result is an empty optional on refusal, which keeps a typed 0 apart from text that
// is no number.
TEST_F(FieldChecks, TextToIntTakesASignedDecimalNumberAndNothingElse)
{
    struct Case {
        QString text;
        std::optional<std::int32_t> value;
    };
    // The limit is on the value, not on the length: a minus, 26 zeros and a 1 still read as -1,
    // while 2147483648, one past the largest 32-bit value, must fail and not wrap. The smallest
    // value is written as -2147483647 - 1 because 2147483648 does not fit an int before the minus
    // is applied.
    const Case cases[] = {
        {QStringLiteral("0"), 0},
        {QStringLiteral("42"), 42},
        {QStringLiteral("   42"), 42},
        {QStringLiteral("\t 42"), 42},
        {QStringLiteral("+42"), 42},
        {QStringLiteral("-42"), -42},
        {QStringLiteral("  -5"), -5},
        {QStringLiteral("007"), 7},
        {QStringLiteral("-000000000000000000000000001"), -1},
        {QStringLiteral("2147483647"), 2147483647},
        {QStringLiteral("-2147483648"), -2147483647 - 1},
        {QStringLiteral("2147483648"), std::nullopt},
        {QStringLiteral("-2147483649"), std::nullopt},
        {QStringLiteral("99999999999999999999"), std::nullopt},
        {repeated("9", 1000), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("+"), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
        {QStringLiteral("- 5"), std::nullopt},
        {QStringLiteral("+-5"), std::nullopt},
        {QStringLiteral("42 "), std::nullopt},
        {QStringLiteral("1.0"), std::nullopt},
        {QStringLiteral("1e3"), std::nullopt},
        {QStringLiteral("1,000"), std::nullopt},
        {QStringLiteral("0x10"), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("12abc"), std::nullopt},
        {QString::fromUtf8("\u0664\u0662"), std::nullopt},  // Arabic-Indic digits
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because one row is a thousand nines and would flood a failure
        // report.
        SCOPED_TRACE(c.text.left(40).toStdString());
        // Two optionals are equal when both are empty or both hold the same number. EXPECT_EQ lets
        // the loop go on after a mismatch, so one run reports all failing rows.
        EXPECT_EQ(textToInt(c.text), c.value);
    }
}

// Unlike textToInt, the reader here also accepts blanks after the number. It takes an exponent and
// needs a digit on at least one side of the separator, so .5 and 5. pass but a lone point fails.
// Too large a number gives no value, while one too small to hold, such as 1e-400, becomes 0.
TEST_F(FieldChecks, TextToRealReadsOnlyTheGivenSeparatorAndFailsOnOverflow)
{
    struct Case {
        QString text;
        bool commaFormat;
        std::optional<double> value;
    };
    // Long enough that neither part of a row fits a double alone. A 1 with these 900 zeros is far
    // beyond the largest double, yet e-900 brings it back to exactly 1; likewise the 3 in the
    // 901st decimal place times 1e901 is 3. A reader that converts digits and exponent separately
    // would overflow or lose the value.
    const QString longZeros = repeated("0", 900);
    const Case cases[] = {
        {QStringLiteral("400"), false, 400.0},
        {QStringLiteral("400.04"), false, 400.04},
        {QStringLiteral("  -12.5\t "), false, -12.5},
        {QStringLiteral("+0.1"), false, 0.1},
        {QStringLiteral(".5"), false, 0.5},
        {QStringLiteral("5."), false, 5.0},
        {QStringLiteral("1.5"), false, 1.5},
        {QStringLiteral("1,5"), false, std::nullopt},
        {QStringLiteral("1,5"), true, 1.5},
        {QStringLiteral("1.5"), true, std::nullopt},
        {QStringLiteral(" 7,25e2 "), true, 725.0},
        {QStringLiteral("1.000,5"), true, std::nullopt},
        {QStringLiteral("5.5e2"), false, 550.0},
        {QStringLiteral("5.5E+2"), false, 550.0},
        {QStringLiteral("25e-1"), false, 2.5},
        {QStringLiteral("1e0000000000000000000000003"), false, 1000.0},
        {QStringLiteral("0e999999999999999999"), false, 0.0},
        // Read exactly: 2^53 + 1 lies halfway and goes to the even neighbour,
        // and a non-zero digit far beyond the first 800 still tips it up.
        {QStringLiteral("9007199254740993"), false, 9007199254740992.0},
        {QStringLiteral("9007199254740993.") + longZeros + QStringLiteral("1"), false, 9007199254740994.0},
        {QStringLiteral("1") + longZeros + QStringLiteral("e-900"), false, 1.0},
        {QStringLiteral("0.") + longZeros + QStringLiteral("3e901"), false, 3.0},
        {QStringLiteral("1.7976931348623157e308"), false, 1.7976931348623157e308},
        {QStringLiteral("1e-400"), false, 0.0},
        {QStringLiteral("1e400"), false, std::nullopt},
        {QStringLiteral("-1e400"), false, std::nullopt},
        {QStringLiteral("1.8e308"), false, std::nullopt},
        {repeated("9", 400), false, std::nullopt},
        {QStringLiteral("1.2.3"), false, std::nullopt},
        {QStringLiteral("1,2,3"), true, std::nullopt},
        {QStringLiteral("1e"), false, std::nullopt},
        {QStringLiteral("1e+"), false, std::nullopt},
        {QStringLiteral("1e5.0"), false, std::nullopt},
        {QStringLiteral("e5"), false, std::nullopt},
        {QStringLiteral(".e5"), false, std::nullopt},
        {QStringLiteral("."), false, std::nullopt},
        {QStringLiteral("-"), false, std::nullopt},
        {QStringLiteral(""), false, std::nullopt},
        {QStringLiteral("   "), true, std::nullopt},
        {QStringLiteral("1 000"), false, std::nullopt},
        {QStringLiteral("- 5"), false, std::nullopt},
        {QStringLiteral("inf"), false, std::nullopt},
        {QStringLiteral("-INF"), false, std::nullopt},
        {QStringLiteral("nan"), false, std::nullopt},
        {QStringLiteral("0x10"), false, std::nullopt},
        {QStringLiteral("x"), false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.text.left(40) + (c.commaFormat ? " (comma)" : " (point)")).toStdString());
        // The comparison is exact, with no tolerance, so a result one step away from the nearest
        // double fails. The default locale is the point format throughout this loop, so the comma
        // rows also show that the format argument decides.
        EXPECT_EQ(textToReal(c.text, c.commaFormat ? comma : point), c.value);
    }
    // Minus zero equals plus zero under ==, so a table row could not tell them apart; the sign bit
    // can. The reader keeps the sign that formatF drops when it shows -0.0 as 0.0.
    EXPECT_TRUE(std::signbit(*textToReal(QStringLiteral("-0"), point)));
}

// The place to round at is the coarser of the fourth significant digit and the first decimal. For
// 12345.0 that is the tens, giving 12350.0; for 1234.5 the units, giving 1235.0; for 719.96 the
// tenths, giving 720.0. From 1000 upwards the decimal shown is therefore a 0.
TEST_F(FieldChecks, FormatFRoundsToFourSignificantDigitsThenShowsOneDecimal)
{
    struct Case {
        double x;
        bool commaFormat;
        QString text;
    };
    // The double nearest to 400.15 lies slightly below it, so it is under the halfway point and
    // gives 400.1. By contrast 0.25 is held exactly, is a true half and moves away from zero to
    // 0.3. A value that rounds to nothing loses its minus: -0.04 shows as 0.0.
    const Case cases[] = {
        {400.0, false, QStringLiteral("400.0")},
        {999.9, false, QStringLiteral("999.9")},
        {719.0, false, QStringLiteral("719.0")},
        {719.96, false, QStringLiteral("720.0")},
        {720.0 - 0.04, false, QStringLiteral("720.0")},
        {400.04, false, QStringLiteral("400.0")},
        {1234.4, false, QStringLiteral("1234.0")},
        {1234.5, false, QStringLiteral("1235.0")},
        {9999.6, false, QStringLiteral("10000.0")},
        {12345.0, false, QStringLiteral("12350.0")},
        {123456789.0, false, QStringLiteral("123500000.0")},
        {99.95, false, QStringLiteral("100.0")},
        {2.5, false, QStringLiteral("2.5")},
        // The exact value decides, as the batch tool's wavelengths do.
        {400.15, false, QStringLiteral("400.1")},
        {400.45, false, QStringLiteral("400.4")},
        {400.45, true, QStringLiteral("400,4")},
        // Halfway goes away from zero.
        {0.25, false, QStringLiteral("0.3")},
        {-0.25, false, QStringLiteral("-0.3")},
        {0.05, false, QStringLiteral("0.1")},
        {0.04, false, QStringLiteral("0.0")},
        // Rounded once, not first to 0.05000 and then up.
        {0.049996, false, QStringLiteral("0.0")},
        {5e-324, false, QStringLiteral("0.0")},
        {0.0, false, QStringLiteral("0.0")},
        {-0.0, false, QStringLiteral("0.0")},
        {-0.04, false, QStringLiteral("0.0")},
        {-400.0, false, QStringLiteral("-400.0")},
        {-719.96, false, QStringLiteral("-720.0")},
        {1e300, false, QStringLiteral("1") + repeated("0", 300) + QStringLiteral(".0")},
        {400.0, true, QStringLiteral("400,0")},
        {719.96, true, QStringLiteral("720,0")},
        {1234.5, true, QStringLiteral("1235,0")},
        {-0.25, true, QStringLiteral("-0,3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << (c.commaFormat ? " (comma)" : " (point)"));
        // As with textToReal, the format comes from the argument: the comma rows expect a comma
        // although the default locale still uses a point.
        EXPECT_EQ(formatF(c.x, c.commaFormat ? comma : point), c.text);
    }
}

TEST_F(FieldChecks, FormattedTextReadsBackInTheSameFormat)
{
    // The right side is the point-format reading and not x itself, because formatting drops
    // digits: 400.04 becomes 400.0 and -12.25 becomes -12.3. What must hold is that the comma text
    // -12,3 reads back as the same number as -12.3.
    for (const QLocale& format : {point, comma})
        for (double x : {200.0, 400.04, 719.96, 999.9, -12.25, 0.04})
            EXPECT_EQ(textToReal(formatF(x, format), format), textToReal(formatF(x, point), point));
}

// formatG rounds in the same way as formatF but takes no format argument; it finds the separator
// in the default locale.
TEST_F(FieldChecks, FormatGUsesTheUsersCurrentSeparator)
{
    EXPECT_EQ(formatG(999.9), QStringLiteral("999.9"));
    EXPECT_EQ(formatG(1234.5), QStringLiteral("1235.0"));
    // Switching between calls shows that the default is looked up at each call. A separator
    // remembered from the first call would still give 999.9 below.
    QLocale::setDefault(comma);
    EXPECT_EQ(formatG(999.9), QStringLiteral("999,9"));
    EXPECT_EQ(formatG(-719.96), QStringLiteral("-720,0"));
}

TEST_F(FieldChecks, ConversionErrorsNameTheFieldsText)
{
    EXPECT_EQ(integerConversionError(QStringLiteral("abc")), QStringLiteral("'abc' is not a valid integer value."));
    EXPECT_EQ(realConversionError(QStringLiteral("abc")),
              QStringLiteral("'abc' is not a valid floating point value."));
    // A null string must leave just the two quotes, with the rest of the sentence intact.
    EXPECT_EQ(realConversionError(QString()), QStringLiteral("'' is not a valid floating point value."));
    // The typed %1 looks like a QString::arg placeholder. It has to come through unchanged, which
    // a further arg call on the finished message would break.
    EXPECT_EQ(integerConversionError(QStringLiteral("%1 x")),
              QStringLiteral("'%1 x' is not a valid integer value."));
}

// The result tells whether the text could be read, not whether it was in range. An unreadable text
// gives false, keeps the field as typed and names the range; a readable one outside the range
// gives true, one message and the nearer bound in the field.
TEST_F(FieldChecks, ValidateintPullsToTheBoundAndRewritesTheField)
{
    struct Case {
        QString text;
        std::int32_t min, max;
        bool result;
        QString after;
        // The full list of expected messages, so an empty one means that the call must stay
        // silent.
        QStringList messages;
    };
    // The two spaces after the full stop belong to the compared text.
    const QString below0 = QStringLiteral("Entered value below allowed minimum of 0.  Setting to allowed minimum.");
    // Both bounds are inside the range, so 1 and 99 pass without a message. Accepted text is still
    // rewritten in plain form: 007 becomes 7. At the ends of the 32-bit range, -2147483648 can be
    // read and is pulled to 0, but 2147483648 cannot, so it is refused and not pulled down to 479.
    const Case cases[] = {
        {QStringLiteral("-5"), 0, 639, true, QStringLiteral("0"), {below0}},
        {QStringLiteral("abc"), 1, 99, false, QStringLiteral("abc"),
         {QStringLiteral("Input must be an integer between 1 and 99.")}},
        {QStringLiteral("1"), 1, 99, true, QStringLiteral("1"), {}},
        {QStringLiteral("99"), 1, 99, true, QStringLiteral("99"), {}},
        {QStringLiteral("0"), 0, 639, true, QStringLiteral("0"), {}},
        {QStringLiteral("639"), 0, 639, true, QStringLiteral("639"), {}},
        {QStringLiteral("150"), 1, 99, true, QStringLiteral("99"),
         {QStringLiteral("Entered value above allowed maximum of 99.  Setting to allowed maximum.")}},
        {QStringLiteral("640"), 0, 639, true, QStringLiteral("639"),
         {QStringLiteral("Entered value above allowed maximum of 639.  Setting to allowed maximum.")}},
        {QStringLiteral("007"), 0, 639, true, QStringLiteral("7"), {}},
        {QStringLiteral("  +12"), 0, 104, true, QStringLiteral("12"), {}},
        {QStringLiteral("-2147483648"), 0, 104, true, QStringLiteral("0"), {below0}},
        {QStringLiteral("-700"), -640, -1, true, QStringLiteral("-640"),
         {QStringLiteral("Entered value below allowed minimum of -640.  Setting to allowed minimum.")}},
        {QStringLiteral(""), 0, 104, false, QStringLiteral(""),
         {QStringLiteral("Input must be an integer between 0 and 104.")}},
        {QStringLiteral("12 "), 0, 104, false, QStringLiteral("12 "),
         {QStringLiteral("Input must be an integer between 0 and 104.")}},
        {QStringLiteral("2147483648"), 0, 479, false, QStringLiteral("2147483648"),
         {QStringLiteral("Input must be an integer between 0 and 479.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Qt allows widgets only once a QApplication exists, so the test program must have created
        // one before this point.
        QLineEdit field;
        field.setText(c.text);
        // A new object for each row keeps the messages of earlier rows out of the comparison
        // below.
        ScriptedPrompts prompts;
        EXPECT_EQ(validateint(field, c.min, c.max, prompts), c.result);
        EXPECT_EQ(field.text(), c.after);
        EXPECT_EQ(prompts.messages, c.messages);
    }
}

// Follows the same pattern as validateint, but two number formats take part: the program's is
// passed in, and the user's is the default locale. The range message draws on both, so with
// differing formats its two bounds can carry different separators.
TEST_F(FieldChecks, ValidaterealPullsToTheBoundAndRewritesTheFieldWithOneDecimal)
{
    struct Case {
        QString text;
        double min, max;
        bool commaFormat;  // the program's number format
        bool commaUser;    // the user's current number format
        bool result;
        QString after;
        QStringList messages;
    };
    const QString aboveMax = QStringLiteral("Entered value above allowed maximum of 999.9.  Setting to allowed maximum.");
    const QString reEnter = QStringLiteral("Input must be a real number in the range 200.0 to 999.9.  Please re-enter.");
    // Accepted text is rewritten with formatF's rounding and without a message: 450.25 is an exact
    // half and becomes 450.3, and 400.04 becomes 400.0. The size of a number alone does not decide
    // the outcome: 1000 is pulled to 999.9, but 1e400 overflows on reading, counts as unreadable
    // and stays in the field.
    const Case cases[] = {
        {QStringLiteral("1000"), 200.0, 999.9, false, false, true, QStringLiteral("999.9"), {aboveMax}},
        {QStringLiteral("400.04"), 200.0, 999.9, false, false, true, QStringLiteral("400.0"), {}},
        {QStringLiteral("x"), 200.0, 999.9, false, false, false, QStringLiteral("x"), {reEnter}},
        {QStringLiteral(""), 200.0, 999.9, false, false, false, QStringLiteral(""), {reEnter}},
        {QStringLiteral("200"), 200.0, 999.9, false, false, true, QStringLiteral("200.0"), {}},
        {QStringLiteral("999.9"), 200.0, 999.9, false, false, true, QStringLiteral("999.9"), {}},
        {QStringLiteral(" 5.5e2 "), 200.0, 999.9, false, false, true, QStringLiteral("550.0"), {}},
        {QStringLiteral("450.25"), 200.0, 999.9, false, false, true, QStringLiteral("450.3"), {}},
        {QStringLiteral("150"), 200.0, 999.9, false, false, true, QStringLiteral("200.0"),
         {QStringLiteral("Entered value below allowed minimum of 200.0.  Setting to allowed minimum.")}},
        // The wavelength pairs: blue below red less 1 nm, red above blue plus 1 nm.
        {QStringLiteral("750"), 200.0, 719.0, false, false, true, QStringLiteral("719.0"),
         {QStringLiteral("Entered value above allowed maximum of 719.0.  Setting to allowed maximum.")}},
        {QStringLiteral("300"), 401.0, 999.9, false, false, true, QStringLiteral("401.0"),
         {QStringLiteral("Entered value below allowed minimum of 401.0.  Setting to allowed minimum.")}},
        {QStringLiteral("1e400"), 200.0, 999.9, false, false, false, QStringLiteral("1e400"), {reEnter}},
        {QStringLiteral("450,25"), 200.0, 999.9, true, true, true, QStringLiteral("450,3"), {}},
        {QStringLiteral("1000"), 200.0, 999.9, true, true, true, QStringLiteral("999,9"),
         {QStringLiteral("Entered value above allowed maximum of 999,9.  Setting to allowed maximum.")}},
        {QStringLiteral("x"), 200.0, 999.9, true, true, false, QStringLiteral("x"),
         {QStringLiteral("Input must be a real number in the range 200,0 to 999,9.  Please re-enter.")}},
        // A point where the program reads commas does not convert, and the
        // maximum of that message follows the user's own format.
        {QStringLiteral("450.25"), 200.0, 999.9, true, false, false, QStringLiteral("450.25"),
         {QStringLiteral("Input must be a real number in the range 200,0 to 999.9.  Please re-enter.")}},
        {QStringLiteral("450,25"), 200.0, 999.9, false, true, false, QStringLiteral("450,25"),
         {QStringLiteral("Input must be a real number in the range 200.0 to 999,9.  Please re-enter.")}},
    };
    for (const Case& c : cases) {
        // The program's format comes first and the user's second, which tells apart rows with the
        // same text, such as the two with x.
        SCOPED_TRACE((c.text + (c.commaFormat ? " (comma" : " (point") + (c.commaUser ? ", comma)" : ", point)"))
                         .toStdString());
        // Must come before validatereal, which meets the user's format only through this default.
        // Setting it in each row also stops a comma row from affecting the point row after it.
        QLocale::setDefault(c.commaUser ? comma : point);
        QLineEdit field;
        field.setText(c.text);
        ScriptedPrompts prompts;
        EXPECT_EQ(validatereal(field, c.min, c.max, c.commaFormat ? comma : point, prompts), c.result);
        // On refused rows the expected text equals the typed text, so this also checks that the
        // user's entry is left for correction.
        EXPECT_EQ(field.text(), c.after);
        EXPECT_EQ(prompts.messages, c.messages);
    }
}

}  // namespace
