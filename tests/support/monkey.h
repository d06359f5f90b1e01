// Settings and timing for the seeded random-action ("monkey") tests of the windows.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

// NUMWIN_MONKEY_ACTIONS, or a short run of 1500 actions.
int MonkeyActions();
// NUMWIN_MONKEY_SEED, or a fixed seed, so that a run can be repeated.
std::uint32_t MonkeySeed();

// Times each action; the slowest is recorded with the test's results.
class TActionClock {
public:
    void Run(const std::function<void()>& action);
    // Adds actions, slowest_action_ms and actions_over_one_second to the test's properties.
    void Record() const;

private:
    int actions_ = 0;
    int overOneSecond_ = 0;
    std::chrono::steady_clock::duration slowest_{};
};

// An index in 0 ... count - 1.
int Pick(std::mt19937& rng, int count);
