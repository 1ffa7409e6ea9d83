#pragma once
#include <functional>

// The display's connection lost before the program ends (the X server or the compositor ended
// first, as at a logout without a session manager): Qt says so on its output and ends the process
// with exit() at once, no signal, no return to the event loop. `keep` runs first, on the GUI
// thread, with every window still there, and gives the exit code the program ends with. Caught at
// Qt's message; failing that (a message that changed), at the exit itself, keeping the code Qt gave.
// One at a time in the process; its end (the program's own orderly end) disarms it.
class DisplayEnd {
public:
    explicit DisplayEnd(std::function<int()> keep);
    ~DisplayEnd();
    DisplayEnd(const DisplayEnd&) = delete;
    // From now on the program ends by itself: nothing is kept here any more.
    void disarm();
    DisplayEnd& operator=(const DisplayEnd&) = delete;

    // Whether Qt's message says the display's connection is gone.
    static bool saysConnectionLost(const char* message);
};
