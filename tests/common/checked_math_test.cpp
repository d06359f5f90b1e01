// The extended arithmetic: the three faults read off each step, results rounded to nearest in the
// 80-bit format, and ln and exp rounded as exactly as the rest.
#include "checked_math.h"
#include "errors.h"
#include "extended_values.h"
#include "message_of.h"
#include "mpfr_reference.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>

namespace {

// The 80-bit format's largest finite value and smallest denormal.
const Extended Max = HexValue("0xf.fffffffffffffffp+16380");
const Extended Tiny = HexValue("0x1p-16445");
const Extended Half = HexValue("0x1p-1");
const Extended MinusZero = Extended(0).Negated();

// A step and the value it must give, named by what it probes.
struct TStepCase {
    const char* Name;
    std::function<Extended()> Step;
    Extended Expected;
};

void ExpectResults(std::initializer_list<TStepCase> cases) {
    for (const TStepCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Extended result = c.Step();
        EXPECT_TRUE(SameValue(result, c.Expected))
            << HexText(result) << " expected " << HexText(c.Expected);
    }
}

TEST(CheckedMath, RaisesTheFaultsWithTheirMessages) {
    const struct {
        const char* Name;
        std::function<Extended()> Step;
        std::string Message;
    } cases[] = {
        {"ln of zero", [] { return CheckedLn(0); }, ZeroDivideMessage},
        {"ln of minus zero", [] { return CheckedLn(MinusZero); }, ZeroDivideMessage},
        {"ln below zero", [] { return CheckedLn(-1); }, InvalidOpMessage},
        {"ln of a denormal is fine", [] { return CheckedLn(Tiny); }, ""},
        {"exp overflow", [] { return CheckedExp(11357); }, OverflowMessage},
        {"exp just in range", [] { return CheckedExp(11356); }, ""},
        {"exp underflow is silent", [] { return CheckedExp(-20000); }, ""},
        {"sum overflow", [] { return CheckedAdd(Max, Max); }, OverflowMessage},
        {"sum halfway past the largest overflows",
         [] { return CheckedAdd(Max, HexValue("0x1p16319")); }, OverflowMessage},
        {"difference overflow", [] { return CheckedSub(Max, Max.Negated()); }, OverflowMessage},
        {"product overflow", [] { return CheckedMul(Max, 2); }, OverflowMessage},
        {"product underflow is silent", [] { return CheckedMul(Tiny, Tiny); }, ""},
        {"division by zero", [] { return CheckedDiv(1, 0); }, ZeroDivideMessage},
        {"zero by zero", [] { return CheckedDiv(0, 0); }, InvalidOpMessage},
        {"quotient overflow", [] { return CheckedDiv(Max, Half); }, OverflowMessage},
        {"square root below zero", [] { return CheckedSqrt(-4); }, InvalidOpMessage},
        {"square root of minus zero is fine", [] { return CheckedSqrt(MinusZero); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MessageOf<TMathError>(c.Step), c.Message);
    }
}

// Results whose rounding the 80-bit format decides: where long double is wider, the native
// operators would keep the bits these lose.
TEST(CheckedMath, RoundsToTheEightyBitFormat) {
    ExpectResults({
        {"sum ties to even, down", [] { return CheckedAdd(1, HexValue("0x1p-64")); }, 1},
        {"sum ties to even, up",
         [] { return CheckedAdd(HexValue("0x1.0000000000000002p0"), HexValue("0x1p-64")); },
         HexValue("0x1.0000000000000004p0")},
        {"sum just past the tie", [] { return CheckedAdd(1, HexValue("0x1.0000000000001p-64")); },
         HexValue("0x1.0000000000000002p0")},
        {"difference ties to even", [] { return CheckedSub(1, HexValue("0x1p-65")); }, 1},
        {"product of two 33-bit integers",
         [] { return CheckedMul(HexValue("0x1.00000001p32"), HexValue("0x1.00000001p32")); },
         HexValue("0x1.00000002p64")},
        {"one third", [] { return CheckedDiv(1, 3); }, HexValue("0xa.aaaaaaaaaaaaaabp-5")},
        {"square root of two", [] { return CheckedSqrt(2); }, HexValue("0xb.504f333f9de6484p-3")},
        {"square root of 34", [] { return CheckedSqrt(34); }, HexValue("0xb.a97286d9d1d0d8ep-1")},
        {"half the smallest denormal ties to zero", [] { return CheckedDiv(Tiny, 2); }, 0},
        {"three halves of it ties to two", [] { return CheckedMul(Tiny, HexValue("0x1.8p0")); },
         HexValue("0x2p-16445")},
        // 64 bits would put this product exactly halfway between two denormals, and rounding that
        // again would go to the even one below; the exact product lies above halfway.
        {"denormal product rounded once",
         [] {
             return CheckedMul(HexValue("0x4a175266b101446ap-16445"),
                               HexValue("0xd5deaf4ab83d5f7bp-63"));
         },
         HexValue("0x7bcbb508ef70303fp-16445")},
        {"halving into the denormals ties to even",
         [] { return CheckedMul(HexValue("0x1.8000000000000002p-16382"), Half); },
         HexValue("0x1.8p-16383")},
        {"sum short of halfway past the largest stays finite",
         [] { return CheckedAdd(Max, HexValue("0x1.fffp16318")); }, Max},
    });
}

// Exact values lying very near halfway between two extended values, from their series: these
// need a correct rounding to come out right. exp(u) = 1 + u + u^2/2 + ... and ln(1 + u) =
// u - u^2/2 + u^3/3 - ...; in each case the first terms land exactly on a halfway point and the
// next one, far below the last bit, decides the side.
TEST(CheckedMath, LnAndExpRoundNearHalfwayPoints) {
    ExpectResults({
        {"exp(2^-64) lies 2^-129 above 1 + 2^-64", [] { return CheckedExp(HexValue("0x1p-64")); },
         HexValue("0x1.0000000000000002p0")},
        {"exp(3 2^-64) lies 9 2^-129 above 1 + 3 2^-64",
         [] { return CheckedExp(HexValue("0x3p-64")); }, HexValue("0x1.0000000000000004p0")},
        {"exp(-2^-65) lies 2^-131 above 1 - 2^-65", [] { return CheckedExp(HexValue("-0x1p-65")); },
         1},
        {"exp(-3 2^-65) lies 9 2^-131 above 1 - 3 2^-65",
         [] { return CheckedExp(HexValue("-0x3p-65")); }, HexValue("0x1.fffffffffffffffep-1")},
        {"ln(1 + 6 2^-63) lies about 2^-183 above 6 2^-63 - 4.5 2^-124",
         [] { return CheckedLn(HexValue("0x4000000000000003p-62")); },
         HexValue("0x2fffffffffffffffp-122")},
        {"ln(1 - 2^-63) lies 2^-189 / 3 beyond -2^-63 - 2^-127",
         [] { return CheckedLn(HexValue("0x7fffffffffffffffp-63")); },
         HexValue("-0x8000000000000001p-126")},
        {"exp(0) is exactly one", [] { return CheckedExp(0); }, 1},
        {"ln(1) is exactly zero", [] { return CheckedLn(1); }, 0},
    });
}

// An operand with its binary exponent drawn from low to high (never below the smallest denormal's).
Extended Operand(TRandomValues& gen, int low, int high) {
    return gen.Value(gen.Between(std::max(low, -16444), high));
}

TEST(CheckedMath, LnAndExpAgreeWithAHighPrecisionReference) {
    TRandomValues gen(20261216);
    int mismatches = 0;
    for (int n = 0; n < 20000 && mismatches < 10; ++n) {
        const Extended positive = Abs(Operand(gen, -16444, 16384));
        const Extended ln = CheckedLn(positive);
        if (!SameValue(ln, ReferenceLn(positive))) {
            ++mismatches;
            ADD_FAILURE() << "ln(" << HexText(positive) << ") = " << HexText(ln) << ", expected "
                          << HexText(ReferenceLn(positive));
        }
        // Arguments from tiny to past the overflow threshold, and one in eight from the band
        // just below -11355, whose results fall from the smallest normals through the denormals
        // to zero.
        const Extended x =
            n % 8 == 0 ? CheckedSub(-11355, Abs(Operand(gen, -64, 6))) : Operand(gen, -70, 14);
        const Extended expected = ReferenceExp(x);
        if (expected.IsInfinite()) {
            EXPECT_EQ(MessageOf<TMathError>([x] { return CheckedExp(x); }), OverflowMessage)
                << HexText(x);
        } else if (const Extended exp = CheckedExp(x); !SameValue(exp, expected)) {
            ++mismatches;
            ADD_FAILURE() << "exp(" << HexText(x) << ") = " << HexText(exp) << ", expected "
                          << HexText(expected);
        }
    }
}

// Other users of MPFR in the same thread, such as the reference above, keep their exponent range.
TEST(CheckedMath, LeavesTheThreadsMpfrExponentRangeAsItWas) {
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    CheckedExp(1);
    EXPECT_EQ(MessageOf<TMathError>([] { return CheckedExp(20000); }), OverflowMessage);
    EXPECT_EQ(mpfr_get_emin(), emin);
    EXPECT_EQ(mpfr_get_emax(), emax);
}

#ifdef NUMWIN_NATIVE_EXTENDED
// Where long double is the 80-bit format, the processor's own + - x / and square root round to
// it correctly: an independent check over operands of every size, denormal results included.
TEST(CheckedMath, AgreesWithTheX87Unit) {
    TRandomValues gen(20261216);
    int mismatches = 0;
    const auto check = [&](const char* op, Extended a, Extended b, long double nativeResult,
                           const std::function<Extended()>& step) {
        const Extended native = FromNative(nativeResult);
        if (native.IsInfinite()) {
            EXPECT_EQ(MessageOf<TMathError>(step), OverflowMessage)
                << HexText(a) << " " << op << " " << HexText(b);
        } else if (const Extended result = step(); !SameValue(result, native)) {
            if (++mismatches <= 10)
                ADD_FAILURE() << HexText(a) << " " << op << " " << HexText(b) << " = "
                              << HexText(result) << ", the x87 unit gives " << HexText(native);
        }
    };
    for (int n = 0; n < 60000; ++n) {
        // Operands of near sizes make cancellations and carries; operands near the normal
        // range's bottom, times or by about one, make results that lose a few bits to the
        // denormals' spacing; the rest come from anywhere in the range.
        const int center = gen.Between(-16440, 16380);
        Extended a = Operand(gen, -16444, 16384);
        Extended b = Operand(gen, -16444, 16384);
        if (n % 3 == 0) {
            a = Operand(gen, center - 3, center + 3);
            b = Operand(gen, center - 70, center + 3);
        } else if (n % 3 == 1) {
            a = Operand(gen, -16392, -16380);
            b = Operand(gen, -2, 3);
        }
        const long double x = ToNative(a);
        const long double y = ToNative(b);
        check("+", a, b, x + y, [=] { return CheckedAdd(a, b); });
        check("-", a, b, x - y, [=] { return CheckedSub(a, b); });
        check("*", a, b, x * y, [=] { return CheckedMul(a, b); });
        check("/", a, b, x / y, [=] { return CheckedDiv(a, b); });
        check("sqrt", Abs(a), 0, std::sqrt(std::fabs(x)), [=] { return CheckedSqrt(Abs(a)); });
    }
}
#endif

} // namespace
