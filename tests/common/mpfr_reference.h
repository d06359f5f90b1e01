// ln and exp of an extended value computed with GNU MPFR at 256 bits and rounded once to
// extended, denormals included. The code under test asks MPFR for 64 bits directly, through
// common's bridge between the two formats; this takes another path through the library and
// shares none of that bridge: the value goes in as a hexadecimal text and the result comes back
// as its binary digits. Its result is the correctly rounded one unless the exact value lies
// within about 2^-250 of halfway between two extended values.
#pragma once

#include "extended.h"

Extended ReferenceLn(Extended x);
Extended ReferenceExp(Extended x);
