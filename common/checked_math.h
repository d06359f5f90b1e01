// The arithmetic of the 80-bit extended format, the same on every processor, with the three
// floating-point faults turned into errors.
//
// Each operation's result is the extended value nearest the exact one, ties to even, denormals
// included; GNU MPFR computes it, so ln and exp are rounded as exactly as + and x.
//
// A fault is read off the operands and the result of each step: an infinite result from finite
// operands is an overflow, a NaN from numbers is an invalid operation. Underflow and inexact
// results stay silent, so a result too small to hold simply becomes a denormal or zero.
//
// C++ leaves the order in which a call's arguments are evaluated unspecified. Where two
// arguments of one call are steps that can fault, each step is a statement of its own, in the
// order the computation takes them, so that the fault reported is the first in reading order on
// every compiler. A call may take one step as an argument, as that step must run first anyway.
#pragma once

#include "extended.h"

Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);
Extended CheckedMul(Extended a, Extended b);
// A zero divisor is a division by zero, or an invalid operation when a is zero or NaN too.
Extended CheckedDiv(Extended a, Extended b);
// The square root of a value below zero is an invalid operation.
Extended CheckedSqrt(Extended x);
// Natural logarithm: zero is a division by zero, a value below zero an invalid operation.
Extended CheckedLn(Extended x);
Extended CheckedExp(Extended x);
