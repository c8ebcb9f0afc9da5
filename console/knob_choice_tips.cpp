/*
 * Builds the tooltip texts for the target and jammer knobs. Each tip starts with the position to
 * one decimal, then asks the engine's choice function for the given selection. If no choice is
 * made, the tip ends with the single "outside every sector" clause; otherwise clauses for the
 * sector, the window and the nearest beam are added. Under the sector selection the sector comes
 * first and the nearest beam last; otherwise the nearest beam leads. Beams and sectors are shown
 * counted from 1 by adding 1 to the engine's indices.
 */
#include "console/knob_choice_tips.h"

#include <QCoreApplication>
#include <optional>

#include "engine/array_geometry.h"
#include "engine/sector_selection.h"

namespace {

// Marked for lupdate with QT_TRANSLATE_NOOP in this context.
QString translated(const char* text) {
    // The context must match the one given to QT_TRANSLATE_NOOP, or the lookup misses what lupdate
    // extracted and the French text stays.
    return QCoreApplication::translate("KnobChoiceTips", text);
}

QString degrees(double value) {
    // Fixed point with one decimal: 18.23 gives "18.2", and -5 gives "-5.0".
    return QString::number(value, 'f', 1);
}

// "9 (30.0°)": a beam counted from 1 and where it peaks.
QString beamAt(int beam) {
    // Zero-based beam 8 is shown as "9", followed by its peak angle.
    return QStringLiteral("%1 (%2°)").arg(beam + 1).arg(degrees(beamPeakDegrees(beam)));
}

QString nearestClause(double position) {
    const std::optional<int> nearest = nearestBeamOf(position);
    // With no nearest beam the clause is empty, so the tip simply lacks it.
    if (!nearest) return {};
    return translated(QT_TRANSLATE_NOOP("KnobChoiceTips", " · faisceau le plus proche : %1"))
        .arg(beamAt(*nearest));
}

// " · faisceaux 6–8 (18.2°, 22.0°, 25.9°)": the target's window.
QString windowClause(const TargetChoice& choice) {
    // Names the window by its first and last beams plus 1, with the peaks of beams first, first+1
    // and last; first 5 and last 7 give "faisceaux 6–8".
    return translated(QT_TRANSLATE_NOOP("KnobChoiceTips", " · faisceaux %1"))
        .arg(QStringLiteral("%1–%2 (%3°, %4°, %5°)")
                 .arg(choice.first + 1)
                 .arg(choice.last + 1)
                 .arg(degrees(beamPeakDegrees(choice.first)))
                 .arg(degrees(beamPeakDegrees(choice.first + 1)))
                 .arg(degrees(beamPeakDegrees(choice.last))));
}

// " · secteur 6", or nothing where the position has no sector.
QString sectorClause(double position) {
    const std::optional<int> sector = sectorOf(position);
    if (!sector) return {};
    return translated(QT_TRANSLATE_NOOP("KnobChoiceTips", " · secteur %1")).arg(*sector + 1);
}

// The end of a tip whose position chose nothing.
QString outsideEverySector() {
    return translated(QT_TRANSLATE_NOOP("KnobChoiceTips", " · hors des secteurs"));
}

}  // namespace

QString targetChoiceTip(BeamSelection selection, double position) {
    QString tip =
        translated(QT_TRANSLATE_NOOP("KnobChoiceTips", "cible %1°")).arg(degrees(position));
    const std::optional<TargetChoice> choice = targetChoice(selection, position);
    // No choice: none of the other clauses, not even the nearest beam, is added.
    if (!choice) return tip + outsideEverySector();
    if (selection == BeamSelection::Sector) {
        return tip + sectorClause(position) + windowClause(*choice) + nearestClause(position);
    }
    // Outside the sector selection the nearest beam comes before the window.
    return tip + nearestClause(position) + windowClause(*choice);
}

QString jammerChoiceTip(BeamSelection selection, double position) {
    QString tip =
        translated(QT_TRANSLATE_NOOP("KnobChoiceTips", "brouilleur %1°")).arg(degrees(position));
    const std::optional<JammerChoice> choice = jammerChoice(selection, position);
    if (!choice) return tip + outsideEverySector();
    // Only the sector selection names the beam that would be suppressed; the other selection says
    // only that the nearest beam is suppressed if it lies in the window.
    if (selection == BeamSelection::Sector) {
        return tip + sectorClause(position) +
               translated(QT_TRANSLATE_NOOP("KnobChoiceTips",
                                            " · faisceau supprimé %1 s'il est dans la fenêtre"))
                   .arg(beamAt(choice->beam)) +
               nearestClause(position);
    }
    return tip + nearestClause(position) +
           translated(QT_TRANSLATE_NOOP("KnobChoiceTips", ", supprimé s'il est dans la fenêtre"));
}
