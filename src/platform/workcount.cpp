// Compiled into the test build alone, where TAUDRIN_TEST_SEAMS is set.
#include "platform/workcount.h"

#include <array>
#include <atomic>

namespace workcount {
namespace {
// Pictures decode on threads of their own.
std::array<std::atomic<qint64>, size_t(Work::Count)> counts{};
} // namespace

void add(Work work, qint64 amount) {
    counts[size_t(work)] += amount;
}

void atLeast(Work work, qint64 amount) {
    std::atomic<qint64>& count = counts[size_t(work)];
    qint64 seen = count.load();
    while (seen < amount && !count.compare_exchange_weak(seen, amount)) {
    }
}

qint64 value(Work work) {
    return counts[size_t(work)].load();
}

void reset() {
    for (auto& count : counts)
        count = 0;
}
} // namespace workcount
