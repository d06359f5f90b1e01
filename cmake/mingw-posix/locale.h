// POSIX's per-thread locales (newlocale, uselocale, freelocale) for the Windows build, whose C
// runtime (mingw-w64's, over msvcrt) lacks them. Two locales are offered: "C" (also "POSIX"),
// the runtime's own, and "C.UTF-8", in which mbrtowc, wcrtomb and towlower read and write
// UTF-8 and lower case as Windows does (posix_locale.cpp); any other name fails, as a missing
// locale does on POSIX.
#pragma once

#include_next <locale.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct numwin_locale* locale_t;

#define LC_CTYPE_MASK (1 << LC_CTYPE)
#define LC_ALL_MASK LC_CTYPE_MASK

locale_t newlocale(int mask, const char* name, locale_t base);
// Makes locale this thread's (a null locale changes nothing) and returns the one before.
locale_t uselocale(locale_t locale);
void freelocale(locale_t locale);

#ifdef __cplusplus
}
#endif
