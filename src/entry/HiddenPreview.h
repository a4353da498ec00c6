#pragma once

namespace vexa {

/// Creates the module's one preview window, unless it exists or no window can be created yet. Loading the library
/// does so too, but a host may load it before it has a QApplication. The window goes with the library or with the
/// application, whichever goes first.
void CreateHiddenPreview();

}  // namespace vexa
