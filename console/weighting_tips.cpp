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
}
