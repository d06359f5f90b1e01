// Switches the C library's locale to Russian, whose decimal point is a comma, for as long as it
// lives, and restores the earlier locale afterwards, also when a test fails or throws: to show that
// reading and showing reals never depend on it.
#pragma once

#include <clocale>
#include <string>

class TCommaCLocale {
public:
    TCommaCLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr &&
                  std::localeconv()->decimal_point == std::string(",");
    }
    ~TCommaCLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    TCommaCLocale(const TCommaCLocale&) = delete;
    TCommaCLocale& operator=(const TCommaCLocale&) = delete;

    // False when the locale is not installed (scripts/deps.sh makes it).
    bool Active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};
