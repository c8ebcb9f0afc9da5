#include "console/weighting_tips.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QString>

#include "instruments/slider_value_tip.h"

void addWeightingTips(QScrollBar& amplitude, QScrollBar& phase, int beamNumber) {
    // Positions -100..0 weigh 1.0..0.0, as the computation reads them.
    new SliderValueTip(&amplitude, [beamNumber](int position) {
        return QCoreApplication::translate("WeightingTips", "Faisceau %1 : amplitude %2")
            .arg(beamNumber)
            .arg(QString::number(-position * 0.01, 'f', 2));
    });
    new SliderValueTip(&phase, [beamNumber](int position) {
        return QCoreApplication::translate("WeightingTips", "Faisceau %1 : phase %2°")
            .arg(beamNumber)
            .arg(position);
    });
    // A weight of 0 leaves only the guard against log(0): the level lands on the floor.
    amplitude.setWhatsThis(
        QCoreApplication::translate(
            "WeightingTips",
            "Amplitude du faisceau %1 : multiplie son spectre par un poids, de 1.00 en haut à "
            "0.00 en bas ; 0.50 abaisse son niveau de 6 dB, 0.00 le couche au plancher de "
            "−80 dB. Le réglage vaut au calcul suivant.")
            .arg(beamNumber));
    // Said as the computation does it: each part of the spectrum scaled on its own, which is
    // not the rotation a phase shift would be.
    phase.setWhatsThis(
        QCoreApplication::translate(
            "WeightingTips",
            "Phase du faisceau %1, de 0° en haut à 90° en bas : le calcul multiplie la partie "
            "réelle du spectre du faisceau par cos P et sa partie imaginaire par sin P. À 45° "
            "le faisceau perd 3 dB ; à 0° ou à 90° son diagramme change de forme.")
            .arg(beamNumber));
}
