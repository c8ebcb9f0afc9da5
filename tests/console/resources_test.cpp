#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <ostream>
#include <string>

namespace {

// The pictures are compiled into the console. The window shows each at its natural size from
// the top left of a smaller box and writes a label over the beam fan, so what must stay
// readable, and what must stay blank, is fixed by those boxes.
struct PictureCase {
    const char* name;
    QString path;
    QSize size;
    QRect shownPart;  // the part the window's box shows
    QRect blankPart;  // must be left white (the window draws over it, or it is cut off)
};

const PictureCase kPictures[] = {
    {"beam_fan",
     QStringLiteral(":/beam_fan.jpg"),
     {326, 309},
     {0, 0, 326, 266},
     {213, 20, 100, 14}},
    {"weighting_chain",
     QStringLiteral(":/weighting_chain.jpg"),
     {108, 229},
     {0, 0, 92, 225},
     {92, 0, 16, 229}},
    {"icon", QStringLiteral(":/icon.png"), {128, 128}, {0, 0, 128, 128}, {}},
    // The same drawings at twice the resolution, for zoomed consoles and fine screens.
    {"beam_fan_2x",
     QStringLiteral(":/beam_fan@2x.jpg"),
     {652, 618},
     {0, 0, 652, 532},
     {426, 40, 200, 28}},
    {"weighting_chain_2x",
     QStringLiteral(":/weighting_chain@2x.jpg"),
     {216, 458},
     {0, 0, 184, 450},
     {184, 0, 32, 458}},
    {"icon_2x", QStringLiteral(":/icon@2x.png"), {256, 256}, {0, 0, 256, 256}, {}},
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

// Pixels of `area` darker than `grey` (0 black .. 255 white).
int darkPixels(const QImage& image, const QRect& area, int grey = 128) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < grey) ++count;
    return count;
}

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, LoadsAtItsSizeWithItsDrawingInView) {
    const PictureCase& c = GetParam();
    const QImage image(c.path);
    ASSERT_FALSE(image.isNull()) << c.path.toStdString();
    EXPECT_EQ(image.size(), c.size);
    // A drawing, not an empty white page.
    EXPECT_GT(darkPixels(image, c.shownPart), 200);
    if (!c.blankPart.isEmpty()) {
        EXPECT_EQ(darkPixels(image, c.blankPart, 230), 0)
            << "drawing in the part the window covers or cuts off";
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, Picture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Icon, Is32BitsPerPixelWithAlpha) {
    const QImage icon(QStringLiteral(":/icon.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.depth(), 32);
    EXPECT_TRUE(icon.hasAlphaChannel());
    // A drawing on white: the corner is the background.
    EXPECT_EQ(icon.pixel(127, 0), qRgba(255, 255, 255, 255));
}

}  // namespace
