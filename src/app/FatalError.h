// The fatal-error report: shows the error, writes the error text file and ends the program (code 99).
#pragma once

[[noreturn]] void reportFatalError(const char* message, const char* operation, int line);
