// The one real type of all three programs. It stores values of the 80-bit extended format: a
// 64-bit significand, normal values from 2^-16382 to just below 2^16384, denormals down to
// 2^-16445. Arithmetic on it goes through checked_math.h, which rounds every result to that
// format, so that a processor whose long double is wider (arm64's 113-bit one) gives the same bits.
#pragma once

#include <limits>

using Extended = long double;

inline constexpr int ExtendedDigits = 64;
// The smallest normal value: anything closer to zero cannot be held with a full significand.
inline constexpr Extended ExtendedMinNormal = 0x1p-16382L;

// long double must hold every 80-bit value exactly: a significand at least as long, the whole
// exponent range, and denormals reaching at least as far down. The build stops earlier, in
// common/CMakeLists.txt, with a plainer message.
static_assert(std::numeric_limits<Extended>::radix == 2 &&
                  std::numeric_limits<Extended>::is_iec559 &&
                  std::numeric_limits<Extended>::digits >= ExtendedDigits &&
                  std::numeric_limits<Extended>::max_exponent >= 16384 &&
                  std::numeric_limits<Extended>::min_exponent -
                          std::numeric_limits<Extended>::digits <=
                      -16445,
              "long double must hold every value of the 80-bit extended format");
