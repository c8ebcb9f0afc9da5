// The main window against its design tables: every control's type, parent, place and size, the
// captions and fonts, the slider, knob, lamp and switch settings, the menu, the tab order and
// the client area.
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/form_fixture.h"

namespace {

// One expected control: its object name, exact class name, the object name of its parent widget,
// and its geometry relative to that parent.
struct Placement {
    std::string name;
    const char* type;
    std::string parent;
    int x, y, width, height;
};

// Where one beam strip goes: its number label and its frame are both placed in Panel1, and
// faisceauLeft is the x of its "Faisceau" label inside the frame. allPlacements supplies the fixed
// sizes.
struct Strip {
    const char* number;  // the label above the strip
    int numberX, numberY;
    int stripX, stripY;
    int faisceauLeft;
};

// Panel(n) for n = 2..17, beam n - 1.
constexpr Strip kStrips[] = {
    {"Label48", 24, 37, 8, 56, 8},    {"Label49", 87, 39, 71, 58, 6},
    {"Label50", 150, 39, 134, 58, 6}, {"Label52", 213, 39, 197, 58, 6},
    {"Label53", 280, 37, 260, 56, 6}, {"Label54", 339, 39, 323, 58, 6},
    {"Label55", 406, 39, 386, 58, 0}, {"Label56", 465, 39, 449, 58, 6},
    {"Label57", 528, 39, 512, 58, 6}, {"Label58", 591, 38, 575, 57, 6},
    {"Label59", 654, 39, 638, 58, 6}, {"Label60", 727, 39, 701, 58, 6},
    {"Label61", 780, 39, 764, 58, 6}, {"Label62", 847, 39, 827, 58, 7},
    {"Label63", 906, 39, 890, 58, 6}, {"Label64", 969, 39, 953, 58, 6},
};

// Names of the "A", "P" and "Faisceau" labels of strip Panel(n).
std::array<std::string, 3> stripLabels(int n) {
    // Panel2 breaks the pattern, because the formula would give Label0, Label1 and Label2, so its
    // names are listed. From Panel3 on, the labels run three per strip: n = 3 gives Label3, Label4
    // and Label5, and n = 17 gives Label45, Label46 and Label47.
    if (n == 2) return {"Label1", "P", "Label2"};
    return {"Label" + std::to_string(3 * n - 6), "Label" + std::to_string(3 * n - 5),
            "Label" + std::to_string(3 * n - 4)};
}

// Builds the full expected layout: 38 fixed entries, then seven per strip (number label, frame,
// three captions and two scroll bars), 150 in all. Both the placement test and the resize test
// check against this one list.
std::vector<Placement> allPlacements() {
    const std::string c = "centralwidget";
    std::vector<Placement> p = {
        {"iXYPlot1", "XYPlot", c, 8, 8, 449, 394},
        {"Label77", "QLabel", c, 8, 408, 36, 13},
        {"iLedMatrix1", "LedMatrix", c, 62, 402, 298, 25},
        {"iLedMatrix2", "LedMatrix", c, 62, 424, 298, 25},
        {"Label78", "QLabel", c, 366, 405, 41, 13},
        {"Panel19", "QFrame", c, 463, 8, 238, 169},
        {"Panel18", "QFrame", c, 702, 8, 195, 169},
        {"Image1", "QLabel", c, 464, 183, 328, 266},
        {"Label75", "QLabel", c, 677, 203, 99, 13},
        {"Image2", "QLabel", c, 798, 183, 92, 225},
        {"Label71", "QLabel", c, 798, 411, 95, 13},
        {"Label72", "QLabel", c, 798, 433, 77, 13},
        {"iXYPlot2", "XYPlot", c, 901, 8, 380, 297},
        {"Label80", "QLabel", c, 941, 325, 35, 13},
        {"Label81", "QLabel", c, 1225, 325, 41, 13},
        {"VrStrEdit1", "QLineEdit", c, 941, 344, 313, 21},
        {"Label74", "QLabel", c, 1192, 410, 66, 13},
        {"iXYPlot3", "XYPlot", c, 1023, 429, 257, 310},
        {"Panel1", "QFrame", c, 0, 456, 1017, 293},
        {"Label76", "QLabel", c, 5, 156, 56, 13},
        // Beam-parameter panel.
        {"Label67", "QLabel", "Panel18", 5, 2, 187, 19},
        {"CheckBox1", "QCheckBox", "Panel18", 5, 27, 17, 25},
        {"Label79", "QLabel", "Panel18", 23, 32, 77, 13},
        {"CheckBox2", "QCheckBox", "Panel18", 5, 58, 17, 17},
        {"Label73", "QLabel", "Panel18", 20, 58, 100, 13},
        {"Label69", "QLabel", "Panel18", 107, 78, 86, 16},
        {"iSwitchRocker2", "SwitchRocker", "Panel18", 141, 100, 20, 53},
        {"Panel20", "QFrame", "Panel18", 8, 88, 89, 65},
        {"Label68", "QLabel", "Panel20", 4, 2, 77, 16},
        {"Button2", "QPushButton", "Panel20", 16, 24, 49, 33},
        // Mobile-position panel.
        {"Label66", "QLabel", "Panel19", 4, 7, 229, 19},
        {"iKnob2", "Knob", "Panel19", 8, 32, 111, 109},
        {"iKnob1", "Knob", "Panel19", 116, 32, 122, 109},
        {"Label51", "QLabel", "Panel19", 18, 137, 94, 16},
        {"Label70", "QLabel", "Panel19", 139, 137, 94, 16},
        {"Label82", "QLabel", "Panel19", 0, 153, 130, 16},
        {"Label83", "QLabel", "Panel19", 161, 153, 58, 16},
        // Weighting panel.
        {"Label65", "QLabel", "Panel1", 4, 14, 281, 19},
    };
    for (int b = 0; b < 16; ++b) {
        const Strip& s = kStrips[b];
        const int n = b + 2;
        const std::string panel = "Panel" + std::to_string(n);
        const auto [a, ph, faisceau] = stripLabels(n);
        // Number labels are 6 wide for the one-digit strips 1 to 9 (b < 9) and 12 wide for 10 to
        // 16. StripsAreNumberedAndLabelled checks that the label of strip b shows b + 1.
        p.push_back({s.number, "QLabel", "Panel1", s.numberX, s.numberY, b < 9 ? 6 : 12, 13});
        p.push_back({panel, "QFrame", "Panel1", s.stripX, s.stripY, 57, 241});
        p.push_back({faisceau, "QLabel", panel, s.faisceauLeft, 2, 42, 13});
        p.push_back({a, "QLabel", panel, 16, 21, 7, 13});
        p.push_back({ph, "QLabel", panel, 39, 21, 6, 13});
        // Each strip holds two bars, numbered 2b + 1 on the left (x 8) and 2b + 2 on the right (x
        // 31). Panel2 has ScrollBar1 and ScrollBar2, and Panel17 has ScrollBar31 and ScrollBar32.
        p.push_back({"ScrollBar" + std::to_string(2 * b + 1), "QScrollBar", panel, 8, 40, 17, 185});
        p.push_back(
            {"ScrollBar" + std::to_string(2 * b + 2), "QScrollBar", panel, 31, 40, 17, 185});
    }
    return p;
}

// What one label must show: its text as UTF-8, the pixel size QFontInfo reports for its font,
// whether it is bold, and its foreground colour.
struct Text {
    const char* name;
    const char* text;
    int pixels;
    bool bold;
    QColor color;  // invalid: the window-text colour
};

const Text kTexts[] = {
    {"Label77", "Angle 0", 11, false, {}},
    {"Label78", "angle 90", 11, false, {}},
    {"Label75", "16 faisceaux virtuels", 11, false, {}},
    {"Label71", "A réglage amplitude", 11, false, {}},
    {"Label72", "P réglage phase", 11, false, {}},
    {"Label80", "angle 0", 11, false, {}},
    {"Label81", "angle 90", 11, false, {}},
    {"Label65", "Pondération des faisceaux virtuels", 16, true, QColor(0x808080)},
    {"Label67", "Paramétrage  Faisceau", 16, true, QColor(0x0000FF)},
    {"Label79", "fenetre hanning", 11, false, {}},
    {"Label73", "Analyse interférence", 11, false, {}},
    {"Label69", "Autoadaptation", 13, false, {}},
    {"Label68", "Mode manuel", 13, false, {}},
    {"Label66", "Position téléphones mobiles", 16, true, QColor(0xFF0000)},
    {"Label51", "gisement mobile", 13, false, {}},
    {"Label70", "gisement mobile", 13, false, {}},
    {"Label82", "en cours de traitement", 13, false, {}},
    {"Label83", "en attente", 13, false, {}},
};

class FormDesignTest : public FormTest {
protected:
    // Finds a widget by object name among all descendants of the form, and returns null when none
    // has that name.
    QWidget* widget(const std::string& name) {
        return form.findChild<QWidget*>(QString::fromStdString(name));
    }
};

TEST_F(FormDesignTest, EveryControlHasItsTypeParentPlaceAndSize) {
    const std::vector<Placement> placements = allPlacements();
    // The count is 38 fixed entries plus seven per strip. It fails if entries are added to or
    // dropped from the tables without this count being changed.
    EXPECT_EQ(placements.size(), 38u + 16u * 7u);
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        QWidget* w = widget(p.name);
        ASSERT_NE(w, nullptr);
        // The class name must match exactly, so a subclass of the expected type fails.
        EXPECT_STREQ(w->metaObject()->className(), p.type);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), p.parent);
        EXPECT_EQ(w->geometry(), QRect(p.x, p.y, p.width, p.height));
        // This holds only because SetUp shows the form and waits for it to be exposed. Every
        // control must be visible, down to the captions inside the strips.
        EXPECT_TRUE(w->isVisible());
    }
    // The design area scrolls inside the window when the window is smaller than the design.
    EXPECT_EQ(form.centralWidget(), form.clientScroll);
    EXPECT_EQ(form.clientScroll->widget(), form.centralwidget);
}

TEST_F(FormDesignTest, PanelsAreRaisedAndStripsSunken) {
    // The four container panels are raised. The sixteen strip frames, Panel2 to Panel17, are
    // sunken.
    for (const char* name : {"Panel1", "Panel18", "Panel19", "Panel20"}) {
        SCOPED_TRACE(name);
        auto* frame = form.findChild<QFrame*>(QString::fromLatin1(name));
        EXPECT_EQ(frame->frameShape(), QFrame::Panel);
        EXPECT_EQ(frame->frameShadow(), QFrame::Raised);
    }
    for (int n = 2; n <= 17; ++n) {
        SCOPED_TRACE(n);
        auto* frame = form.findChild<QFrame*>(QStringLiteral("Panel%1").arg(n));
        EXPECT_EQ(frame->frameShape(), QFrame::Panel);
        EXPECT_EQ(frame->frameShadow(), QFrame::Sunken);
    }
}

TEST_F(FormDesignTest, LabelsCarryTheirTextFontAndColour) {
    // A label with no colour of its own shows the form's window-text colour, so that colour is
    // read once here as the expected value for those labels.
    const QColor windowText = form.palette().color(QPalette::WindowText);
    for (const Text& t : kTexts) {
        SCOPED_TRACE(t.name);
        auto* label = form.findChild<QLabel*>(QString::fromLatin1(t.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(t.text));
        EXPECT_EQ(label->font().family(), QStringLiteral("Tahoma"));
        // QFontInfo gives the pixel size of the font actually resolved, so a font set in points is
        // checked by the size it renders at.
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), t.pixels);
        EXPECT_EQ(label->font().bold(), t.bold);
        EXPECT_EQ(label->palette().color(label->foregroundRole()),
                  t.color.isValid() ? t.color : windowText);
    }
}

TEST_F(FormDesignTest, StripsAreNumberedAndLabelled) {
    for (int b = 0; b < 16; ++b) {
        SCOPED_TRACE(b);
        const auto [a, p, faisceau] = stripLabels(b + 2);
        auto text = [this](const std::string& name) {
            return form.findChild<QLabel*>(QString::fromStdString(name))->text();
        };
        // Strip b shows the number b + 1: Label48 shows 1 and Label64 shows 16.
        EXPECT_EQ(text(kStrips[b].number), QString::number(b + 1));
        EXPECT_EQ(text(a), QStringLiteral("A"));
        EXPECT_EQ(text(p), QStringLiteral("P"));
        EXPECT_EQ(text(faisceau), QStringLiteral("Faisceau"));
        EXPECT_EQ(QFontInfo(form.findChild<QLabel*>(QString::fromStdString(faisceau))->font())
                      .pixelSize(),
                  11);
    }
}

TEST_F(FormDesignTest, VersionTagsAreShortMarksInTheDefaultFont) {
    // Only one character of each tag is checked, '3' in Label74 and '2' in Label76, so the rest of
    // the text can change without failing the test.
    for (auto [label, version] : {std::pair{form.Label74, '3'}, std::pair{form.Label76, '2'}}) {
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_TRUE(label->text().contains(QLatin1Char(version))) << label->text().toStdString();
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 11);
    }
}

TEST_F(FormDesignTest, StackingFollowsTheDesign) {
    // iXYPlot1 covers Label76 but for its leftmost 3 pixels; Label75 lies over the picture.
    auto* central = form.centralwidget;
    // Label76 spans x 5 to 60 and iXYPlot1 starts at x 8. So x 6 hits only the label, while x 9
    // must hit the plot, which shows the plot is stacked above the label.
    EXPECT_EQ(central->childAt(6, 160), form.Label76);
    QWidget* atPlot = central->childAt(9, 160);
    // childAt returns the deepest child at that point, so a widget inside the plot also counts as
    // the plot.
    EXPECT_TRUE(atPlot == form.iXYPlot1 || form.iXYPlot1->isAncestorOf(atPlot));
    // The point (700, 208) lies inside both Label75 and Image1, and the label must be the one
    // found. The point (470, 300) lies only in Image1.
    EXPECT_EQ(central->childAt(700, 208), form.Label75);
    EXPECT_EQ(central->childAt(470, 300), form.Image1);
    // The knobs' readouts reach over the top rows of the captions under them.
    const QPoint overlap = form.iKnob2->geometry().bottomLeft() + QPoint(50, -1);
    EXPECT_TRUE(form.Label51->geometry().contains(overlap));
    EXPECT_EQ(form.Panel19->childAt(overlap), form.iKnob2);
}

struct BarCase {
    int first;  // ScrollBar numbers first, first + 2, ..., 31 or 32
    int minimum, maximum, position;
};

TEST_F(FormDesignTest, SlidersAreVerticalWithTheirRangesAndSteps) {
    // Odd-numbered bars run from -100 to 0 and start at -100. Even-numbered bars run from 0 to 90
    // and start at 45.
    for (const BarCase& c : {BarCase{1, -100, 0, -100}, BarCase{2, 0, 90, 45}}) {
        // Counts up in steps of two from first: 1, 3, ..., 31 in the odd case and 2, 4, ..., 32 in
        // the even case, sixteen bars each.
        for (int n = c.first; n <= 32; n += 2) {
            SCOPED_TRACE(n);
            QScrollBar* b = bar(n);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->orientation(), Qt::Vertical);
            EXPECT_FALSE(b->invertedAppearance());  // minimum at the top
            EXPECT_EQ(b->minimum(), c.minimum);
            EXPECT_EQ(b->maximum(), c.maximum);
            EXPECT_EQ(b->value(), c.position);
            EXPECT_EQ(b->singleStep(), 1);
            // Both steps are 1, so an arrow click and a click in the trough each move the value by
            // one.
            EXPECT_EQ(b->pageStep(), 1);
        }
    }
}

TEST_F(FormDesignTest, CheckBoxesShowOnlyTheirBox) {
    for (auto [box, caption] :
         {std::pair{form.CheckBox1, "CheckBox1"}, std::pair{form.CheckBox2, "CheckBox2"}}) {
        EXPECT_EQ(box->text(), QString::fromLatin1(caption));
        EXPECT_LT(box->width(), box->sizeHint().width());  // the caption is cut off
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_EQ(form.Button2->text(), QStringLiteral("calcul"));
}

TEST_F(FormDesignTest, KnobsShareTheirSettings) {
    for (Knob* knob : {form.iKnob1, form.iKnob2}) {
        SCOPED_TRACE(knob->objectName().toStdString());
        EXPECT_EQ(knob->positionMin(), 0.0);
        EXPECT_EQ(knob->positionMax(), 90.0);
        EXPECT_EQ(knob->position(), 0.0);
        // Keyboard steps differ: an arrow key moves the knob by 0.1, while the page keys and the
        // mouse wheel move it by 1.
        EXPECT_EQ(knob->keyArrowStepSize(), 0.1);
        EXPECT_EQ(knob->keyPageStepSize(), 1.0);
        EXPECT_EQ(knob->mouseWheelStepSize(), 1.0);
        EXPECT_EQ(knob->knobRadius(), 15);
        EXPECT_EQ(knob->font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(QFontInfo(knob->font()).pixelSize(), 11);
    }
}

// One lamp row's expected settings: the lit colour, the size of each lamp, and a gap used both
// across and down.
struct LampCase {
    const char* name;
    QColor lit;
    int width, height, spacing;
};

TEST_F(FormDesignTest, LampRowsDifferInLampsNotInSize) {
    for (const LampCase& c : {LampCase{"iLedMatrix1", QColor(0x0000FF), 17, 14, 1},
                              LampCase{"iLedMatrix2", QColor(0xFF0000), 16, 13, 2}}) {
        SCOPED_TRACE(c.name);
        auto* m = form.findChild<LedMatrix*>(QString::fromLatin1(c.name));
        EXPECT_EQ(m->rowCount(), 1);
        EXPECT_EQ(m->colCount(), 16);
        EXPECT_EQ(m->indicatorActiveColor(), c.lit);
        EXPECT_EQ(m->indicatorWidth(), c.width);
        EXPECT_EQ(m->indicatorHeight(), c.height);
        EXPECT_EQ(m->spacingHorizontal(), c.spacing);
        EXPECT_EQ(m->spacingVertical(), c.spacing);
        // Both rows keep the same 298 by 25 size and size hint even though their lamps and gaps
        // differ.
        EXPECT_EQ(m->size(), QSize(298, 25));
        EXPECT_EQ(m->sizeHint(), QSize(298, 25));
    }
}

TEST_F(FormDesignTest, PicturesSitAtNaturalSizeInTheTopLeftCorner) {
    // Neither picture is scaled. Image1's 326 by 309 pixmap is taller than its 266-high label, and
    // Image2's 108 by 229 pixmap is larger than its 92 by 225 label, so top-left alignment keeps
    // the top-left part of each in view.
    for (auto [label, size] :
         {std::pair{form.Image1, QSize(326, 309)}, std::pair{form.Image2, QSize(108, 229)}}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QPixmap pixmap = label->pixmap();
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), size);
        EXPECT_FALSE(label->hasScaledContents());
        EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
}

TEST_F(FormDesignTest, TextDisplayIsLimeOnBlack) {
    QLineEdit* edit = form.VrStrEdit1;
    EXPECT_EQ(edit->text(),
              QStringLiteral("Puissance calcul formation faisceaux FFT 24 10MOPS N.log(N)"));
    // Base is the field's background and Text its foreground, so black with 0x00FF00 gives green
    // text on black.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0x00FF00));
    // Only the left flag is tested, so a vertical alignment flag may be combined with it.
    EXPECT_TRUE(edit->alignment() & Qt::AlignLeft);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(QFontInfo(edit->font()).pixelSize(), 11);
}

TEST_F(FormDesignTest, WindowFrameAndClientArea) {
    EXPECT_EQ(form.windowTitle(),
              QStringLiteral("Formation du faisceau par le calcul en réception MIMO"));
    // The design area and the scroll area that holds it are both 1288 by 741, and the scroll area
    // starts directly below the menu bar.
    EXPECT_EQ(form.centralwidget->size(), QSize(1288, 741));
    EXPECT_EQ(form.centralWidget()->size(), QSize(1288, 741));
    EXPECT_EQ(form.centralWidget()->y(), form.menuBar()->height());
    EXPECT_EQ(form.font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(QFontInfo(form.font()).pixelSize(), 11);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    // --zoom fit measures the screen for this size before any window is made.
    EXPECT_EQ(form.menuBar()->sizeHint().height(), TForm1::kMenuBarHeight);
}

TEST_F(FormDesignTest, ResizingMovesNothing) {
    const std::vector<Placement> placements = allPlacements();
    for (QSize size : {QSize(1500, 900), QSize(700, 400)}) {
        // One size is larger than the 1288 by 741 design area and one is smaller. At neither size
        // may any control move or change size.
        form.resize(size);
        // Runs the pending events so that any resize handling has finished before the geometries
        // are read.
        QTest::qWait(0);
        for (const Placement& p : placements) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(widget(p.name)->geometry(), QRect(p.x, p.y, p.width, p.height));
        }
    }
}

// The design's two menus, with the display menu between them.
TEST_F(FormDesignTest, MenuHoldsFileDisplayAndHelp) {
    // The top-level order is File, then the display menu Affichage1, then Help. The title of the
    // display menu is not checked.
    const QList<QAction*> top = form.menuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0], form.File1->menuAction());
    EXPECT_EQ(top[1], form.Affichage1->menuAction());
    EXPECT_EQ(top[2], form.Help1->menuAction());
    EXPECT_EQ(form.File1->title(), QStringLiteral("&File"));
    EXPECT_EQ(form.Help1->title(), QStringLiteral("Help"));
    // The lessons' items come first; the design's separator and "E&xit" close the menu.
    const QList<QAction*> file = form.File1->actions();
    ASSERT_GE(file.size(), 2);
    // Other items may come before these two, so only the last two actions are compared.
    EXPECT_EQ(file.mid(file.size() - 2), (QList<QAction*>{form.N1, form.Exit1}));
    EXPECT_TRUE(form.N1->isSeparator());
    EXPECT_EQ(form.Exit1->text(), QStringLiteral("E&xit"));
    // The design's item first, the guide and What's This after it.
    ASSERT_FALSE(form.Help1->actions().isEmpty());
    // Only the first Help action is fixed, and any others may follow it.
    EXPECT_EQ(form.Help1->actions().first(), form.elaborationfaisceaux1);
    EXPECT_EQ(form.elaborationfaisceaux1->text(), QStringLiteral("elaboration faisceaux"));
    // MainMenu1 must be the form's own menu bar, not a second bar.
    EXPECT_EQ(form.MainMenu1, form.menuBar());
}

TEST_F(FormDesignTest, TabRunsThroughTheStripsThenThePanels) {
    // seen starts at iXYPlot1, so the expected list must begin with it. After a full round, focus
    // must be back on iXYPlot1, which is why it is appended once more before the comparison.
    std::vector<QWidget*> expected = tabStops();
    // The control that holds the focus, for a chart the view inside it.
    const auto focused = [&]() -> QWidget* {
        // Walks up from the focus widget through its parents to the first one that is a listed
        // stop, so focus on a chart's inner view counts as the chart.
        for (QWidget* w = form.focusWidget(); w != nullptr; w = w->parentWidget()) {
            if (std::find(expected.begin(), expected.end(), w) != expected.end()) return w;
        }
        // When no ancestor is listed, returns the focus widget itself, so the mismatch shows where
        // focus went.
        return form.focusWidget();
    };
    // Tab as the operator presses it, once round from iXYPlot1: every stop in order, no other.
    form.iXYPlot1->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> seen = {focused()};
    // Presses Tab once per stop, so n stops plus the starting point give n + 1 entries.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The key goes to the widget that currently has focus, as a real keypress would.
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        seen.push_back(focused());
    }
    expected.push_back(form.iXYPlot1);
    EXPECT_EQ(seen, expected);
}

}  // namespace
