// Real arithmetic that turns the three floating-point faults into errors.
//
// A fault is read off the operands and the result of each step: an infinite result from finite
// operands is an overflow, a NaN from numbers is an invalid operation. Underflow and inexact
// results stay silent, so a result too small to hold simply becomes a denormal or zero.
#pragma once

#include "extended.h"

Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);
Extended CheckedMul(Extended a, Extended b);
Extended CheckedDiv(Extended a, Extended b);
// Natural logarithm: zero is a division by zero, a value below zero an invalid operation.
Extended CheckedLn(Extended x);
Extended CheckedExp(Extended x);
