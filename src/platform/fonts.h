#pragma once

// The form asks for "Arial". Where Arial is not installed, let it resolve to
// the metric-compatible "Liberation Sans" so the fixed geometry lays out as
// designed. The channel-mask texts ask for "Consolas", which is not free:
// where it is missing it resolves to "Inconsolata", a free monospace face of
// nearly the same advance (about 0.55 em). Neither has the arrows the form
// shows; DejaVu Sans (DejaVu Sans Mono for "Consolas") draws those. Call
// once after the application object exists.
void RegisterFontSubstitutions();

// The form's pixel geometry was laid out for the Windows dialog font (8 pt),
// and its pages take the application font. Windows gives that font itself;
// elsewhere the desktop default (often 10-12 pt) would cut texts off, so the
// application font is set to 8 pt Arial there. Call after
// RegisterFontSubstitutions().
void ApplyDialogFont();
