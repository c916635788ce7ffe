#include "FatalError.h"

#include <cstdio>
#include <cstdlib>

// Placeholder until the full report (screen, error text file) lands.
void reportFatalError(const char* message, const char* operation, int line) {
    std::fprintf(stderr, "fatal error: %s\n%s(%d)\n", message, operation, line);
    std::exit(99);
}
