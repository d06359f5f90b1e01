// The three floating-point faults, read off each step's operands and result.
#include "checked_math.h"
#include "errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

constexpr Extended Max = std::numeric_limits<Extended>::max();
constexpr Extended Tiny = std::numeric_limits<Extended>::denorm_min();

std::string FaultOf(const std::function<Extended()>& step) {
    try {
        step();
    } catch (const TMathError& e) {
        return e.what();
    }
    return "";
}

TEST(CheckedMath, RaisesTheFaultsWithTheirMessages) {
    const struct {
        const char* Name;
        std::function<Extended()> Step;
        std::string Message;
    } cases[] = {
        {"ln of zero", [] { return CheckedLn(0.0L); }, ZeroDivideMessage},
        {"ln of minus zero", [] { return CheckedLn(-0.0L); }, ZeroDivideMessage},
        {"ln below zero", [] { return CheckedLn(-1.0L); }, InvalidOpMessage},
        {"ln of a denormal is fine", [] { return CheckedLn(Tiny); }, ""},
        {"exp overflow", [] { return CheckedExp(11357.0L); }, OverflowMessage},
        {"exp just in range", [] { return CheckedExp(11356.0L); }, ""},
        {"exp underflow is silent", [] { return CheckedExp(-20000.0L); }, ""},
        {"sum overflow", [] { return CheckedAdd(Max, Max); }, OverflowMessage},
        {"difference overflow", [] { return CheckedSub(Max, -Max); }, OverflowMessage},
        {"product overflow", [] { return CheckedMul(Max, 2.0L); }, OverflowMessage},
        {"product underflow is silent", [] { return CheckedMul(Tiny, Tiny); }, ""},
        {"division by zero", [] { return CheckedDiv(1.0L, 0.0L); }, ZeroDivideMessage},
        {"zero by zero", [] { return CheckedDiv(0.0L, 0.0L); }, InvalidOpMessage},
        {"quotient overflow", [] { return CheckedDiv(Max, 0.5L); }, OverflowMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FaultOf(c.Step), c.Message);
    }
}

} // namespace
