#include <locale.h>
#include <wchar.h>
#include <wctype.h>
#include <windows.h>

#include <cstring>

// The linker sends the program's calls of these three here (-Wl,--wrap, CMakeLists.txt beside
// this file); the runtime's own are __real_*.
extern "C" {
size_t __real_mbrtowc(wchar_t* out, const char* bytes, size_t length, mbstate_t* state);
size_t __real_wcrtomb(char* out, wchar_t character, mbstate_t* state);
wint_t __real_towlower(wint_t character);
size_t __wrap_mbrtowc(wchar_t* out, const char* bytes, size_t length, mbstate_t* state);
size_t __wrap_wcrtomb(char* out, wchar_t character, mbstate_t* state);
wint_t __wrap_towlower(wint_t character);
}

namespace {

struct numwin_locale_tag {};
numwin_locale_tag cLocale;
numwin_locale_tag utf8Locale;

locale_t Token(numwin_locale_tag& tag) { return reinterpret_cast<locale_t>(&tag); }

thread_local locale_t current = Token(cLocale);

bool Utf8() { return current == Token(utf8Locale); }

constexpr size_t Invalid = static_cast<size_t>(-1);
constexpr size_t Incomplete = static_cast<size_t>(-2);

} // namespace

extern "C" locale_t newlocale(int, const char* name, locale_t) {
    if (std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0)
        return Token(cLocale);
    if (std::strcmp(name, "C.UTF-8") == 0 || std::strcmp(name, "C.utf8") == 0)
        return Token(utf8Locale);
    return nullptr;
}

extern "C" locale_t uselocale(locale_t locale) {
    const locale_t previous = current;
    if (locale != nullptr)
        current = locale;
    return previous;
}

extern "C" void freelocale(locale_t) {}

// One UTF-8 character. A wchar_t holds one UTF-16 unit, so a character beyond U+FFFF, which
// takes two, is not one wide character: it reads as invalid, as do overlong forms and
// surrogates.
size_t __wrap_mbrtowc(wchar_t* out, const char* bytes, size_t length, mbstate_t* state) {
    if (!Utf8())
        return __real_mbrtowc(out, bytes, length, state);
    if (bytes == nullptr)
        return 0;
    if (length == 0)
        return Incomplete;
    const auto first = static_cast<unsigned char>(bytes[0]);
    size_t size = 0;
    unsigned long code = 0;
    if (first < 0x80) {
        size = 1;
        code = first;
    } else if (first >= 0xC2 && first < 0xE0) {
        size = 2;
        code = first & 0x1Fu;
    } else if (first >= 0xE0 && first < 0xF0) {
        size = 3;
        code = first & 0x0Fu;
    } else {
        return Invalid;
    }
    for (size_t i = 1; i < size; ++i) {
        if (i >= length)
            return Incomplete;
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0u) != 0x80u)
            return Invalid;
        code = (code << 6) | (next & 0x3Fu);
    }
    if ((size == 3 && code < 0x800) || (code >= 0xD800 && code < 0xE000))
        return Invalid;
    if (out != nullptr)
        *out = static_cast<wchar_t>(code);
    return code == 0 ? 0 : size;
}

size_t __wrap_wcrtomb(char* out, wchar_t character, mbstate_t* state) {
    if (!Utf8())
        return __real_wcrtomb(out, character, state);
    const auto code = static_cast<unsigned long>(character);
    if (code >= 0xD800 && code < 0xE000)
        return Invalid;
    if (out == nullptr)
        return 1;
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
}

// Windows' own lower case of one UTF-16 unit, independent of the user's language.
wint_t __wrap_towlower(wint_t character) {
    if (!Utf8())
        return __real_towlower(character);
    wchar_t in = static_cast<wchar_t>(character);
    wchar_t lowered = in;
    if (LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, &in, 1, &lowered, 1, nullptr, nullptr,
                      0) != 1)
        return character;
    return static_cast<wint_t>(lowered);
}
