#include "error_report.h"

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
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z')
            title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}
