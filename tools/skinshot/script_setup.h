// The virtual screen a script asks for (its screen, workarea and base-units lines), taken
// into the command line's options. A setting given in both places must be the same in
// both: a recorded session replays only on the screen it was recorded on.
#pragma once

#include "options.h"
#include "tools/skinshot/script_parser.h"

#include <string>

namespace skinshot {

// Returns false with a reason in *error when the script and the command line disagree.
bool take_script_setup(const headless::ScriptSetup& setup, Options* options, std::string* error);

} // namespace skinshot
