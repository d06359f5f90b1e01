// The errors a handler can raise. Each carries the exact text the error report shows.
#pragma once

#include <exception>
#include <string>

class TError : public std::exception {
public:
    explicit TError(std::string message) : message_(std::move(message)) {}

    // The whole message, even one that holds a NUL character (what() stops at the first).
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number of the form asked for.
class TConvertError : public TError {
public:
    using TError::TError;
};

// Invalid operation, division by zero or overflow in real arithmetic.
class TMathError : public TError {
public:
    using TError::TError;
};

inline constexpr const char* InvalidOpMessage = "Invalid floating point operation";
inline constexpr const char* ZeroDivideMessage = "Floating point division by zero";
inline constexpr const char* OverflowMessage = "Floating point overflow";

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();
