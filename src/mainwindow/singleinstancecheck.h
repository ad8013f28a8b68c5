#pragma once

class SingleInstanceGuard;

// Claims the guard's segment. When another instance runs, tells the user in
// a warning box (no parent) and returns false: the program then ends with 0
// without building a window or logging anything.
bool EnsureSingleInstance(SingleInstanceGuard &guard);
