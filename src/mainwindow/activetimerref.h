#pragma once

class QTimer;

// The periodic timer a device write paused, and the interval to start it
// with again; both zero when no timer was running.
struct ActiveTimerRef
{
    QTimer *timer = nullptr;
    int interval = 0;
};
