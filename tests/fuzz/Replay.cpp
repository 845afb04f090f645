// Stands in for libFuzzer in an ordinary build: runs the fuzzer once on each file of a folder.
#include "engine/core/Files.h"

#include <cstdint>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    const std::string folder = argc == 2 ? argv[1] : ".";
    const auto names = engine::Files::List(folder);
    for (const std::string& name : names) {
        std::cout << name << std::endl;
        const std::string input = engine::Files::ReadText(folder + "/" + name);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    return names.empty();
}
