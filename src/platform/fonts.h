#pragma once

// The form asks for "Arial". Where Arial is not installed, let it resolve to
// the metric-compatible "Liberation Sans" so the fixed geometry lays out as
// designed. Call once after the application object exists.
void RegisterFontSubstitutions();
