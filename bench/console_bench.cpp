// What the operator waits for: one "calcul" until the three charts are on the screen, the
// console's start until its window is painted, a chart's copy or save, and a chart's new title.
// Offscreen, so it runs without a display.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsLayout>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>

#include "console/TForm1.h"
#include "console/TMeasurements.h"
#include "console/console_snapshot.h"
#include "engine/beamforming_engine.h"
#include "engine/recording_port.h"
#include "instruments/instrument_fonts.h"
#include "instruments/xy_plot/chart_flush_watch.h"
#include "instruments/xy_plot/xy_plot.h"
#include "tests/support/run_environment.h"

namespace {

// The window on screen with one cycle drawn, so that what follows measures the steady state
// (the first draw sets up the series); false, with the run marked, when it never shows.
bool showWithOneCycle(TForm1& form, benchmark::State& state) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was never exposed");
        return false;
    }
    form.calcul();
    ChartFlushWatch{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3}.wait(5000);
    return true;
}

// Counts the paint events of the three charts' drawing surfaces: whether a click repainted them.
class ChartPaints : public QObject {
public:
    explicit ChartPaints(TForm1& form) {
        for (XYPlot* chart : {form.iXYPlot1, form.iXYPlot2, form.iXYPlot3})
            chart->chartView()->viewport()->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Hands out what the event loop holds: the scene's queued dirty items, then the repaints they
// ask for, posted after them; each round runs what the one before posted.
void runPostedEvents() {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
}

// A click of the real button, its points through the real charts, until the charts have
// repainted into the window's backing store as they do on screen; the paints it took, or -1 (the
// run marked) when the charts never drew, or drew new points (newPoints) without repainting all
// three.
int clickUntilRepainted(TForm1& form, const ChartPaints& paints, bool newPoints,
                        benchmark::State& state) {
    const int paintsBefore = paints.count;
    ChartFlushWatch watch{form.iXYPlot1, form.iXYPlot2, form.iXYPlot3};
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    if (!watch.wait(5000)) {
        state.SkipWithError("the charts never drew");
        return -1;
    }
    runPostedEvents();
    if (newPoints && paints.count - paintsBefore < 3) {
        state.SkipWithError("a click with new points left a chart unpainted");
        return -1;
    }
    return paints.count - paintsBefore;
}

// One click until the charts have repainted: what the operator waits for.
// With whole curves the charts take 512 points a trace instead of 32 (64 for the polar trace).
// newPoints switches the array's weighting window before each click (untimed), which changes
// every curve of the three charts; without, each click repeats the last one.
void measureCalcul(benchmark::State& state, bool newPoints) {
    TForm1 form;
    if (state.range(1) == 1) {
        TeachingView whole;
        whole.wholeCurves = true;
        form.setTeachingView(whole);
    }
    if (!showWithOneCycle(form, state)) return;
    runPostedEvents();
    const bool wholeWindow = state.range(0) == 1;
    ChartPaints paints(form);
    int timedPaints = 0;
    for (auto _ : state) {
        if (newPoints) {
            state.PauseTiming();
            form.CheckBox1->setChecked(!form.CheckBox1->isChecked());
            runPostedEvents();
            state.ResumeTiming();
        }
        const int clickPaints = clickUntilRepainted(form, paints, newPoints, state);
        if (clickPaints < 0) return;
        timedPaints += clickPaints;
        // Also repaints the 32 sliders, knobs and pictures that did not change.
        if (wholeWindow) benchmark::DoNotOptimize(form.grab());
    }
    // How often a click had the charts paint, three at least with new points: more is waste.
    state.counters["chart_paints"] =
        benchmark::Counter(timedPaints, benchmark::Counter::kAvgIterations);
}

// Every click draws new curves in the three charts.
void BM_Calcul(benchmark::State& state) {
    measureCalcul(state, true);
}
BENCHMARK(BM_Calcul)
    ->ArgNames({"grab_window", "whole_curves"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The click repeated with nothing changed: the curves are the ones on screen already.
void BM_CalculSamePoints(benchmark::State& state) {
    measureCalcul(state, false);
}
BENCHMARK(BM_CalculSamePoints)
    ->ArgNames({"grab_window", "whole_curves"})
    ->ArgsProduct({{0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A manual cycle of an engine like the window's, timed alone right after a click has had the
// three charts repaint new curves (untimed): the caches as a scan tick finds them on screen,
// not as a loop of cycles leaves them. Compare with engine_bench's BM_ManualCycle, the warm one.
void BM_ColdCycleAfterRepaint(benchmark::State& state) {
    TForm1 form;
    if (!showWithOneCycle(form, state)) return;
    runPostedEvents();
    ChartPaints paints(form);
    auto engine = std::make_unique<BeamformingEngine>();
    const OperatorSettings settings;
    RecordingPort port;
    for (auto _ : state) {
        state.PauseTiming();
        form.CheckBox1->setChecked(!form.CheckBox1->isChecked());
        if (clickUntilRepainted(form, paints, true, state) < 0) return;
        port.calls.clear();
        state.ResumeTiming();
        engine->manualCycle(settings, port);
    }
    state.SetLabel(beamLanesName(engine->lanes));
}
BENCHMARK(BM_ColdCycleAfterRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// One step of the target knob from the keyboard with the measurements window open: the
// handler's lobes and scene, the labels rewritten, and the window repainted. The window check
// box is the benchmark's argument (the lobes are measured for the window as it stands).
void BM_MeasurementsAfterKnobStep(benchmark::State& state) {
    TForm1 form;
    TeachingView measured;
    measured.measurements = true;
    form.setTeachingView(measured);
    form.CheckBox1->setChecked(state.range(0) == 1);
    form.iKnob1->setPosition(35.0);
    form.iKnob2->setPosition(30.0);
    if (!showWithOneCycle(form, state)) return;
    form.iKnob2->setFocus();
    bool up = true;
    for (auto _ : state) {
        QTest::keyClick(form.iKnob2, up ? Qt::Key_PageUp : Qt::Key_PageDown);
        up = !up;
        form.measurementsWindow()->repaint();
    }
}
BENCHMARK(BM_MeasurementsAfterKnobStep)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The beam chart after a "calcul", made into what a copy or a save writes: the picture at twice
// the screen's pixels encoded as PNG, the SVG drawing, the CSV table.
void BM_ExportBeamChart(benchmark::State& state) {
    TForm1 form;
    if (!showWithOneCycle(form, state)) return;
    XYPlot& chart = *form.iXYPlot1;
    chart.setCursorActive(true);  // the readouts too, as a teacher might keep them
    for (auto _ : state) {
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        switch (state.range(0)) {
            case 0:
                chart.picture(chart.exportScale()).save(&bytes, "PNG");
                break;
            case 1:
                bytes.write(chart.svgPicture());
                break;
            default:
                chart.writeCsv(bytes);
                break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ExportBeamChart)
    ->ArgName("png_svg_csv")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// What "beamform plot" and "beamform snapshot" do between parsing and writing: build the
// console, run one "calcul", lay the chart out at 1600 x 1000 and encode it (PNG, SVG), or the
// whole window (PNG).
void BM_ToolPicture(benchmark::State& state) {
    ConsolePicture request;
    request.subject =
        state.range(0) == 2 ? ConsolePicture::Subject::Window : ConsolePicture::Subject::Beams;
    request.format =
        state.range(0) == 1 ? ConsolePicture::Format::Svg : ConsolePicture::Format::Png;
    for (auto _ : state) {
        const PictureOutcome picture = renderConsolePicture(request);
        if (!picture.failure.empty()) {
            state.SkipWithError(picture.failure.c_str());
            return;
        }
        benchmark::DoNotOptimize(picture.bytes.data());
    }
}
BENCHMARK(BM_ToolPicture)
    ->ArgName("plot_png_svg_snapshot")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Process start to the first painted main window ("beamformer --first-paint" quits right
// after that paint), exit included.
void BM_FirstPaint(benchmark::State& state) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(BEAMFORMER_EXECUTABLE), {QStringLiteral("--first-paint")});
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            state.SkipWithError("beamformer --first-paint failed");
            return;
        }
    }
}
BENCHMARK(BM_FirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The most the process has held resident since the last resetPeakResident(), in bytes (VmHWM);
// 0 where /proc cannot tell.
double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    }
    return 0.0;
}

// Starts the high-water mark again from what is resident now, so that the peak is this run's
// and not the start-up's.
void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A title of this many characters given to the beam chart and laid out, as after the edit
// dialog's OK. peak_MB is the most the process held more meanwhile, resident_MB what it holds
// more afterwards. Qt Charts fits a title too wide for the chart by trying it cut at every
// length, all built at once: without a bound on the title that is memory in the square of its
// length (16,000 characters once cost 240 MB), which malloc may keep.
void BM_ChartTitle(benchmark::State& state) {
    TForm1 form;
    if (!showWithOneCycle(form, state)) return;
    XYPlot& chart = *form.iXYPlot1;
    const auto length = static_cast<qsizetype>(state.range(0));
    // Two titles in turn: the same one again would change nothing to lay out.
    const QString titles[2] = {QString(length, u'a'), QString(length, u'b')};
    resetPeakResident();
    const double before = static_cast<double>(residentBytes());
    int turn = 0;
    for (auto _ : state) {
        chart.setTitleText(titles[turn++ % 2]);
        chart.chart()->layout()->activate();
    }
    state.counters["peak_MB"] = (peakResidentBytes() - before) / 1e6;
    state.counters["resident_MB"] = (static_cast<double>(residentBytes()) - before) / 1e6;
}
BENCHMARK(BM_ChartTitle)
    ->ArgName("characters")
    ->Arg(200)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(32767)  // what a QLineEdit takes unless told otherwise
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installInstrumentFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
