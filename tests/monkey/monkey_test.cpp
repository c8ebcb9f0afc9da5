// The console under a seeded random operator at the real input (see ConsoleMonkey), checked
// after every burst of events: no box the operator did not ask for, no exception, memory within
// a margin, legible axes, and one whole cycle on the charts after the next "calcul". A watchdog
// thread ends the run with a report if the event loop stops answering or memory runs away.
//
// MONKEY_EVENTS sets the length (default below, a few seconds), MONKEY_SEED the operator.
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <cstdio>
#include <string>

#include "console/TDeviceSelector.h"
#include "instruments/xy_plot/chart_flush_watch.h"
#include "tests/monkey/console_monkey.h"
#include "tests/monkey/stall_watchdog.h"
#include "tests/support/captured_errors.h"
#include "tests/support/form_fixture.h"
#include "tests/support/legible_scale.h"
#include "tests/support/run_environment.h"

namespace {

constexpr long kDefaultEvents = 2000;
constexpr long kBurst = 250;
// Far beyond the slowest honest event (a chart saved under the sanitizers); a hang is endless.
constexpr std::chrono::seconds kStallLimit{60};
// A hang that allocates grows by most of a gigabyte a second; the sanitizers' own bookkeeping
// grows by about that much over twenty thousand honest events.
constexpr long kRunawayBytes = 1024L << 20;
constexpr long kRunawayBytesUnderSanitizers = 4096L << 20;
// What caches, the file dialog's model and the clipboard may keep after the first burst.
constexpr long kRssMarginBytes = 200L << 20;

class ConsoleMonkeyTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form.setDeviceSelector(&information);
        // Relative names in file dialogs land in the folder too.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    // The charts after one more "calcul", clicked as the operator would: the whole cycle a
    // fresh engine computes from the window's settings, drawn, on scales worth reading.
    void expectWholeCycleAfterCalcul() {
        if (form.iSwitchRocker2->isActive()) flipSwitch();  // no tick between click and check
        if (form.iXYPlot1->isPaused()) {
            QTest::mouseClick(form.iXYPlot1->findChild<QToolButton*>("resumeButton"),
                              Qt::LeftButton);
        }
        clickCalcul();
        waitForCharts();
        EXPECT_EQ(firstDifference(contentsOf(form), replay(freshCycle(form, CycleKind::Manual))),
                  "");
        for (Chart chart : {Chart::BeamPatterns, Chart::Envelope, Chart::PolarTrace}) {
            XYPlot& p = plot(chart);
            for (int i = 0; i < p.channelCount(); ++i)
                EXPECT_EQ(p.displayedCount(i), p.channel(i).count()) << chartRoleName(chart);
            for (QAbstractAxis* axis : p.chart()->axes()) {
                EXPECT_TRUE(isLegibleScale(*static_cast<QCategoryAxis*>(axis)))
                    << chartRoleName(chart);
            }
        }
    }

    // Every file the run saved reads back whole, in the format its extension names: a CSV to its
    // last line, an SVG to its closing tag, a PDF to its end-of-file mark, a PNG as an image.
    // Nothing else was written.
    void expectSavedFilesWhole() {
        for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files)) {
            QFile saved(file.absoluteFilePath());
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            const QByteArray bytes = saved.readAll();
            const QString suffix = file.suffix().toLower();
            if (suffix == "csv") {
                EXPECT_TRUE(bytes.endsWith('\n')) << file.fileName().toStdString();
            } else if (suffix == "svg") {
                EXPECT_TRUE(bytes.trimmed().endsWith("</svg>")) << file.fileName().toStdString();
            } else if (suffix == "pdf") {
                EXPECT_TRUE(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"))
                    << file.fileName().toStdString();
            } else {
                EXPECT_EQ(suffix, "png") << file.fileName().toStdString();
                EXPECT_FALSE(QImage::fromData(bytes, "PNG").isNull())
                    << file.fileName().toStdString();
            }
        }
    }

    TDeviceSelector information;
    QTemporaryDir folder;
    QString previousFolder;
};

TEST_F(ConsoleMonkeyTest, RandomInputLeavesTheConsoleWhole) {
    const long events = environmentNumber("MONKEY_EVENTS", kDefaultEvents);
    const auto seed = static_cast<std::uint64_t>(environmentNumber("MONKEY_SEED", 1));
    CapturedErrors errors;
    ConsoleMonkey monkey(form, seed, folder.path());
    const long startResident = residentBytes();
    const long runaway = residentSizeIsMeaningful() ? kRunawayBytes : kRunawayBytesUnderSanitizers;
    StallWatchdog watchdog(kStallLimit, startResident + runaway, [&] {
        return "seed " + std::to_string(seed) + ", last actions:\n" + monkey.recentActions();
    });
    monkey.setHeartbeat([&] { watchdog.beat(); });

    long warmResident = 0;
    // On after a failed check: a fault that spoils the axes first may hang the window later,
    // and the watchdog should get to say so.
    for (long done = 0; done < events; done += kBurst) {
        monkey.run(std::min(kBurst, events - done));
        SCOPED_TRACE("seed " + std::to_string(seed) + ", after event " +
                     std::to_string(monkey.eventsSent()) + "; last actions:\n" +
                     monkey.recentActions());
        EXPECT_TRUE(monkey.unexpectedBoxes.isEmpty())
            << monkey.unexpectedBoxes.join('\n').toStdString();
        EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join('\n').toStdString();
        if (!form.isVisible()) form.show();
        watchdog.beat();  // the checks wait for the charts, a few seconds at most
        expectWholeCycleAfterCalcul();
        if (warmResident == 0) {
            warmResident = residentBytes();
        } else if (residentSizeIsMeaningful()) {
            EXPECT_LE(residentBytes() - warmResident, kRssMarginBytes);
        }
    }
    expectSavedFilesWhole();
    std::printf(
        "monkey: seed %llu, %ld events, %d file dialogs answered, %d reopenings, %ld MB "
        "resident at the end\n",
        static_cast<unsigned long long>(seed), monkey.eventsSent(), monkey.filesAnswered,
        monkey.timesReopened, residentBytes() >> 20);
}

}  // namespace
