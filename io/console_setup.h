#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/beam_choice.h"
#include "engine/jammer_scene.h"
#include "engine/operator_settings.h"
#include "io/argument_text.h"

// How the console's controls stand before the first cycle: what the tool computes with and what
// a lesson starts the console with. Read from the same options by both programs.
struct ConsoleSetup {
    OperatorSettings settings;     // --window, --analysis, --amplitude N=P, --phase N=P
    std::optional<double> target;  // --target DEG, knob position 0..90; unset leaves the knob
    std::optional<double> jammer;  // --jammer DEG
    // The measurements' scene: the target's and the jammer's power at one element over the
    // noise's, dB; unset leaves the scene's own (engine/jammer_scene.h).
    std::optional<double> snrDb;  // --snr DB
    std::optional<double> inrDb;  // --inr DB

    bool operator==(const ConsoleSetup&) const = default;
};

// The measurements' scene a set-up describes: the target and the jammer where their knobs stand
// (0 when not turned), the powers the scene's own until given.
Scene sceneOf(const ConsoleSetup& setup);

// The knobs a set-up turns, turned on the engine as their handlers turn them: the scan's beams
// and the suppressed one for the next tick, the lamps lit. A knob not turned stays as it stood.
void turnKnobs(const ConsoleSetup& setup, BeamSelection selection, BeamformingEngine& engine,
               LampRow& lamps);

// Reads args[i] (and its value) into setup when it is one of the set-up options.
SetupOption takeSetupOption(const std::vector<std::string>& args, std::size_t i,
                            ConsoleSetup& setup);

// The set-up options' lines in a usage text.
const char* setupOptionsHelp();
