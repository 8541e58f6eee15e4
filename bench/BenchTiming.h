/*
 * Measures the wall-clock time of a callable in milliseconds and reduces repeated times to their
 * median.
 */
#ifndef OSTRA_BENCH_BENCHTIMING_H
#define OSTRA_BENCH_BENCHTIMING_H

#include <QElapsedTimer>
#include <QVector>

#include <algorithm>
#include <functional>

namespace OstraBench {

// Needs at least one time; sorting touches only the by-value copy, so the caller's order stays.
inline double Median(QVector<double> vecTimes)
{
    std::sort(vecTimes.begin(), vecTimes.end());
    const int n = vecTimes.size();
    return n % 2 ? vecTimes.at(n / 2) : (vecTimes.at(n / 2 - 1) + vecTimes.at(n / 2)) / 2;
}

inline double TimeMs(const std::function<void()>& measured)
{
    QElapsedTimer timer;
    timer.start();
    measured();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace OstraBench

#endif // OSTRA_BENCH_BENCHTIMING_H
