#pragma once

#include <QList>
#include <QtGlobal>

namespace kvbzu {

// The demo installation's only source of chance: a fixed pseudo-random
// sequence (SplitMix64) started from a constant seed, so the same arguments
// always give the same data on every machine.
class DemoRandom {
public:
    explicit DemoRandom(quint64 seed) : state_(seed) {}

    quint64 next();
    // A whole number from low to high, both included.
    int between(int low, int high);
    qint64 between64(qint64 low, qint64 high);
    // A number from 0 (included) to 1 (excluded).
    double unit();
    double between(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double probability) { return unit() < probability; }

    template <typename T>
    const T& pick(const QList<T>& items)
    {
        return items.at(between(0, int(items.size()) - 1));
    }

private:
    quint64 state_;
};

} // namespace kvbzu
