// What each knob's tooltip says it chose: beams and sectors counted from 1, angles where the
// beams peak, under both selections.
#include <gtest/gtest.h>

#include "console/knob_choice_tips.h"

namespace {

// One knob position under one selection, with the exact tooltip text expected from the target knob
// and from the jammer knob. The text is compared after toStdString, so the degree signs, the
// dashes and the middle dots must match character for character.
struct TipCase {
    BeamSelection selection;
    double position;
    const char* target;
    const char* jammer;
};

// Each case is a direct call to the two tip functions; no window is built.
class KnobChoiceTip : public ::testing::TestWithParam<TipCase> {};

TEST_P(KnobChoiceTip, SaysWhatTheKnobChose) {
    const TipCase& c = GetParam();
    // The same position feeds both tips, so each case checks the target and the jammer wording
    // together.
    EXPECT_EQ(targetChoiceTip(c.selection, c.position).toStdString(), c.target);
    EXPECT_EQ(jammerChoiceTip(c.selection, c.position).toStdString(), c.jammer);
}

// Under Sector at 30°, sector 6 gives beams 6–8 and the jammer's suppressed beam 6, though beam 9
// peaks nearest. Under Nearest the window is centred on beam 9 (8–10). At 90° the nearest beam is
// 16, so the window stops at 14–16.
INSTANTIATE_TEST_SUITE_P(
    Positions, KnobChoiceTip,
    ::testing::Values(
        // The teacher's case: the sector's beams all miss 30 degrees; the nearest beam is 9.
        TipCase{BeamSelection::Sector, 30.0,
                "cible 30.0° · secteur 6 · faisceaux 6–8 (18.2°, 22.0°, 25.9°) · faisceau le "
                "plus proche : 9 (30.0°)",
                "brouilleur 30.0° · secteur 6 · faisceau supprimé 6 (18.2°) s'il est dans la "
                "fenêtre · faisceau le plus proche : 9 (30.0°)"},
        TipCase{BeamSelection::Sector, 35.0,
                "cible 35.0° · secteur 7 · faisceaux 7–9 (22.0°, 25.9°, 30.0°) · faisceau le "
                "plus proche : 10 (34.2°)",
                "brouilleur 35.0° · secteur 7 · faisceau supprimé 7 (22.0°) s'il est dans la "
                "fenêtre · faisceau le plus proche : 10 (34.2°)"},
        TipCase{BeamSelection::Nearest, 30.0,
                "cible 30.0° · faisceau le plus proche : 9 (30.0°) · faisceaux 8–10 (25.9°, "
                "30.0°, 34.2°)",
                "brouilleur 30.0° · faisceau le plus proche : 9 (30.0°), supprimé s'il est dans "
                "la fenêtre"},
        // At the ends the window is the three end beams.
        TipCase{BeamSelection::Nearest, 90.0,
                "cible 90.0° · faisceau le plus proche : 16 (69.6°) · faisceaux 14–16 (54.3°, "
                "61.0°, 69.6°)",
                "brouilleur 90.0° · faisceau le plus proche : 16 (69.6°), supprimé s'il est dans "
                "la fenêtre"},
        TipCase{BeamSelection::Sector, 0.0,
                "cible 0.0° · secteur 1 · faisceaux 1–3 (0.0°, 3.6°, 7.2°) · faisceau le plus "
                "proche : 1 (0.0°)",
                "brouilleur 0.0° · secteur 1 · faisceau supprimé 1 (0.0°) s'il est dans la "
                "fenêtre · faisceau le plus proche : 1 (0.0°)"}));

// 95° falls in no sector. The Sector target tip and the Nearest jammer tip both name no beam
// there.
TEST(KnobChoiceTip, APositionBeyondEverySectorSaysSo) {
    EXPECT_EQ(targetChoiceTip(BeamSelection::Sector, 95.0).toStdString(),
              "cible 95.0° · hors des secteurs");
    EXPECT_EQ(jammerChoiceTip(BeamSelection::Nearest, 95.0).toStdString(),
              "brouilleur 95.0° · hors des secteurs");
}

}  // namespace
