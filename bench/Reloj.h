#pragma once
// The monotonic clock in microseconds, for the observers that time another
// process from the outside.

#include <ctime>

inline long long AhoraUs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}
