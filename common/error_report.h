// The texts of the error report: the message as shown and the application title.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Runs step. Returns the message of the error it raised ("Unknown error" for one that carries
// none), or nothing when it raised none: a handler that fails ends there, reported with this.
std::optional<std::string> FailureOf(const std::function<void()>& step);

// The message with a "." added when it is not empty and its last character sorts after ".".
std::string ErrorReportText(std::string_view message);

// The title of a program at programPath: its file name without the folder and without
// everything from the first "." on, every character after the first in lower case.
std::string ApplicationTitle(std::string_view programPath);
