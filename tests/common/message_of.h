// The message of the error that a call raises, for tables that list the message beside the input.
#pragma once

#include "errors.h"

#include <string>

// The message of the TRaised error (TConvertError, TMathError, or TError for any of them) that
// call raises, "" when it raises none; an error of another kind goes on and fails the test.
template <class TRaised, class TCall> std::string MessageOf(TCall call) {
    try {
        call();
    } catch (const TRaised& e) {
        return e.Message();
    }
    return "";
}
