#pragma once

#include <QtGlobal>

namespace kvbzu {

// The process's peak resident memory, as the kernel counts it.
class PeakMemory {
public:
    // Starts counting the peak afresh from the current resident size.
    static void reset();
    // Peak resident memory since the last reset, in KiB.
    static qint64 peakKiB();
    // Resident memory now, in KiB.
    static qint64 currentKiB();
};

} // namespace kvbzu
