#pragma once

// Whether the process runs DPI aware. Only Windows has the notion; elsewhere
// the answer is always false ("Unaware").
bool IsProcessDpiAware();
