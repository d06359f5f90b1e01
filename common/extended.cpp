/*
 * Truncates by shifting the significand right until only its integer bits remain, then applies the
 * sign.
 */
#include "extended.h"

#include <limits>

std::int64_t TruncSaturated(Extended value) {
    if (value.IsNan())
        return 0;
    const int exponent = value.Exponent() - Extended::Bias; // the leading bit's weight, 2^exponent
    if (exponent < 0)
        return 0;
    if (exponent >= 63)
        return value.Negative() ? std::numeric_limits<std::int64_t>::min()
                                : std::numeric_limits<std::int64_t>::max();
    // For 5 the exponent is 2, and shifting right by 61 leaves binary 101.
    const auto magnitude = static_cast<std::int64_t>(value.Significand() >> (63 - exponent));
    return value.Negative() ? -magnitude : magnitude;
}
