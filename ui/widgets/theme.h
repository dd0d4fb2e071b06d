#pragma once

// Fixes style, palette and font, so that the fixed-size window holds on any desktop theme.
// Call it once the QApplication exists, before the first widget.
void applyTheme();
