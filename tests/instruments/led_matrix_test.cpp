/*
 * Checks that LedMatrix fixes its own size from row and column counts, lamp size and spacing,
 * starts as one unlit row of 16, and lights and darkens lamps one at a time. It also checks that
 * any index off the grid throws std::out_of_range on both setting and reading, and that a lit lamp
 * draws in its colour while an unlit one stays dark. Tables of parameters drive the size and
 * out-of-range cases.
 */
#include "instruments/led_matrix.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// One layout to size: counts, lamp width and height, spacing, and the size the widget must take.
struct SizeCase {
    int rows, cols, lampWidth, lampHeight, spacingH, spacingV;
    QSize expected;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.rows << "x" << c.cols << " lamps of " << c.lampWidth << "x" << c.lampHeight
        << " spacing " << c.spacingH << "," << c.spacingV;
}

class LedMatrixSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LedMatrixSize, SizesItselfFromItsLamps) {
    const SizeCase& c = GetParam();
    LedMatrix m;
    m.setRowCount(c.rows);
    m.setColCount(c.cols);
    m.setIndicatorWidth(c.lampWidth);
    m.setIndicatorHeight(c.lampHeight);
    m.setSpacingHorizontal(c.spacingH);
    m.setSpacingVertical(c.spacingV);
    // Hint, current, minimum and maximum must all agree, so a layout can neither stretch nor
    // squeeze the matrix.
    EXPECT_EQ(m.sizeHint(), c.expected);
    EXPECT_EQ(m.size(), c.expected);
    EXPECT_EQ(m.minimumSize(), c.expected);
    EXPECT_EQ(m.maximumSize(), c.expected);
}

// The expected sizes fit lamp plus spacing per lamp, plus 10: 16 × (17 + 1) + 10 = 298 and 14 + 1
// + 10 = 25, and 16 × (16 + 2) + 10 gives the same 298.
INSTANTIATE_TEST_SUITE_P(
    Rows, LedMatrixSize,
    ::testing::Values(SizeCase{1, 16, 17, 14, 1, 1, {298, 25}},  // the target row
                      SizeCase{1, 16, 16, 13, 2, 2, {298, 25}},  // the jammer row
                      SizeCase{2, 3, 10, 8, 0, 4, {40, 34}}));

TEST(LedMatrix, DefaultsAndAllLampsUnlitAtCreation) {
    LedMatrix m;
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.colCount(), 16);
    for (int c = 0; c < 16; ++c)
        EXPECT_FALSE(m.indicatorActive(0, c)) << "lamp " << c;
}

TEST(LedMatrix, LightsAndDarkensSingleLamps) {
    LedMatrix m;
    m.setIndicatorActive(0, 3, true);
    m.setIndicatorActive(0, 15, true);
    m.setIndicatorActive(0, 3, false);
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(m.indicatorActive(0, c), c == 15) << "lamp " << c;
}

struct OutsideCase {
    int row, col;
};

void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << "(" << c.row << ", " << c.col << ")";
}

class LedMatrixOutside : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(LedMatrixOutside, ThrowsNamingTheLampAndTheMatrix) {
    const auto [row, col] = GetParam();
    LedMatrix m;
    const std::string lamp = QStringLiteral("(%1, %2)").arg(row).arg(col).toStdString();
    // Attempt 0 writes and attempt 1 reads, so both paths must refuse the same lamp.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0) {
                m.setIndicatorActive(row, col, true);
            } else {
                (void)m.indicatorActive(row, col);
            }
            // Reached only when the call returned instead of throwing.
            ADD_FAILURE() << "no exception for " << lamp;
        } catch (const std::out_of_range& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(lamp), std::string::npos) << what;
            // The message must give the matrix dimensions as well, here the default single row of
            // 16.
            EXPECT_NE(what.find("1 x 16"), std::string::npos) << what;
        }
    }
}

// Each case lies one step past one edge of the default 1 × 16 grid: above, below, right and left.
INSTANTIATE_TEST_SUITE_P(Lamps, LedMatrixOutside,
                         ::testing::Values(OutsideCase{-1, 0}, OutsideCase{1, 0},
                                           OutsideCase{0, 16}, OutsideCase{0, -1}));

TEST(LedMatrix, LitLampGlowsInItsColourUnlitOneIsDark) {
    LedMatrix m;
    m.setIndicatorActiveColor(Qt::blue);
    m.setIndicatorActive(0, 1, true);
    const QImage image = m.grab().toImage();
    // Centres of lamp 0 (unlit) and lamp 1 (lit): 5-pixel margin, 18-pixel cells.
    const QColor unlit = image.pixelColor(5 + 9, 5 + 8);
    const QColor lit = image.pixelColor(5 + 18 + 9, 5 + 8);
    EXPECT_GT(lit.blue(), 180);
    EXPECT_LT(lit.red(), lit.blue());
    // The HSV value is out of 255, so an unlit lamp stays well under half brightness.
    EXPECT_LT(unlit.value(), 110);
    // Still recognisably a blue lamp when dark.
    EXPECT_GT(unlit.blue(), unlit.red());
}

}  // namespace
