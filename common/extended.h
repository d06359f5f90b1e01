// The one real type of all three programs: the x87 80-bit extended format.
#pragma once

#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit extended format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::is_iec559, "Extended must follow IEEE arithmetic");
