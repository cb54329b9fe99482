/*
 * Prompts, reads a token and prints its check-digit verdict; a token of any length but 13 ends the
 * loop.
 */
#include "check_digit.hpp"
#include "console.hpp"

#include <string>

int main() {
    Console console;
    console.println("Resident registration number validator");
    for (;;) {
        std::string rrn;
        console.print("> ");
        console.scan(rrn);
        if (rrn.size() != 13) {
            return 0;
        }
        console.println(isRRN(rrn));
    }
}
