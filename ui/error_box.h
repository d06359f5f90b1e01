// The error report's box: modal, with the critical icon, one OK button, the application title
// and the message. Ctrl+C copies its title and text.
#pragma once

#include <string>

void ShowErrorBox(const std::string& title, const std::string& text);
