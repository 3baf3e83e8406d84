/*
 * Each call to `next` advances the state by a fixed step and scrambles it. The other draws are
 * built on `next`, so the sequence depends only on the seed and the order of the calls.
 */
#include "demo/DemoRandom.h"

namespace kvbzu {

quint64 DemoRandom::next()
{
    quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int DemoRandom::between(int low, int high)
{
    return int(between64(low, high));
}

qint64 DemoRandom::between64(qint64 low, qint64 high)
{
    if (high <= low)
        return low;
    // The draw is reduced modulo the width of the range. For low 1 and high 6 that is `next() % 6`
    // plus 1.
    return low + qint64(next() % quint64(high - low + 1));
}

double DemoRandom::unit()
{
    // Keeps the top 53 bits and scales them by 2^-53, so the result lies in [0, 1).
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace kvbzu
