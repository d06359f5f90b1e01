// ln and exp of an extended value computed with GNU MPFR at 256 bits and rounded once to
// extended, denormals included. The code under test asks MPFR for 64 bits directly; this takes
// another path through the library, and its result is the correctly rounded one unless the exact
// value lies within about 2^-250 of halfway between two extended values.
#pragma once

#include "extended.h"

Extended ReferenceLn(Extended x);
Extended ReferenceExp(Extended x);
