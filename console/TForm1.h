#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "console/chart_port_adapter.h"
#include "console/console_options.h"
#include "console/window_geometry.h"
#include "engine/jammer_scene.h"
#include "engine/operator_settings.h"
#include "io/console_setup.h"
#include "io/teaching_view.h"
#include "ui_TForm1.h"

class BeamformingEngine;
class GuideWindow;
class LessonSession;
class LedMatrixLampAdapter;
class QTimer;
class TDeviceSelector;
class TMeasurements;

// The console's main window. Every control of the design is a public member under its design
// name, as on the platform the design comes from, so that the window can be checked control by
// control: hence the public Designer form as a base class (the information dialog does the
// same), whose price is that the generated ui_*.h headers come with this one. The window owns
// the one engine; operator settings live only in the controls and are read when a cycle starts.
class TForm1 : public QMainWindow, public Ui::TForm1 {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 1288;
    static constexpr int kClientHeight = 741;
    // The menu bar's height in the design's font (Fusion, 11-pixel Tahoma), for --zoom fit,
    // which measures the screen before any window is made: designSize() without a window.
    static constexpr int kMenuBarHeight = 16;
    static constexpr QSize plannedDesignSize() {
        return {kClientWidth, kClientHeight + kMenuBarHeight};
    }

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The information dialog shown by the Help item. It is created once by the application
    // and only shown from here, never created or destroyed.
    void setDeviceSelector(TDeviceSelector* dialog) { deviceSelector_ = dialog; }
    TDeviceSelector* deviceSelector() const { return deviceSelector_; }

    const BeamformingEngine& engine() const { return *engine_; }

    // The measurements window, made with the main window, shown by "Affichage → Mesures".
    TMeasurements* measurementsWindow() const { return measurements_; }
    // Whether it stands beside the main window, where it was laid, rather than where the
    // operator moved it.
    bool measurementsBeside() const { return measurementsDocked_; }
    // The guide's window, once Help → "Guide" has made it.
    GuideWindow* guideWindow() const { return guide_; }
    // The scene the knobs, the window check box and the measurements' boxes describe now.
    Scene scene() const;

    // The design's size, or the size and place asked (-qwindowgeometry), within the screen's
    // available area, so that the frame and the menu are on screen; the client area then
    // scrolls. Call before showing, with the zoom the console is drawn at (the frame the window
    // manager adds does not grow with it).
    void fitToScreen(const WindowGeometry& asked = {}, double zoom = 1.0);

    // The check boxes and the 32 sliders as they stand now.
    OperatorSettings operatorSettings() const;
    // Sets them; like the operator's changes, this starts no cycle.
    void setOperatorSettings(const OperatorSettings& settings);
    // Sets the controls as a lesson or a picture asks: the check boxes and sliders, then the
    // knobs that are given, whose handlers light the lamps and choose the beams as an operator's
    // turn does, and the measurements' SNR and INR boxes that are given. Starts no cycle.
    void setUp(const ConsoleSetup& setup);
    // Flips the auto-adaptation switch on, as the operator does, when it is off: its handler
    // starts the timer.
    void switchAutoAdaptationOn();
    // How a lesson starts the console from its command line: setUp, then one "calcul" through
    // the button (--calcul), then the switch (--auto).
    void startAs(const ConsoleOptions& options);
    // A lesson's state through the controls, as startAs does: the display menu from the original
    // view with the lesson's items over it, the controls set with what it does not name at the
    // design's start values, a "calcul" when one has run by then, and the switch as it says.
    void setUpAsLesson(const LessonState& state);
    // The controls as a lesson would set them: what stands away from the design's start values.
    LessonState lessonState() const;
    // The lesson the console follows, and the File menu's lesson items.
    LessonSession& lessons() { return *lessons_; }

    // What the window shows beside its design: the checked items of the display menu
    // ("Affichage"), where alone it lives, as the operator's settings live in the controls.
    TeachingView teachingView() const;
    // Checks the menu's items as `view` says and shows them: the marks, the degree scale, and,
    // when the selection changes, the knobs' beams chosen anew, as a turn of each knob would.
    // Starts no cycle.
    void setTeachingView(const TeachingView& view);

    // The scan timer; only the switch turns it on and off.
    QTimer* const Timer1;

    // Fault-injection seam for tests: while set, both cycles write to `port` instead of the
    // charts' adapter, which `port` reaches through chartAdapter(). nullptr restores it.
    void setCyclePortForTest(ChartPort* port) { cyclePortForTest_ = port; }
    ChartPortAdapter& chartAdapter() { return *chartPort_; }

public slots:
    void calcul();
    void scrut();
    void manuel();
    void posazimuthcible();
    void posazimuthbrouilleur();
    void Exit1Click();
    void Elabfaisc();
    // Help → "Guide": the guide's window, made the first time and raised each time.
    void guide();
    // Help → "Qu'est-ce que c'est ?": the next click on a control shows what it does.
    void questcequecest();
    // Any checkable item of the display menu: the view is read back from all of them, so that
    // the menu alone holds it.
    void affichage();
    // "Vue d'origine": every addition off, the design as it is.
    void vuedorigine();

protected:
    // The measurements window follows the main window as the window manager places, moves and
    // resizes it.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A measurements window asked for before the main window was on screen comes with it, above
    // it; closing the main window takes it away without unchecking its item.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A lesson file dropped on the window opens as "Ouvrir une leçon…" opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    // The operator changed the display menu (setTeachingView does not emit it): one item, or
    // the whole of it with "Vue d'origine" (originalView).
    void teachingViewChosen(const TeachingView& view, bool originalView);
    // A lesson set the display menu: shown for the lesson, not chosen, so not remembered.
    void teachingViewSetByLesson(const TeachingView& view);

private:
    // Connects `signal` to `handler` so that whatever the handler throws is shown in the
    // error box right there, at the handler's edge. Qt's GUI libraries are built without
    // exception support: an exception unwinding through their event dispatch would skip
    // their clean-up and leak.
    template <class Sender, class Signal>
    void wire(Sender* sender, Signal signal, void (TForm1::*handler)());
    void runHandler(void (TForm1::*handler)());
    // Shows the display menu's state: marks, scale, the curves' detail and the polar grid, and
    // the beams when the selection changed.
    void showTeachingView();
    // What follows the knobs beside the lamps while the display adds anything: their tooltips
    // and, when on, the marks.
    void showKnobChoices();
    // The measurements of the scene as it stands, while their window is shown.
    void showMeasurements();
    // The adaptive beam's pattern over the beam chart, for the scene of the last cycle, while
    // its item is checked.
    void showAdaptivePattern();
    // Lays the measurements window against the main window's right side (against the screen's
    // right edge where there is no room), while the operator has not moved it elsewhere.
    void placeMeasurementsWindow();
    // Shows it with its numbers, its size fitted to them, and placed.
    void showMeasurementsWindow();
    // Lays it beside the main window again while it is shown and follows it.
    void keepMeasurementsBeside();
    // After either cycle: what follows the last cycle beside the charts.
    void cycleDone();
    // Where the cycles send their points: the charts, or a test's port.
    ChartPort& cyclePort();
    // The design's client area with the menu bar on top of it.
    QSize designSize() const;
    // Beam G's amplitude slider, ScrollBar(2G+1), and its phase slider, ScrollBar(2G+2).
    QScrollBar* amplitudeBar(int beam) const;
    QScrollBar* phaseBar(int beam) const;

    std::unique_ptr<BeamformingEngine> engine_;  // about 650 KB of tables: kept off the stack
    std::unique_ptr<ChartPortAdapter> chartPort_;
    std::unique_ptr<LedMatrixLampAdapter> targetLamps_;
    std::unique_ptr<LedMatrixLampAdapter> jammerLamps_;
    TDeviceSelector* deviceSelector_ = nullptr;
    TMeasurements* measurements_ = nullptr;  // a window of its own, owned as a child
    GuideWindow* guide_ = nullptr;           // likewise, once asked for
    LessonSession* lessons_ = nullptr;       // owned as a child
    // Whether the measurements window follows the main window: until the operator moves it.
    bool measurementsDocked_ = true;
    QPoint measurementsPlace_;  // where it was last laid
    // The scene as the last cycle saw it, which the adaptive pattern is drawn for, as the
    // charts show that cycle's levels; none before the first cycle.
    std::optional<Scene> cycleScene_;
    ChartPort* cyclePortForTest_ = nullptr;
    // The selection the engine's windows and the lamps were last chosen with.
    BeamSelection shownSelection_ = BeamSelection::Sector;
};
