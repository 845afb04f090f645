#include "app/dialogs/DialogText.h"

#include <sstream>

namespace Tessel::DialogText {

std::string AsSentences(const std::string& text) {
    std::istringstream lines(text);
    std::string shown;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        if (line.front() >= 'a' && line.front() <= 'z')
            line.front() = static_cast<char>(line.front() - 'a' + 'A');
        if (line.back() != '.')
            line += '.';
        for (std::size_t lineStart = 0; line.size() - lineStart > LineLength;) {
            const std::size_t space = line.rfind(' ', lineStart + LineLength);
            if (space == std::string::npos || space <= lineStart)
                break;
            line[space] = '\n';
            lineStart = space + 1;
        }
        shown += (shown.empty() ? "" : "\n\n") + line;
    }
    return shown;
}

} // namespace Tessel::DialogText
