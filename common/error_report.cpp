#include "error_report.h"

#include "errors.h"

#include <climits>
#include <cwchar>
#include <cwctype>
#include <exception>
#include <locale.h> // newlocale and uselocale, from POSIX

namespace {

// Lowers every character after the first. The name is read as UTF-8 in the "C.UTF-8" locale,
// which glibc provides on every Debian system, so the result does not depend on the user's
// locale; a byte that does not start a UTF-8 character stays as it is. Should that locale be
// missing, the "C" locale lowers A-Z alone.
std::string LowerAfterFirst(std::string_view name) {
    locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (!utf8)
        utf8 = newlocale(LC_CTYPE_MASK, "C", locale_t{});
    if (!utf8)
        return std::string(name);
    const locale_t previous = uselocale(utf8);
    std::string lowered;
    std::mbstate_t state{};
    for (std::size_t i = 0; i < name.size();) {
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, &name[i], name.size() - i, &state);
        // 0 is a NUL character; (size_t)-1 and -2 are bytes that are not a whole character.
        if (length == 0 || length > name.size() - i) {
            lowered += name[i++];
            state = {};
            continue;
        }
        if (i > 0)
            character = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(character)));
        char bytes[MB_LEN_MAX];
        std::mbstate_t out{};
        const std::size_t written = std::wcrtomb(bytes, character, &out);
        if (written <= sizeof bytes)
            lowered.append(bytes, written);
        else
            lowered.append(name.substr(i, length));
        i += length;
    }
    uselocale(previous);
    freelocale(utf8);
    return lowered;
}

} // namespace

std::string ErrorReportText(std::string_view message) {
    std::string text(message);
    // Bytes compare as unsigned, so a multi-byte UTF-8 character sorts after "." as its code
    // point does.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view programPath) {
    std::string_view name = programPath.substr(programPath.find_last_of('/') + 1);
    return LowerAfterFirst(name.substr(0, name.find('.')));
}

std::optional<std::string> FailureOf(const std::function<void()>& step) {
    try {
        step();
        return std::nullopt;
    } catch (const TError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}
