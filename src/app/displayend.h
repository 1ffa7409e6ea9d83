#pragma once
#include <functional>

// The display's connection lost before the program ends (the X server or the compositor ended
// first, as at a logout without a session manager): Qt says so on its output and ends the process
// at once, no signal, no return to the event loop. `keep` runs first, when Qt says it, on the GUI
// thread, with every window still there, and gives the exit code the program then ends with.
// (Not at the exit itself: by then the statics made since the program started are gone.)
// One at a time in the process; its end, or disarm(), lets it be.
class DisplayEnd {
public:
    explicit DisplayEnd(std::function<int()> keep);
    ~DisplayEnd();
    DisplayEnd(const DisplayEnd&) = delete;
    // From now on the program ends by itself: nothing is kept here any more.
    void disarm();
    DisplayEnd& operator=(const DisplayEnd&) = delete;
};
