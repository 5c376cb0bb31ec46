/*
 * Advances a multiplicative generator by state = state * 16807 mod 2147483647; GlobalNext shares
 * one time-seeded instance under a mutex.
 */
#include "core/desktop/random.h"

#include <QMutex>

#include <ctime>

namespace {

std::int32_t timeSeed()
{
    const auto product = static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::time(nullptr)) *
                                                    static_cast<std::uint64_t>(std::clock()));
    // The result runs from 1 to 2147483646, never 0, because a state of 0 would stay 0 through
    // every multiplication.
    return static_cast<std::int32_t>(product % 2147483646u) + 1;
}

} // namespace

Random::Random() : m_state(timeSeed()) {}

Random::Random(std::int32_t seed) : m_state(seed) {}

std::int64_t Random::Next()
{
    m_state = static_cast<std::int32_t>((static_cast<std::int64_t>(kMultiplier) * m_state) % kModulus);
    // Shifts the range to start at 0: seed 1 gives state 16807 and answers 16806.
    return static_cast<std::int64_t>(m_state) - 1;
}

std::int64_t Random::GlobalNext()
{
    static Random instance;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    return instance.Next();
}
