// The texts of the error report: the message as shown and the application title.
#pragma once

#include <string>
#include <string_view>

// The message with a "." added when it is not empty and its last character sorts after ".".
std::string ErrorReportText(std::string_view message);

// The title of a program at programPath: its file name without the folder and without
// everything from the first "." on, every character after the first in lower case.
std::string ApplicationTitle(std::string_view programPath);
