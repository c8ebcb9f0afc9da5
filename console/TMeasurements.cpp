/*
 * Runs the measurements window. The constructor makes it a tool window and turns any change of its
 * SNR or INR box into sceneChanged. scene() combines those boxes with the directions and window
 * state the caller passes. showScene fills every label from analyseScene and, when a beam serves
 * the target, from measureLobes. The move, resize and close overrides let QWidget handle the event
 * first and then emit a signal, so the owner can keep the window beside its own.
 */
#include "console/TMeasurements.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <optional>

#include "engine/array_geometry.h"
#include "engine/lobe_measurements.h"

namespace {

// Numbers as the charts' tips write them, with a true minus sign.
QString signedText(double value, int decimals) {
    // QString::number writes an ASCII hyphen for negatives, which is swapped for U+2212: -3.5 with
    // two decimals becomes "−3.50".
    return QString::number(value, 'f', decimals).replace(u'-', QChar(0x2212));
}

QString degreesText(double value) {
    return signedText(value, 2) + QStringLiteral("°");
}

QString decibelText(double value) {
    return signedText(value, 2) + QStringLiteral(" dB");
}

// "9 (30.0°)": a beam counted from 1 and where it peaks.
QString beamText(int beam) {
    // The beam index is zero-based, so beam 8 is written as "9", followed by its peak direction to
    // one decimal.
    return QStringLiteral("%1 (%2°)")
        .arg(beam + 1)
        .arg(QString::number(beamPeakDegrees(beam), 'f', 1));
}

}  // namespace

TMeasurements::TMeasurements(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setupUi(this);
    // A companion of the main window: above it, minimised with it, without a task-bar entry of
    // its own, and opened without taking the keyboard from the control the operator was at.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The numbers beside them are written with a point, as everywhere on the console.
    for (QDoubleSpinBox* box : {snrBox, inrBox})
        box->setLocale(QLocale::c());
    // Both boxes feed one argument-less signal; the receiver reads the values back through
    // scene().
    connect(snrBox, &QDoubleSpinBox::valueChanged, this, &TMeasurements::sceneChanged);
    connect(inrBox, &QDoubleSpinBox::valueChanged, this, &TMeasurements::sceneChanged);
}

Scene TMeasurements::scene(double targetDegrees, double jammerDegrees, bool windowOn) const {
    // Brace-initialises Scene in its member order: target, jammer, SNR, INR, window. Swapping
    // fields in Scene would silently swap them here.
    return {targetDegrees, jammerDegrees, snrBox->value(), inrBox->value(), windowOn};
}

void TMeasurements::showScene(const Scene& scene, BeamSet computed, bool anyCycle) {
    // The nearest beam is appended only when nearestBeamOf finds one; otherwise only the angle is
    // shown.
    const auto direction = [this](double degrees) {
        const std::optional<int> nearest = nearestBeamOf(degrees);
        QString text = degreesText(degrees);
        if (nearest) text += tr(" · faisceau le plus proche : %1").arg(beamText(*nearest));
        return text;
    };
    targetValue->setText(direction(scene.targetDegrees));
    jammerValue->setText(direction(scene.jammerDegrees));

    const SceneReport report = analyseScene(scene, computed);
    const QString none = QStringLiteral("—");
    const QString beyond = tr("au-delà de ±90°");
    // A missing lobe measure is written as lying beyond ±90° rather than as a dash.
    const auto optionalDegrees = [&](const std::optional<double>& value) {
        return value ? degreesText(*value) : beyond;
    };
    const auto optionalDecibels = [&](const std::optional<double>& value) {
        return value ? decibelText(*value) : beyond;
    };
    const QString lost = tr("cible perdue");

    // There are three cases. A served beam is named. A target lost by every computed beam says so.
    // Otherwise the text tells "no beam computed" apart from "no cycle yet" through anyCycle.
    if (report.served) {
        servedValue->setText(beamText(*report.served));
    } else if (report.servedLost) {
        servedValue->setText(lost + tr(" : aucun faisceau calculé ne la reçoit"));
    } else {
        servedValue->setText(anyCycle ? tr("aucun faisceau calculé") : tr("pas encore de calcul"));
    }
    if (report.served) {
        const LobeMeasurements lobes = measureLobes(*report.served, scene.windowOn);
        peakValue->setText(degreesText(lobes.peakDegrees));
        widthValue->setText(optionalDegrees(lobes.halfPowerWidthDegrees));
        nullWidthValue->setText(optionalDegrees(lobes.firstNullWidthDegrees));
        firstSideLobeValue->setText(optionalDecibels(lobes.firstSideLobeDb));
        highestSideLobeValue->setText(optionalDecibels(lobes.highestSideLobeDb));
        crossoverValue->setText(lobes.crossoverDb ? decibelText(*lobes.crossoverDb)
                                                  : tr("aucun : dernier faisceau"));
        coherentGainValue->setText(decibelText(lobes.coherentGainDb));
        leakageValue->setText(report.servedReport.jammerResponseDb
                                  ? decibelText(*report.servedReport.jammerResponseDb)
                                  : none);
    } else {
        for (QLabel* value : {peakValue, widthValue, nullWidthValue, firstSideLobeValue,
                              highestSideLobeValue, crossoverValue, leakageValue})
            value->setText(none);
        // The coherent gain depends only on the window, so it is still shown when no beam serves.
        coherentGainValue->setText(decibelText(coherentGainDb(scene.windowOn)));
    }

    const auto sinrText = [&](const ReceiverReport& receiver) {
        return receiver.sinrDb ? decibelText(*receiver.sinrDb) : lost;
    };
    // Served SINR shows whenever a served report exists, even for a lost target, where sinrText
    // writes "cible perdue".
    servedSinrValue->setText(report.served || report.servedLost ? sinrText(report.servedReport)
                                                                : none);
    // Relies on report.best being a valid index into report.beams.
    const ReceiverReport& best = report.beams[static_cast<std::size_t>(report.best)];
    bestSinrValue->setText(best.targetLost
                               ? tr("cible perdue par les 16 faisceaux")
                               : sinrText(best) + tr(" · faisceau %1").arg(beamText(report.best)));
    QString adaptive = sinrText(report.mvdr);
    // With the jammer on the target the adaptive beam cannot place a null there, so the note
    // explains its SINR.
    if (report.jammerOnTarget) adaptive += tr(" · brouilleur sur la cible : pas de zéro");
    mvdrSinrValue->setText(adaptive);
    idealSinrValue->setText(sinrText(report.ideal));
}

void TMeasurements::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    emit moved();
}

void TMeasurements::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void TMeasurements::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Emitted only when the close is accepted, and hide() never passes through here.
    if (event->isAccepted()) emit closedByOperator();
}
