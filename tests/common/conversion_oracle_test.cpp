// StrToFloat and FloatToStr against glibc's strtold and printf over many generated values with a
// fixed seed. glibc reads and prints the x87 format, so this runs where long double is that format.
#include "display_form.h"
#include "errors.h"
#include "extended_values.h"
#include "glibc_reference.h"
#include "real_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#ifdef NUMWIN_NATIVE_EXTENDED
namespace {

class TCaseGenerator {
public:
    std::string Digits(int count, bool firstNonZero = true) {
        std::string digits;
        for (int i = 0; i < count; ++i)
            digits += static_cast<char>('0' + Uniform(i == 0 && firstNonZero ? 1 : 0, 9));
        return digits;
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    // A random finite extended value: any sign, any significand, any binary exponent.
    Extended AnyValue() {
        const std::uint64_t significand = rng_() | (1ULL << 63);
        const int exponent = Chance(3) ? Uniform(-16445, -16382) : Uniform(-16381, 16384);
        return MakeExtended(Chance(50), significand, exponent - 64);
    }

    // Digits with the separator somewhere among them (or nowhere), sign, exponent and spaces.
    std::string RealText(const std::string& digits, int exponent, bool withExponent) {
        std::string text =
            std::string(static_cast<std::size_t>(Uniform(0, 1) * Uniform(0, 3)), ' ');
        if (Chance(30))
            text += Chance(50) ? "-" : "+";
        const auto point = static_cast<std::size_t>(Uniform(0, static_cast<int>(digits.size())));
        text += Chance(20) ? digits : digits.substr(0, point) + "," + digits.substr(point);
        if (withExponent)
            text += (Chance(50) ? "E" : "e") + std::to_string(exponent);
        text += std::string(static_cast<std::size_t>(Chance(20) ? Uniform(1, 3) : 0), ' ');
        return text;
    }

private:
    std::mt19937_64 rng_{20261215};
};

std::string Hex(Extended value) { return HexText(value); }

// The same text as strtold reads it: no spaces, "." for the separator.
std::string ForGlibc(const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != ' ')
            plain += c == ',' ? '.' : c;
    return plain;
}

class ConversionOracle : public ::testing::Test {
protected:
    void CheckValue(Extended value) {
        const std::string shown = FloatToStr(value, ",");
        const std::string expected = GlibcDisplayForm(value);
        if (shown != expected)
            Mismatch(Hex(value), shown, expected);
    }

    void CheckText(const std::string& text) {
        const std::optional<Extended> expected = GlibcRead(ForGlibc(text));
        try {
            const Extended value = StrToFloat(text, ",");
            if (!expected) {
                Mismatch(text, Hex(value), "refused");
            } else if (!SameValue(value, *expected)) {
                Mismatch(text, Hex(value), Hex(*expected));
            } else if (FloatToStr(value, ",") != GlibcDisplayForm(*expected)) {
                Mismatch(text, FloatToStr(value, ","), GlibcDisplayForm(*expected));
            }
        } catch (const TConvertError&) {
            if (expected)
                Mismatch(text, "refused", Hex(*expected));
        }
    }

    void TearDown() override {
        EXPECT_TRUE(mismatches_.empty()) << mismatches_.size() << " mismatches, the first:\n"
                                         << (mismatches_.empty() ? "" : mismatches_.front());
    }

    TCaseGenerator gen_;

private:
    void Mismatch(const std::string& input, const std::string& got, const std::string& expected) {
        mismatches_.push_back("'" + input + "': got " + got + ", expected " + expected);
    }

    std::vector<std::string> mismatches_;
};

TEST_F(ConversionOracle, DisplayFormOfRandomValuesOverTheWholeRange) {
    for (int n = 0; n < 50000; ++n)
        CheckValue(gen_.AnyValue());
    CheckValue(HexValue("0xf.fffffffffffffffp+16380"));
    CheckValue(HexValue("0x1p-16382"));
}

TEST_F(ConversionOracle, ReadingRandomTexts) {
    for (int n = 0; n < 40000; ++n)
        CheckText(gen_.RealText(gen_.Digits(gen_.Uniform(1, 40), gen_.Chance(80)),
                                gen_.Uniform(-4999, 4999), gen_.Chance(80)));
}

TEST_F(ConversionOracle, TiesAtTheSixteenthDigit) {
    for (int n = 0; n < 10000; ++n)
        CheckText(gen_.RealText(gen_.Digits(15) + "5" + std::string(gen_.Uniform(0, 4), '0'),
                                gen_.Uniform(-4900, 4900), true));
}

// Integers of 19 digits below 2^64, and 18-digit integers plus a half, are exact in extended, so
// their 19th digit of 5 is an exact tie at the 18th; with a 16th digit of 4 and "99" or "98"
// after it, ties to even decide whether the cut to 15 rounds up.
TEST_F(ConversionOracle, TiesAtTheEighteenthDigit) {
    for (int n = 0; n < 5000; ++n) {
        const std::string head = "1" + std::to_string(gen_.Uniform(0, 7)) + gen_.Digits(13, false);
        for (const char* tail : {"4995", "4985", "5005", "4975", "499,5", "498,5", "500,5"})
            CheckText(head + tail);
    }
}

TEST_F(ConversionOracle, CarriesThatChangeTheExponent) {
    for (int n = 0; n < 10000; ++n) {
        const std::string nines(static_cast<std::size_t>(gen_.Uniform(15, 22)), '9');
        const int exponent = gen_.Chance(50) ? gen_.Uniform(-6, 18) : gen_.Uniform(-4950, 4930);
        CheckText("0," + nines + gen_.Digits(gen_.Uniform(0, 3), false) + "E" +
                  std::to_string(exponent));
    }
}

TEST_F(ConversionOracle, EdgesOfTheFixedForm) {
    for (int e : {-5, -4, -3, -2, 14, 15, 16, 17}) {
        for (int n = 0; n < 1000; ++n) {
            const std::string lead = gen_.Chance(50) ? "1" : "9";
            CheckText("0," + lead + gen_.Digits(gen_.Uniform(0, 20), false) + "E" +
                      std::to_string(e));
        }
    }
}

TEST_F(ConversionOracle, ExtremesOfTheRange) {
    for (int n = 0; n < 3000; ++n) {
        CheckText("1,189731495357231765" + gen_.Digits(gen_.Uniform(0, 6), false) + "E4932");
        CheckText("3,36210314311209350" + gen_.Digits(gen_.Uniform(0, 6), false) + "E-4932");
        CheckText(gen_.Digits(gen_.Uniform(1, 20)) + "E-" +
                  std::to_string(gen_.Uniform(4940, 4990)));
    }
}

TEST_F(ConversionOracle, LongMantissasAndExponentsNearTheCutOff) {
    for (int n = 0; n < 5000; ++n) {
        const std::string digits = gen_.Digits(gen_.Uniform(20, 40));
        CheckText(gen_.RealText(digits, gen_.Uniform(480, 499) * (gen_.Chance(50) ? 1 : -1), true));
        CheckText(
            gen_.RealText(digits, gen_.Uniform(4900, 4999) * (gen_.Chance(50) ? 1 : -1), true));
    }
}

} // namespace
#endif
