#pragma once

#include <string_view>

// Writes every byte to the descriptor, through interrupted writes and a full non-blocking pipe.
// Gives 0, or the errno that stopped it; a write that takes nothing and says nothing is a full
// device (ENOSPC).
int writeFully(int descriptor, std::string_view bytes);
