#pragma once

#include <algorithm>
#include <exception>
#include <vector>

// Calls `call` on each listener of `listeners` in turn. A listener may leave the list, or make
// another leave it, while being told: the list is copied and each one checked before it is
// called. Every listener is told even when one throws, so none is left showing stale rows; the
// first error is then raised again.
template <class Listener, class Call>
void notifyEach(const std::vector<Listener*>& listeners, Call call) {
    const std::vector<Listener*> snapshot = listeners;
    std::exception_ptr firstError;
    for (Listener* listener : snapshot) {
        if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
            continue;
        try {
            call(listener);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}
