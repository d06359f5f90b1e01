// The computing core of sumtable: the partial sum S(x) of the series, its closed form Y(x),
// and the table of both over a range.
#pragma once

#include "extended.h"

#include <functional>
#include <string>
#include <string_view>

// S(x): the terms k = 0 ... 14 of (k^2 + 1) (x/2)^k / k!, each power formed as e^(k ln(x/2)),
// so x must be positive. Raises "Floating point division by zero" for x = 0, "Invalid floating
// point operation" for x < 0 and "Floating point overflow" when a step overflows.
Extended SeriesSum(Extended x);

// Y(x) = e^(x/2) ((x x / 4 + x / 2) + 1). Raises "Floating point overflow" on overflow.
Extended ExactValue(Extended x);

// The line shown for one x.
std::string SeriesLine(Extended x, Extended s, Extended y, std::string_view separator);

// For x from xn by steps of (xk - xn) / 10, formed by repeated addition, while x <= xk: hands
// the line of x, its numbers shown with the given decimal separator, to Emit as soon as it is
// formed. A step that leaves x unchanged ends the run after that x's line. A fault raises its
// error with the earlier lines already emitted.
void TabulateSeries(Extended xn, Extended xk, const std::function<void(const std::string&)>& Emit,
                    std::string_view separator);
