#include "console/TForm1.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QKeySequence>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWhatsThis>
#include <QWindow>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "console/TDeviceSelector.h"
#include "console/TMeasurements.h"
#include "console/adaptive_curve.h"
#include "console/beamformer_application.h"
#include "console/chart_setup.h"
#include "console/console_scale.h"
#include "console/direction_marks.h"
#include "console/floor_line.h"
#include "console/guide_window.h"
#include "console/knob_choice_tips.h"
#include "console/led_matrix_lamp_adapter.h"
#include "console/lesson_panel.h"
#include "console/lesson_session.h"
#include "console/weighting_tips.h"
#include "console/window_placement.h"
#include "engine/beam_choice.h"
#include "engine/beamforming_engine.h"

namespace {

// The design's picture, drawn twice as fine where the screen (or the console's zoom) has more
// than one device pixel per pixel: a label takes its picture as given and would blur it. Read
// as an image, past QPixmap's cache, whose key does not tell the two languages' pictures apart
// by more than their byte counts.
QPixmap designPicture(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QString sharp = resource;
        sharp.insert(sharp.lastIndexOf(u'.'), QStringLiteral("@2x"));
        QImage fine(sharp);
        if (!fine.isNull()) {
            fine.setDevicePixelRatio(2.0);
            return QPixmap::fromImage(fine);
        }
    }
    return QPixmap::fromImage(QImage(resource));
}

}  // namespace

template <class Sender, class Signal>
void TForm1::wire(Sender* sender, Signal signal, void (TForm1::*handler)()) {
    connect(sender, signal, this, [this, handler] { runHandler(handler); });
}

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent),
      Timer1(new QTimer(this)),
      engine_(std::make_unique<BeamformingEngine>()) {
    // The pictures live in this static library; the call keeps the linker from dropping them.
    Q_INIT_RESOURCE(console);
    setupUi(this);
    chartPort_ = std::make_unique<ChartPortAdapter>(*iXYPlot1, *iXYPlot2, *iXYPlot3);
    targetLamps_ = std::make_unique<LedMatrixLampAdapter>(*iLedMatrix1);
    jammerLamps_ = std::make_unique<LedMatrixLampAdapter>(*iLedMatrix2);

    wire(Button2, &QPushButton::clicked, &TForm1::calcul);
    wire(Timer1, &QTimer::timeout, &TForm1::scrut);
    wire(iSwitchRocker2, &SwitchRocker::changed, &TForm1::manuel);
    wire(iKnob2, &Knob::positionChanged, &TForm1::posazimuthcible);
    wire(iKnob1, &Knob::positionChanged, &TForm1::posazimuthbrouilleur);
    wire(Exit1, &QAction::triggered, &TForm1::Exit1Click);
    wire(elaborationfaisceaux1, &QAction::triggered, &TForm1::Elabfaisc);
    wire(guide1, &QAction::triggered, &TForm1::guide);
    wire(questcequecest1, &QAction::triggered, &TForm1::questcequecest);
    for (QAction* item :
         {reperescibleetbrouilleur1, echelleendegres1, faisceauxleplusproche1, courbescompletes1,
          diagrammepolairegradue1, diagrammeadaptatifmvdr1, mesures1})
        wire(item, &QAction::triggered, &TForm1::affichage);
    measurements_ = new TMeasurements(this);
    wire(measurements_, &TMeasurements::sceneChanged, &TForm1::showMeasurements);
    wire(CheckBox1, &QCheckBox::toggled, &TForm1::showMeasurements);
    // Moved anywhere but where it was laid, it stays where the operator put it; grown with its
    // texts while it follows, it is laid again, whole on the screen.
    connect(measurements_, &TMeasurements::moved, this, [this] {
        if (measurements_->pos() != measurementsPlace_) measurementsDocked_ = false;
    });
    connect(measurements_, &TMeasurements::resized, this, [this] {
        if (measurementsDocked_) placeMeasurementsWindow();
    });
    // Closing the window is unchecking its item, remembered as the menu's choice; not when the
    // application closes it on its way out.
    connect(measurements_, &TMeasurements::closedByOperator, this, [this] {
        if (!isVisible()) return;
        mesures1->setChecked(false);
        runHandler(&TForm1::affichage);
    });
    wire(vuedorigine1, &QAction::triggered, &TForm1::vuedorigine);
    lessons_ = new LessonSession(*this);
    // The step panel stands under the measurements window: it follows as that one grows.
    connect(measurements_, &TMeasurements::resized, lessons_, &LessonSession::keepPanelBeside);
    connect(measurements_, &TMeasurements::moved, lessons_, &LessonSession::keepPanelBeside);
    setAcceptDrops(true);
    // Return presses a focused button on the desktop the design comes from, as Space does;
    // outside a dialog Qt's buttons take only Space.
    // One press, one cycle: a held key does not repeat, as Space on a button does not.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), Button2);
        shortcut->setContext(Qt::WidgetShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, Button2, &QPushButton::click);
    }

    configureCharts(*iXYPlot1, *iXYPlot2, *iXYPlot3);
    for (int g = 0; g < kShownBeams; ++g)
        addWeightingTips(*amplitudeBar(g), *phaseBar(g), g + 1);
    Image1->setPixmap(designPicture(QStringLiteral(":/beam_fan.jpg"), devicePixelRatioF()));
    Image2->setPixmap(designPicture(QStringLiteral(":/weighting_chain.jpg"), devicePixelRatioF()));
    Timer1->setInterval(1000);
    Timer1->setTimerType(Qt::PreciseTimer);
    // Knobs at 0 lie in sector 0, as do the engine's start window and jammer beam: the lamps
    // only have to agree, no selection runs.
    iLedMatrix1->setIndicatorActive(0, 0, true);
    iLedMatrix2->setIndicatorActive(0, 0, true);
    showKnobChoices();
    resize(designSize());
}

TForm1::~TForm1() = default;

QSize TForm1::designSize() const {
    // The design fixes the client area; the menu bar comes on top of it.
    return {kClientWidth, kClientHeight + MainMenu1->sizeHint().height()};
}

void TForm1::fitToScreen(const WindowGeometry& asked, double zoom) {
    const DesktopScreens desktop = desktopScreens();
    if (desktop.screens.isEmpty()) return;
    // The same choice --zoom fit measured the screen by.
    QScreen* const where =
        desktop.screens.value(static_cast<qsizetype>(windowScreen(
                                  desktop.geometries(), desktop.primary, asked, geometry())),
                              desktop.screens.at(static_cast<qsizetype>(desktop.primary)));
    QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) frame = usualFrameAt(zoom);
    const int slack = stepSlack(zoom);
    const WindowPlacement placement =
        placeWindow(asked, designSize() + QSize(slack, slack), where->virtualGeometry(),
                    where->availableGeometry(), frame);
    resize(placement.size);
    if (placement.position) move(*placement.position);
}

void TForm1::runHandler(void (TForm1::*handler)()) {
    try {
        (this->*handler)();
    } catch (...) {
        BeamformerApplication::showException(std::current_exception());
    }
}

QScrollBar* TForm1::amplitudeBar(int beam) const {
    QScrollBar* const bars[kShownBeams] = {ScrollBar1,  ScrollBar3,  ScrollBar5,  ScrollBar7,
                                           ScrollBar9,  ScrollBar11, ScrollBar13, ScrollBar15,
                                           ScrollBar17, ScrollBar19, ScrollBar21, ScrollBar23,
                                           ScrollBar25, ScrollBar27, ScrollBar29, ScrollBar31};
    return bars[beam];
}

QScrollBar* TForm1::phaseBar(int beam) const {
    QScrollBar* const bars[kShownBeams] = {ScrollBar2,  ScrollBar4,  ScrollBar6,  ScrollBar8,
                                           ScrollBar10, ScrollBar12, ScrollBar14, ScrollBar16,
                                           ScrollBar18, ScrollBar20, ScrollBar22, ScrollBar24,
                                           ScrollBar26, ScrollBar28, ScrollBar30, ScrollBar32};
    return bars[beam];
}

OperatorSettings TForm1::operatorSettings() const {
    OperatorSettings settings;
    settings.windowOn = CheckBox1->isChecked();
    settings.interferenceAnalysis = CheckBox2->isChecked();
    for (int g = 0; g < kShownBeams; ++g) {
        settings.amplitudePosition[static_cast<std::size_t>(g)] = amplitudeBar(g)->value();
        settings.phasePosition[static_cast<std::size_t>(g)] = phaseBar(g)->value();
    }
    return settings;
}

void TForm1::setOperatorSettings(const OperatorSettings& settings) {
    CheckBox1->setChecked(settings.windowOn);
    CheckBox2->setChecked(settings.interferenceAnalysis);
    for (int g = 0; g < kShownBeams; ++g) {
        amplitudeBar(g)->setValue(settings.amplitudePosition[static_cast<std::size_t>(g)]);
        phaseBar(g)->setValue(settings.phasePosition[static_cast<std::size_t>(g)]);
    }
}

void TForm1::setUp(const ConsoleSetup& setup) {
    setOperatorSettings(setup.settings);
    if (setup.target) iKnob2->setPosition(*setup.target);
    if (setup.jammer) iKnob1->setPosition(*setup.jammer);
    if (setup.snrDb) measurements_->snrBox->setValue(*setup.snrDb);
    if (setup.inrDb) measurements_->inrBox->setValue(*setup.inrDb);
}

void TForm1::switchAutoAdaptationOn() {
    if (!iSwitchRocker2->isActive()) iSwitchRocker2->toggle();
}

void TForm1::startAs(const ConsoleOptions& options) {
    setUp(options.setup);
    if (options.calcul) Button2->click();
    if (options.autoAdaptation) switchAutoAdaptationOn();
    if (options.lesson) lessons_->follow(*options.lesson, options.lessonStep);
}

void TForm1::setUpAsLesson(const LessonState& state) {
    const TeachingView view = state.view.over(TeachingView{});
    setTeachingView(view);
    emit teachingViewSetByLesson(view);
    ConsoleSetup setup = state.setup;
    const Scene start;
    setup.target = setup.target.value_or(0.0);
    setup.jammer = setup.jammer.value_or(0.0);
    setup.snrDb = setup.snrDb.value_or(start.snrDb);
    setup.inrDb = setup.inrDb.value_or(start.inrDb);
    setUp(setup);
    // A section before any "calcul" shows what the console shows before its first one: nothing.
    if (state.calculRan) {
        Button2->click();
    } else {
        engine_->forgetLastCycle(cyclePort());
        cycleScene_.reset();
        showAdaptivePattern();
        showMeasurements();
    }
    if (iSwitchRocker2->isActive() != state.autoAdaptation) iSwitchRocker2->toggle();
}

LessonState TForm1::lessonState() const {
    const Scene start;
    LessonState state;
    state.setup.settings = operatorSettings();
    if (iKnob2->position() != 0.0) state.setup.target = iKnob2->position();
    if (iKnob1->position() != 0.0) state.setup.jammer = iKnob1->position();
    if (measurements_->snrBox->value() != start.snrDb)
        state.setup.snrDb = measurements_->snrBox->value();
    if (measurements_->inrBox->value() != start.inrDb)
        state.setup.inrDb = measurements_->inrBox->value();
    state.view = TeachingChoice::awayFromOriginal(teachingView());
    state.autoAdaptation = iSwitchRocker2->isActive();
    // The charts show a "calcul": the lesson runs one, so that it opens on the same screen. A
    // scan tick cannot be written; auto-adaptation, when on, brings the next one.
    state.calculRan = engine_->lastCycleManual();
    return state;
}

void TForm1::calcul() {
    engine_->manualCycle(operatorSettings(), cyclePort());
    cycleDone();
}

void TForm1::cycleDone() {
    cycleScene_ = scene();
    showAdaptivePattern();
    showMeasurements();
}

Scene TForm1::scene() const {
    return measurements_->scene(iKnob2->position(), iKnob1->position(), CheckBox1->isChecked());
}

ChartPort& TForm1::cyclePort() {
    return cyclePortForTest_ ? *cyclePortForTest_ : *chartPort_;
}

void TForm1::scrut() {
    engine_->scanCycle(operatorSettings(), cyclePort());
    cycleDone();
}

void TForm1::manuel() {
    if (!iSwitchRocker2->isActive()) {
        Timer1->stop();
        return;
    }
    Timer1->start();  // restarts the interval: the first scan comes one second from now
    if (!Timer1->isActive()) {
        throw std::runtime_error("Not enough timers available");
    }
}

void TForm1::posazimuthcible() {
    selectTarget(shownSelection_, *engine_, iKnob2->position(), *targetLamps_);
    showKnobChoices();
    showMeasurements();
}

void TForm1::posazimuthbrouilleur() {
    selectJammer(shownSelection_, *engine_, iKnob1->position(), *jammerLamps_);
    showKnobChoices();
    showMeasurements();
}

TeachingView TForm1::teachingView() const {
    TeachingView view;
    view.markers = reperescibleetbrouilleur1->isChecked();
    view.degrees = echelleendegres1->isChecked();
    view.selection =
        faisceauxleplusproche1->isChecked() ? BeamSelection::Nearest : BeamSelection::Sector;
    view.wholeCurves = courbescompletes1->isChecked();
    view.polarGrid = diagrammepolairegradue1->isChecked();
    view.measurements = mesures1->isChecked();
    view.adaptivePattern = diagrammeadaptatifmvdr1->isChecked();
    return view;
}

void TForm1::setTeachingView(const TeachingView& view) {
    reperescibleetbrouilleur1->setChecked(view.markers);
    echelleendegres1->setChecked(view.degrees);
    faisceauxleplusproche1->setChecked(view.selection == BeamSelection::Nearest);
    courbescompletes1->setChecked(view.wholeCurves);
    diagrammepolairegradue1->setChecked(view.polarGrid);
    mesures1->setChecked(view.measurements);
    diagrammeadaptatifmvdr1->setChecked(view.adaptivePattern);
    showTeachingView();
}

void TForm1::affichage() {
    showTeachingView();
    emit teachingViewChosen(teachingView(), false);
}

void TForm1::vuedorigine() {
    setTeachingView(TeachingView{});
    emit teachingViewChosen(teachingView(), true);
}

void TForm1::showTeachingView() {
    const TeachingView view = teachingView();
    if (view.selection != shownSelection_) {
        // The knobs stay where they are; what they choose changes, as a turn would change it.
        shownSelection_ = view.selection;
        selectTarget(shownSelection_, *engine_, iKnob2->position(), *targetLamps_);
        selectJammer(shownSelection_, *engine_, iKnob1->position(), *jammerLamps_);
    }
    // Another item's change leaves the scale as it is, rather than relabelled for nothing.
    if (view.degrees != iXYPlot1->hasTopScale()) {
        const std::optional<XYPlotTopScaleUnits> scale =
            view.degrees ? std::optional<XYPlotTopScaleUnits>(degreeScale()) : std::nullopt;
        iXYPlot1->setTopScale(scale);
        iXYPlot2->setTopScale(scale);
    }
    const TraceDetail detail = view.wholeCurves ? TraceDetail::Whole : TraceDetail::Sampled;
    if (detail != engine_->traceDetail) {
        // The charts show the levels already computed in the new detail at once; nothing is
        // computed again, so a slider moved since still waits for the next cycle.
        engine_->traceDetail = detail;
        engine_->resendLastCycle(cyclePort());
        const std::vector<XYPlotLevel> floor =
            view.wholeCurves ? std::vector<XYPlotLevel>{floorLine()} : std::vector<XYPlotLevel>{};
        iXYPlot1->setLevels(floor);
        iXYPlot2->setLevels(floor);
    }
    // Spokes every 10 degrees from broadside, on the x axis, to 90 degrees, on the y axis: the
    // directions in which the trace draws each bin's level.
    if (view.polarGrid != iXYPlot3->hasPolarGrid())
        iXYPlot3->setPolarGrid(
            view.polarGrid ? std::optional<XYPlotPolarGrid>(XYPlotPolarGrid{0.0, 90.0, 10.0})
                           : std::nullopt);
    showAdaptivePattern();
    // Before the main window is on screen it would open alone, behind it: it waits for it.
    if (view.measurements && !measurements_->isVisible() && isVisible()) {
        showMeasurementsWindow();
    } else if (!view.measurements && measurements_->isVisible()) {
        measurements_->hide();
    }
    // The step panel goes under the measurements window, or up in its place.
    if (lessons_ != nullptr) lessons_->keepPanelBeside();
    showKnobChoices();
}

void TForm1::placeMeasurementsWindow() {
    const QRect frame = frameGeometry();
    QPoint place(frame.right() + 1, frame.top());
    if (QScreen* where = screen()) {
        const QRect area = where->availableGeometry();
        const int widest = area.right() + 1 - measurements_->frameGeometry().width();
        place.setX(std::max(area.left(), std::min(place.x(), widest)));
        place.setY(std::max(area.top(), place.y()));
    }
    measurementsPlace_ = place;
    measurements_->move(place);
}

void TForm1::showMeasurementsWindow() {
    // The numbers first: the window's size follows its texts.
    measurements_->showScene(scene(), engine_->lastCycleBeams(), cycleScene_.has_value());
    measurements_->ensurePolished();
    measurements_->adjustSize();
    if (measurementsDocked_) placeMeasurementsWindow();
    measurements_->show();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (mesures1->isChecked() && !measurements_->isVisible()) showMeasurementsWindow();
    // A lesson the console started with shows its panel with the window.
    lessons_->showFollowed();
}

void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        measurements_->hide();
        if (LessonPanel* panel = lessons_->panel()) panel->hide();
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    keepMeasurementsBeside();
    if (lessons_ != nullptr) lessons_->keepPanelBeside();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepMeasurementsBeside();
    if (lessons_ != nullptr) lessons_->keepPanelBeside();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.constFirst().isLocalFile()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return;
    event->acceptProposedAction();
    // Opened once the drop is over: a refusal's box would otherwise hold the source's drag.
    const QString file = urls.constFirst().toLocalFile();
    QTimer::singleShot(0, this, [this, file] { lessons_->open(file); });
}

void TForm1::keepMeasurementsBeside() {
    // The form's set-up sizes the main window before the constructor has made the measurements
    // window.
    if (measurementsDocked_ && measurements_ != nullptr && measurements_->isVisible())
        placeMeasurementsWindow();
}

void TForm1::showMeasurements() {
    if (!measurements_->isVisible()) return;
    measurements_->showScene(scene(), engine_->lastCycleBeams(), cycleScene_.has_value());
}

void TForm1::showAdaptivePattern() {
    const bool shown = diagrammeadaptatifmvdr1->isChecked() && cycleScene_;
    iXYPlot1->setCurves(shown ? std::vector<XYPlotCurve>{adaptiveCurve(*cycleScene_)}
                              : std::vector<XYPlotCurve>{});
}

void TForm1::showKnobChoices() {
    const double target = iKnob2->position();
    const double jammer = iKnob1->position();
    // The design's knobs have no tip: the original view keeps it so, for the eye and for screen
    // readers, which read a tip as the control's description.
    const bool teaching = !teachingView().isOriginal();
    iKnob2->setToolTip(teaching ? targetChoiceTip(shownSelection_, target) : QString());
    iKnob1->setToolTip(teaching ? jammerChoiceTip(shownSelection_, jammer) : QString());
    const DirectionMarks marks = reperescibleetbrouilleur1->isChecked()
                                     ? directionMarks(target, iLedMatrix1->indicatorActiveColor(),
                                                      jammer, iLedMatrix2->indicatorActiveColor())
                                     : DirectionMarks{};
    iXYPlot1->setMarkers(marks.markers);
    iXYPlot2->setMarkers(marks.markers);
    iXYPlot3->setRays(marks.rays);
}

void TForm1::Exit1Click() {
    close();
}

void TForm1::Elabfaisc() {
    if (deviceSelector_ == nullptr) {
        throw std::logic_error("The information dialog was not created");
    }
    deviceSelector_->exec();
}

void TForm1::guide() {
    if (guide_ == nullptr) {
        guide_ = new GuideWindow(this);
        // A lesson the guide speaks of opens in the console, as from the File menu.
        connect(guide_, &GuideWindow::lessonAsked, lessons_,
                [this](const QString& name) { lessons_->open(name); });
    }
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

void TForm1::questcequecest() {
    QWhatsThis::enterWhatsThisMode();
}
