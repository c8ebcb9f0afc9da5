/*
 * Tests a modal dialog's layout, frame, closing and placement across showings. execWith drives
 * each showing: a zero-delay timer queued on the dialog runs once exec() has entered its loop,
 * performs the check, then closes the dialog by a button click or by a native close request. A
 * second timer ends the loop with done(-1) and a failure should the dialog stay visible. The
 * parameterised case compares each control with a table of geometry, text and font. The remaining
 * tests put one instance through several exec() calls to check results, that closing only hides,
 * centring on the first showing and the position kept between showings.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>

#include "console/TDeviceSelector.h"

namespace {

// Runs the dialog's modal loop as the Help menu does: `whileShown` runs once the dialog is up,
// then `closeIt` ends it. Should `closeIt` fail to close the dialog, the test fails instead of
// hanging in exec().
int execWith(TDeviceSelector& dialog, const std::function<void()>& whileShown,
             const std::function<void(TDeviceSelector&)>& closeIt) {
    QTimer stuck;  // dies with this call, so it can never reach a later showing
    stuck.setSingleShot(true);
    // Both captures are by reference. done(-1) makes exec() return -1, which no case expects, so a
    // stuck dialog also fails any result it is compared with.
    QObject::connect(&stuck, &QTimer::timeout, &dialog, [&] {
        ADD_FAILURE() << "the dialog did not close";
        dialog.done(-1);
    });
    // With a zero delay this runs only after exec() has shown the dialog and started its event
    // loop, so the visibility check sees the shown dialog.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.isVisible());
        if (whileShown) whileShown();
        closeIt(dialog);
        // Armed only when closeIt left the dialog up; it then fires from exec()'s own loop and
        // ends it there.
        if (dialog.isVisible()) stuck.start(0);
    });
    return dialog.exec();
}

void clickClose(TDeviceSelector& dialog) {
    // The click goes through QTest's press and release events on the button, not through a direct
    // call to a slot.
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
}

// The frame's close box reaches the dialog as a close request on its native window.
void closeBox(TDeviceSelector& dialog) {
    dialog.windowHandle()->close();
}

// The screen's area less task bars and docks, which is what the centring test measures against.
QRect workArea(const QWidget& widget) {
    return widget.screen()->availableGeometry();
}

struct ControlCase {
    const char* name;
    QRect geometry;
    QString text;  // the whole text, or its start when `textIsPrefix`
    bool textIsPrefix;
    int pixelSize;
    bool bold;
};

// Label3's empty prefix with textIsPrefix set requires only some non-blank text, whatever it says.
const ControlCase kControls[] = {
    {"Label1", {80, 80, 180, 20}, QStringLiteral("Réalisée par "), true, 16, true},
    {"Label2", {104, 120, 84, 20}, QStringLiteral("Aout 2012"), false, 16, true},
    {"Label3", {64, 168, 262, 20}, QString(), true, 16, true},
    {"Button1", {8, 267, 75, 25}, QStringLiteral("&Close"), false, 11, false},
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

class DeviceSelectorControl : public ::testing::TestWithParam<ControlCase> {};

TEST_P(DeviceSelectorControl, HasItsDesignedPlaceTextAndFont) {
    const ControlCase& c = GetParam();
    TDeviceSelector dialog;
    // Found by object name and then compared with the public member, so the name and the member
    // must point at the same widget.
    QWidget* control = dialog.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    const QWidget* accessor = nullptr;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
        accessor = std::string(c.name) == "Label1"   ? dialog.Label1
                   : std::string(c.name) == "Label2" ? dialog.Label2
                                                     : dialog.Label3;
    } else {
        auto* button = qobject_cast<QPushButton*>(control);
        ASSERT_NE(button, nullptr);
        text = button->text();
        accessor = dialog.Button1;
    }
    EXPECT_EQ(accessor, control);
    EXPECT_EQ(control->parentWidget(), &dialog);
    EXPECT_EQ(control->geometry(), c.geometry);
    if (c.textIsPrefix) {
        EXPECT_TRUE(text.startsWith(c.text)) << text.toStdString();
        // For Label3 the prefix trims to nothing, so this only requires at least one visible
        // character.
        EXPECT_GT(text.trimmed().size(), c.text.trimmed().size()) << "nothing after the prefix";
    } else {
        EXPECT_EQ(text, c.text);
    }
    const QFont font = control->font();
    EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.pixelSize(), c.pixelSize);
    EXPECT_EQ(font.bold(), c.bold);
    // The boxes are fixed: a text wider than its box would be cut off on screen.
    if (qobject_cast<QLabel*>(control) != nullptr) {
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), c.geometry.width())
            << text.toStdString();
        // Height too: a line taller than the box would be clipped at its bottom.
        EXPECT_LE(QFontMetrics(font).height(), c.geometry.height());
    }
}

// The generator names each instance after its control, as in
// Controls/DeviceSelectorControl.HasItsDesignedPlaceTextAndFont/Label1.
INSTANTIATE_TEST_SUITE_P(Controls, DeviceSelectorControl, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceSelector, HasAFixedDialogFrame) {
    TDeviceSelector dialog;
    EXPECT_TRUE(dialog.isHidden()) << "created hidden";
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Principe du beamformer"));
    // Equal minimum and maximum sizes fix the dialog at 363 by 301.
    EXPECT_EQ(dialog.minimumSize(), QSize(363, 301));
    EXPECT_EQ(dialog.maximumSize(), QSize(363, 301));
    EXPECT_FALSE(dialog.isSizeGripEnabled());
    const Qt::WindowFlags flags = dialog.windowFlags();
    // WindowType_Mask keeps the type bits and drops the hint bits, which are tested one by one
    // below.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(dialog.font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(dialog.font().pixelSize(), 11);

    execWith(
        dialog,
        [&] {
            EXPECT_EQ(dialog.size(), QSize(363, 301));
            // First in the tab order: the button has the focus when the dialog opens.
            dialog.activateWindow();
            // Activation can arrive after the call returns; waiting for it makes focusWidget()
            // reflect the active window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            EXPECT_EQ(dialog.focusWidget(), dialog.Button1);
        },
        clickClose);
}

TEST(DeviceSelector, CloseAcceptsAndTheCloseBoxRejectsAndBothOnlyHide) {
    struct CloseCase {
        const char* how;
        void (*close)(TDeviceSelector&);
        int result;
    };
    // The closers alternate on one instance, so each showing's result must be set afresh rather
    // than left over from the one before.
    const CloseCase cases[] = {
        {"Button1", clickClose, QDialog::Accepted},
        {"close box", closeBox, QDialog::Rejected},
        {"Button1 again", clickClose, QDialog::Accepted},
        {"close box again", closeBox, QDialog::Rejected},
    };
    // One instance through every case, as the console keeps one dialog for all showings.
    auto* dialog = new TDeviceSelector;
    // A QPointer becomes null when its object is destroyed, which lets the loop tell a hide from a
    // deletion.
    QPointer<TDeviceSelector> alive(dialog);
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(execWith(*dialog, nullptr, c.close), c.result);
        ASSERT_FALSE(alive.isNull()) << "destroyed on close";
        EXPECT_TRUE(dialog->isHidden());
        EXPECT_EQ(dialog->result(), c.result);
    }
    delete dialog;
}

TEST(DeviceSelector, FirstShowingIsCentredOnTheWorkAreaNotOnItsParent) {
    // A parent away from the middle of the screen: QDialog on its own would centre over it.
    QWidget parent;
    // A 200 by 120 window near the top-left corner: its centre lies far from the work area's, well
    // beyond the 2-pixel tolerance.
    parent.setGeometry(10, 10, 200, 120);
    parent.show();
    TDeviceSelector dialog(&parent);
    execWith(
        dialog,
        [&] {
            // The frame is measured, not the client area, because the title bar shifts the client
            // area down.
            const QPoint offset = dialog.frameGeometry().center() - workArea(dialog).center();
            EXPECT_LE(offset.manhattanLength(), 2)
                << "frame " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y();
        },
        clickClose);
}

// Each showing records where it opened and then moves the dialog; the next showing must open at
// that spot, whichever closer ended the one before.
TEST(DeviceSelector, ReappearsWhereTheOperatorLeftIt) {
    TDeviceSelector dialog;
    QPoint centred;
    execWith(
        dialog,
        [&] {
            centred = dialog.pos();
            dialog.move(37, 54);
        },
        closeBox);

    QPoint second;
    execWith(
        dialog,
        [&] {
            second = dialog.pos();
            // Placed relative to the centred spot so it stays on screen and differs from both
            // earlier places.
            dialog.move(centred + QPoint(-25, 40));
        },
        clickClose);
    EXPECT_EQ(second, QPoint(37, 54));

    QPoint third;
    execWith(
        dialog, [&] { third = dialog.pos(); }, clickClose);
    EXPECT_EQ(third, centred + QPoint(-25, 40));

    QPoint fourth;
    execWith(
        dialog, [&] { fourth = dialog.pos(); }, closeBox);
    EXPECT_EQ(fourth, third) << "left alone, it stays put";
}

}  // namespace
