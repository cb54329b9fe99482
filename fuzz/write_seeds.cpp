#include "dialogue_cases.hpp"
#include "fuzz_case.hpp"

#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// Writes the seed corpus into the directory named by the argument: every
// input of the dialogue table, and a run of common lines, each under a few
// ways of cutting it into chunks, one with the input failing halfway.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_seeds DIRECTORY\n";
        return 1;
    }
    std::vector<std::string> inputs;
    for (const DialogueCase& c : dialogueCases()) {
        inputs.push_back(c.input);
    }
    std::string commonLines;
    for (int i = 0; i < 40; ++i) {
        commonLines += i % 5 == 0 ? "0000000000001\r\n" : "1234567890123\n";
    }
    inputs.push_back(commonLines);
    const std::vector<std::vector<std::size_t>> cuts = {{16}, {256}, {1, 15}, {13, 3, 40}};
    int n = 0;
    for (const std::string& input : inputs) {
        for (const std::vector<std::size_t>& sizes : cuts) {
            std::ofstream(std::string(argv[1]) + "/seed-" + std::to_string(n++), std::ios::binary)
                << encodeFuzzCase({sizes, std::nullopt, input});
        }
        std::ofstream(std::string(argv[1]) + "/seed-" + std::to_string(n++), std::ios::binary)
            << encodeFuzzCase({{32}, input.size() / 2, input});
    }
    return 0;
}
