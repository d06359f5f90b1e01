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

// Digits with the separator somewhere among them (or nowhere), sign, exponent and spaces.
std::string RealText(TRandomValues& gen, const std::string& digits, int exponent,
                     bool withExponent) {
    std::string text =
        std::string(static_cast<std::size_t>(gen.Between(0, 1) * gen.Between(0, 3)), ' ');
    if (gen.Chance(30))
        text += gen.Chance(50) ? "-" : "+";
    const auto point = static_cast<std::size_t>(gen.Between(0, static_cast<int>(digits.size())));
    text += gen.Chance(20) ? digits : digits.substr(0, point) + "," + digits.substr(point);
    if (withExponent)
        text += (gen.Chance(50) ? "E" : "e") + std::to_string(exponent);
    text += std::string(static_cast<std::size_t>(gen.Chance(20) ? gen.Between(1, 3) : 0), ' ');
    return text;
}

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
            Mismatch(HexText(value), shown, expected);
    }

    void CheckText(const std::string& text) {
        const std::optional<Extended> expected = GlibcRead(ForGlibc(text));
        try {
            const Extended value = StrToFloat(text, ",");
            if (!expected) {
                Mismatch(text, HexText(value), "refused");
            } else if (!SameValue(value, *expected)) {
                Mismatch(text, HexText(value), HexText(*expected));
            } else if (FloatToStr(value, ",") != GlibcDisplayForm(*expected)) {
                Mismatch(text, FloatToStr(value, ","), GlibcDisplayForm(*expected));
            }
        } catch (const TConvertError&) {
            if (expected)
                Mismatch(text, "refused", HexText(*expected));
        }
    }

    void TearDown() override {
        EXPECT_TRUE(mismatches_.empty()) << mismatches_.size() << " mismatches, the first:\n"
                                         << (mismatches_.empty() ? "" : mismatches_.front());
    }

    TRandomValues gen_{20261215};

private:
    void Mismatch(const std::string& input, const std::string& got, const std::string& expected) {
        mismatches_.push_back("'" + input + "': got " + got + ", expected " + expected);
    }

    std::vector<std::string> mismatches_;
};

TEST_F(ConversionOracle, DisplayFormOfRandomValuesOverTheWholeRange) {
    // Any finite value: any sign, any significand, any binary exponent, a few denormals.
    for (int n = 0; n < 50000; ++n)
        CheckValue(gen_.Value(gen_.Chance(3) ? gen_.Between(-16445, -16382)
                                             : gen_.Between(-16381, 16384)));
    CheckValue(HexValue("0xf.fffffffffffffffp+16380"));
    CheckValue(HexValue("0x1p-16382"));
}

TEST_F(ConversionOracle, ReadingRandomTexts) {
    for (int n = 0; n < 40000; ++n)
        CheckText(RealText(gen_, gen_.Digits(gen_.Between(1, 40), gen_.Chance(80)),
                           gen_.Between(-4999, 4999), gen_.Chance(80)));
}

TEST_F(ConversionOracle, TiesAtTheSixteenthDigit) {
    for (int n = 0; n < 10000; ++n)
        CheckText(RealText(gen_, gen_.Digits(15, true) + "5" + std::string(gen_.Between(0, 4), '0'),
                           gen_.Between(-4900, 4900), true));
}

// Integers of 19 digits below 2^64, and 18-digit integers plus a half, are exact in extended, so
// their 19th digit of 5 is an exact tie at the 18th; with a 16th digit of 4 and "99" or "98"
// after it, ties to even decide whether the cut to 15 rounds up.
TEST_F(ConversionOracle, TiesAtTheEighteenthDigit) {
    for (int n = 0; n < 5000; ++n) {
        const std::string head = "1" + std::to_string(gen_.Between(0, 7)) + gen_.Digits(13);
        for (const char* tail : {"4995", "4985", "5005", "4975", "499,5", "498,5", "500,5"})
            CheckText(head + tail);
    }
}

TEST_F(ConversionOracle, CarriesThatChangeTheExponent) {
    for (int n = 0; n < 10000; ++n) {
        const std::string nines(static_cast<std::size_t>(gen_.Between(15, 22)), '9');
        const int exponent = gen_.Chance(50) ? gen_.Between(-6, 18) : gen_.Between(-4950, 4930);
        CheckText("0," + nines + gen_.Digits(gen_.Between(0, 3)) + "E" + std::to_string(exponent));
    }
}

TEST_F(ConversionOracle, EdgesOfTheFixedForm) {
    for (int e : {-5, -4, -3, -2, 14, 15, 16, 17}) {
        for (int n = 0; n < 1000; ++n) {
            const std::string lead = gen_.Chance(50) ? "1" : "9";
            CheckText("0," + lead + gen_.Digits(gen_.Between(0, 20)) + "E" + std::to_string(e));
        }
    }
}

TEST_F(ConversionOracle, ExtremesOfTheRange) {
    for (int n = 0; n < 3000; ++n) {
        CheckText("1,189731495357231765" + gen_.Digits(gen_.Between(0, 6)) + "E4932");
        CheckText("3,36210314311209350" + gen_.Digits(gen_.Between(0, 6)) + "E-4932");
        CheckText(gen_.Digits(gen_.Between(1, 20), true) + "E-" +
                  std::to_string(gen_.Between(4940, 4990)));
    }
}

TEST_F(ConversionOracle, LongMantissasAndExponentsNearTheCutOff) {
    for (int n = 0; n < 5000; ++n) {
        const std::string digits = gen_.Digits(gen_.Between(20, 40), true);
        CheckText(
            RealText(gen_, digits, gen_.Between(480, 499) * (gen_.Chance(50) ? 1 : -1), true));
        CheckText(
            RealText(gen_, digits, gen_.Between(4900, 4999) * (gen_.Chance(50) ? 1 : -1), true));
    }
}

} // namespace
#endif
