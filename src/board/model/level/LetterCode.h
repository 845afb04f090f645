#pragma once

// The one-letter code in which level texts write the numbers 0 to 51: 'a' to 'z', then 'A' to 'Z'.
namespace EliminateModule::EliminateUtility {

constexpr char NumberToWord(int number) {
    return static_cast<char>(number < 26 ? 'a' + number : 'A' - 26 + number);
}

constexpr int WordToNumber(char word) {
    return word >= 'a' && word <= 'z' ? word - 'a' : static_cast<unsigned char>(word) - ('A' - 26);
}

} // namespace EliminateModule::EliminateUtility
