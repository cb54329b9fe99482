// Writes random 13-digit numbers, one a line, to standard output: about 70%
// with the right check digit. Usage: make_numbers COUNT [SEED]
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: make_numbers COUNT [SEED]\n", stderr);
        return 1;
    }
    // A COUNT that does not parse reads as 0, and nothing is written.
    const long count = std::strtol(argv[1], nullptr, 10);
    // Without SEED the seed is 1, so runs repeat.
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    constexpr std::array<int, 12> kWeights{2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
    std::string out;
    for (long n = 0; n < count; ++n) {
        std::array<char, 14> line{};
        int sum = 0;
        for (std::size_t i = 0; i < 12; ++i) {
            const int digit = static_cast<int>(random() % 10);
            sum += kWeights[i] * digit;
            line[i] = static_cast<char>('0' + digit);
        }
        // Remainders 0 and 10 both call for 1.
        int check = (11 - sum % 11) % 10;
        // Three draws in ten get a wrong digit: adding 1 to 9 modulo 10 never lands on the right
        // one, e.g. check 4 and draw 8 give 3.
        if (random() % 10 >= 7) {
            check = (check + 1 + static_cast<int>(random() % 9)) % 10;
        }
        line[12] = static_cast<char>('0' + check);
        line[13] = '\n';
        out.append(line.data(), line.size());
        // Lines gather to about 1 MiB before each write.
        if (out.size() >= (1U << 20U)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
