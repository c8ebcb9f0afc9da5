#pragma once

#include <optional>
#include <string>

#include "engine/jammer_scene.h"

// The CSV of measure: the header beam,peak_deg,hpbw_deg,fnbw_deg,first_sidelobe_db,
// max_sidelobe_db,crossover_db,coherent_gain_db, then one row per shown beam (or for `beam`,
// 0..15, alone), the beam numbered 1..16, an empty measurement an empty cell. Throws
// std::runtime_error, naming it, for a number that is not finite: the table is made whole before
// anything is written, so a refusal leaves no half table behind.
std::string lobeTable(bool windowOn, std::optional<int> beam);

// The CSV of scene: the header receiver,sinr_db,target_response_db,jammer_response_db,note, then
// input, beam1..beam16, served, best, mvdr and ideal. A receiver that lost the target has empty
// numbers. Throws as lobeTable does.
std::string sceneTable(const SceneReport& report);
