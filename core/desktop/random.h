#pragma once

#include <cstdint>

// The minimal standard generator (Park and Miller). Not for secrets: those come from
// QRandomGenerator::system().
class Random
{
public:
    Random();
    explicit Random(std::int32_t seed);
    virtual ~Random() = default;

    // A value from 0 to 2147483645.
    std::int64_t Next();

    static std::int64_t GlobalNext();

private:
    static constexpr std::int32_t kModulus = 2147483647;
    static constexpr std::int32_t kMultiplier = 16807;
    std::int32_t m_state;
};
