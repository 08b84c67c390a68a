// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/one_decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(OneDecimal, RoundsTheExactBinaryValue)
{
    const struct {
        double x;
        const char* text;
    } cases[] = {
        // 400.15 is stored as 400.14999..., 400.45 as 400.44999...: they
        // round down, whatever their shortest decimal text suggests.
        {400.15, "400.1"},
        {400.45, "400.4"},
        {611.65, "611.6"},
        // 400.35 is stored as 400.35000000000002...: up.
        {400.35, "400.4"},
        // Exact halves go away from zero.
        {400.25, "400.3"},
        {-400.25, "-400.3"},
        {0.25, "0.3"},
        // Four significant digits at most, one rounding only.
        {719.96, "720.0"},
        {999.94, "999.9"},
        {1234.5, "1235.0"},
        {99.95, "100.0"},
        {0.049996, "0.0"},
        {-0.04, "0.0"},
        {5e-324, "0.0"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(oneDecimalText(c.x, "."), c.text);
        EXPECT_EQ(oneDecimalText(c.x, ","), [&] {
            std::string comma = c.text;
            if (const auto point = comma.find('.'); point != std::string::npos)
                comma[point] = ',';
            return comma;
        }());
    }
}

TEST(OneDecimal, ValueIsTheNearestDoubleToTheRoundedText)
{
    EXPECT_EQ(oneDecimalValue(400.15), 400.1);
    EXPECT_EQ(oneDecimalValue(400.45), 400.4);
    EXPECT_EQ(oneDecimalValue(400.25), 400.3);
    EXPECT_EQ(oneDecimalValue(719.96), 720.0);
    EXPECT_EQ(oneDecimalValue(404.66), 404.7);
    // Rounding is idempotent: a kept value stays as it is.
    for (double x = 200.0; x <= 999.9; x += 0.0731) {
        const double kept = oneDecimalValue(x);
        ASSERT_EQ(oneDecimalValue(kept), kept) << x;
        ASSERT_LE(std::fabs(kept - x), 0.05 + 1e-9) << x;
    }
}
