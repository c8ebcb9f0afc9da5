#pragma once

#include <QWidget>

#include "engine/beamforming_engine.h"
#include "engine/jammer_scene.h"
#include "ui_TMeasurements.h"

// The measurements window ("Affichage → Mesures"): the numbers the charts do not show, read
// live from the controls. The target's and the jammer's directions and nearest beams, the
// served beam's lobes, the jammer's leakage into it, and the output SINR of the served beam,
// the best beam, the adaptive beam and the ideal one; with the scene's SNR and INR boxes. Like
// the other windows it inherits its Designer form, every control a member under its name.
class TMeasurements : public QWidget, public Ui::TMeasurements {
    Q_OBJECT

public:
    explicit TMeasurements(QWidget* parent = nullptr);

    // The scene the boxes and the given controls describe.
    Scene scene(double targetDegrees, double jammerDegrees, bool windowOn) const;
    // Shows the numbers of `scene`, with `computed` the beams the last cycle computed and did
    // not flatten (none before the first cycle).
    void showScene(const Scene& scene, BeamSet computed, bool anyCycle);

signals:
    // The operator changed the SNR or the INR.
    void sceneChanged();
    // The operator closed the window (hide() from the program does not emit it).
    void closedByOperator();
    // The window stands somewhere else: placed by its owner, or moved by the operator.
    void moved();
    // The window changed size, as its texts grew or the operator dragged it.
    void resized();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
