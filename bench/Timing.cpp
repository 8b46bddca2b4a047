/*
 * Times a callable on the steady clock, which system time changes cannot move, and keeps the
 * smallest of several runs.
 */
#include "bench/Timing.h"

#include <algorithm>
#include <chrono>

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double best(int runs, const std::function<void()>& work) {
    // Stays the result when runs is zero or less.
    double fastest = 1e9;
    for (int i = 0; i < runs; ++i)
        fastest = std::min(fastest, seconds(work));
    return fastest;
}
