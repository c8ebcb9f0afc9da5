// The Help dialog shown from the window, exceptions in handlers, and leaving the application.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "console/TDeviceSelector.h"
#include "engine/beamforming_engine.h"
#include "tests/support/captured_errors.h"
#include "tests/support/form_fixture.h"

namespace {

class FormDialogTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form.setDeviceSelector(&dialog);
    }

    // Opens the dialog from the Help item; `inside` runs in its modal loop and must close it.
    void showHelp(std::function<void()> inside) {
        bool ran = false;
        QTimer::singleShot(0, &dialog, [&] {
            ran = true;
            inside();
            if (dialog.isVisible()) {  // a failed check above must not leave the test hanging
                dialog.reject();
            }
        });
        form.elaborationfaisceaux1->trigger();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(dialog.isVisible());
    }

    TDeviceSelector dialog;
};

TEST_F(FormDialogTest, HelpShowsTheOneDialogModallyAndKeepsItsPlace) {
    QPoint moved;
    showHelp([&] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        EXPECT_TRUE(dialog.isModal());
        moved = dialog.pos() + QPoint(37, 23);
        dialog.move(moved);
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(form.deviceSelector(), &dialog);

    showHelp([&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        EXPECT_EQ(dialog.pos(), moved);
        dialog.close();  // the close box
    });
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(form.findChildren<TDeviceSelector*>().size(), 0);  // never a second one
    // Nothing of the window changed.
    EXPECT_FALSE(form.Timer1->isActive());
    for (const auto& [key, points] : contentsOf(form))
        EXPECT_TRUE(points.isEmpty());
}

TEST_F(FormDialogTest, ScanTicksGoOnBehindTheDialog) {
    flipSwitch();
    QSignalSpy ticks(form.Timer1, &QTimer::timeout);
    showHelp([&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        EXPECT_TRUE(ticks.wait(3000));
        EXPECT_EQ(form.iXYPlot3->channel(0).count(), 32);  // a scan cycle drew behind it
        QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    EXPECT_GE(ticks.count(), 1);
    EXPECT_TRUE(form.Timer1->isActive());
}

struct FaultCase {
    const char* what;
    std::function<void(TForm1&)> breakIt;
    std::function<void(TForm1&)> trigger;
};

TEST_F(FormDialogTest, AnExceptionInAHandlerIsShownAndTheLoopGoesOn) {
    const FaultCase cases[] = {
        {"calcul", [](TForm1& f) { f.iXYPlot2->setChannelCount(0); },
         [](TForm1& f) { QTest::mouseClick(f.Button2, Qt::LeftButton); }},
        {"timer", [](TForm1& f) { f.iXYPlot3->setChannelCount(0); },
         [](TForm1& f) {
             QTest::mouseClick(f.iSwitchRocker2, Qt::LeftButton, {},
                               f.iSwitchRocker2->rect().center());
         }},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        TForm1 fresh;
        fresh.show();
        CapturedErrors errors;
        c.breakIt(fresh);
        c.trigger(fresh);
        // The timer's tick comes a second later; the others have failed already.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !errors.messages.empty(); }, 3000));
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_FALSE(errors.messages[0].isEmpty());
        // The loop goes on: the next event is handled as usual.
        QTest::keyClick(fresh.iKnob1, Qt::Key_End);
        EXPECT_EQ(fresh.engine().selected.jammer, 15);
    }
}

TEST_F(FormDialogTest, ExitAndTheCloseBoxEndTheMessageLoop) {
    form.hide();  // the fixture's window would keep the application alive
    QApplication::setQuitOnLastWindowClosed(true);
    for (bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "E&xit" : "close box");
        TForm1 window;
        window.show();
        QTimer::singleShot(0, &window, [&] {
            if (byMenu) {
                window.Exit1->trigger();
            } else {
                window.close();
            }
        });
        QTimer safety;  // ends a loop that would otherwise run for ever
        safety.setSingleShot(true);
        bool stuck = false;
        QObject::connect(&safety, &QTimer::timeout, [&] {
            stuck = true;
            QApplication::exit(1);
        });
        safety.start(5000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(stuck);
        EXPECT_FALSE(window.isVisible());
    }
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace
