#pragma once
// Wall-clock milliseconds and the median of repeated runs, for the
// benchmarks that time work inside their own process.

#include <algorithm>
#include <chrono>
#include <vector>

using Reloj = std::chrono::steady_clock;

// Milliseconds since desde.
inline double Ms(Reloj::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

// The median of v (the upper one of the two middle values for an even count).
inline double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
