/*
 * Reads the length and seed of a random run from the environment, times its actions and draws its
 * random indices. Run gathers the figures that Record later writes, so Record belongs after the
 * last action, inside the running test.
 */
#include "monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

long EnvironmentNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    // An unset or empty variable gives the fallback, but text that is not a number gives 0, as
    // strtol does.
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

} // namespace

int MonkeyActions() { return static_cast<int>(EnvironmentNumber("NUMWIN_MONKEY_ACTIONS", 1500)); }

std::uint32_t MonkeySeed() {
    return static_cast<std::uint32_t>(EnvironmentNumber("NUMWIN_MONKEY_SEED", 20261215));
}

void TActionClock::Run(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    const auto took = std::chrono::steady_clock::now() - start;
    ++actions_;
    if (took > std::chrono::seconds(1))
        ++overOneSecond_;
    if (took > slowest_)
        slowest_ = took;
}

void TActionClock::Record() const {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    ::testing::Test::RecordProperty("actions", actions_);
    ::testing::Test::RecordProperty(
        "slowest_action_ms", static_cast<int>(duration_cast<milliseconds>(slowest_).count()));
    ::testing::Test::RecordProperty("actions_over_one_second", overOneSecond_);
}

int Pick(std::mt19937& rng, int count) {
    // Both ends are included, so count must be at least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(rng);
}
