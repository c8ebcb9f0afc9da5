#include "console/floor_line.h"

#include <QCoreApplication>

#include "engine/beamforming_engine.h"

XYPlotLevel floorLine() {
    // Mid grey reads on the dark charts and on a light picture alike.
    return {kThresholdDb, QColor(140, 140, 140),
            QCoreApplication::translate("FloorLine", "plancher −60 dB (plus bas : tracé à −80)")};
}
