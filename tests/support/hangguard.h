#pragma once

// How long a test waits for something to happen (a window to go, a timer to fire, a file to
// appear) before it calls it a hang. A guard, never a judge of speed: minutes, which the slowest
// machine under the sanitizers and another load never comes near, so a verdict never depends on
// the machine's load.
inline constexpr int HangGuardMs = 2 * 60 * 1000;
