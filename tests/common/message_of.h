// The message of the error that a call raises, for tables that list the message beside the input.
#pragma once

#include "errors.h"

#include <string>

// The message of the TConvertError that read() raises, or "accepted" when it raises none.
template <class TRead> std::string ConvertMessageOf(TRead read) {
    try {
        read();
    } catch (const TConvertError& e) {
        return e.Message();
    }
    return "accepted";
}
