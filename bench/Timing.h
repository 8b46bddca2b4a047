#pragma once

#include <functional>

// How long `work` takes, in seconds.
double seconds(const std::function<void()>& work);
// The best of `runs` timings: the least disturbed by the rest of the machine.
double best(int runs, const std::function<void()>& work);
