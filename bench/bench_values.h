// The fixed set of numbers both conversion benchmarks work through, built the same way on every
// run: what the programs show, random values over everyday magnitudes, and a few from the ends of
// the extended range.
#pragma once

#include "extended_values.h"

#include <string>
#include <vector>

// A real text as a user or a program would hand it to StrToFloat, with the separator it is read
// with, and the same text with a point, which is what strtold in the C locale reads.
struct TBenchText {
    std::string Text;
    std::string Separator;
    std::string PointText;
};

// The values FloatToStr shows, and the same values as the x87 long double snprintf shows.
const std::vector<Extended>& BenchValues();
const std::vector<long double>& BenchNativeValues();

// Each value written with "%.17Le" (point separator), then short human texts such as "7,5".
const std::vector<TBenchText>& BenchTexts();
