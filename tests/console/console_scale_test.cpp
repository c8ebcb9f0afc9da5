// The scale the console is drawn at, as --zoom and QT_SCALE_FACTOR write it: from 1 to 3, the
// range its design holds in.
#include "console/console_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct ScaleCase {
    std::string text;
    std::optional<double> scale;  // nothing: not a scale the console can be drawn at
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ScaleText : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleText, ReadsOnlyWhatTheConsoleCanBeDrawnAt) {
    EXPECT_EQ(consoleScale(GetParam().text), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScaleText,
    ::testing::Values(ScaleCase{"1", 1.0}, ScaleCase{"1.5", 1.5}, ScaleCase{"2.0", 2.0},
                      ScaleCase{"3", 3.0}, ScaleCase{"1e0", 1.0},
                      // Qt's hangs and blank windows, and what the design cannot be laid out at.
                      ScaleCase{"0", std::nullopt}, ScaleCase{"-1", std::nullopt},
                      ScaleCase{"nan", std::nullopt}, ScaleCase{"inf", std::nullopt},
                      ScaleCase{"1e6", std::nullopt}, ScaleCase{"0.0001", std::nullopt},
                      ScaleCase{"0.99", std::nullopt}, ScaleCase{"3.01", std::nullopt},
                      // Not a number as a whole.
                      ScaleCase{"", std::nullopt}, ScaleCase{"abc", std::nullopt},
                      ScaleCase{"1,5", std::nullopt}, ScaleCase{" 1.5", std::nullopt},
                      ScaleCase{"1.5x", std::nullopt}));

}  // namespace
