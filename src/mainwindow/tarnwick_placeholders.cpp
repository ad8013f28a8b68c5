// Steps of the start-up, the theme and the shutdown whose work belongs to
// parts of the window that are not built yet. Each stands in its place and
// does nothing until that part fills it in.

#include "tarnwick.h"

