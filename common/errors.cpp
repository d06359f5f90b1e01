/*
 * Throws TMathError with the fixed message for each arithmetic failure.
 */
#include "errors.h"

void RaiseInvalidOp() { throw TMathError(InvalidOpMessage); }
void RaiseZeroDivide() { throw TMathError(ZeroDivideMessage); }
void RaiseOverflow() { throw TMathError(OverflowMessage); }
