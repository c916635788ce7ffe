// The fatal-error report: shows the error, writes the error text file and ends the program (code 99).
#pragma once
#include <string>

// message: the error (cp932); operation: "Class::method"; line: the report site's own number.
// With a display, waits for Esc (or the window closing); headless, ends at once. Never returns, and
// whatever ends the wait (Esc, the window closed, a quit signal, the display lost) ends the program with
// code 99 without writing the progress.
[[noreturn]] void reportFatalError(const char* message, const char* operation, int line);

// The error text file (cp932 path): directly in the save folder.
std::string fatalErrorFilePath();

// Tests and fuzzing only: when set, reportFatalError hands its arguments here instead of reporting; the
// hook must not return (it throws, or ends the process).
using FatalStopHook = void (*)(const char* message, const char* operation, int line);
void setFatalStopHookForTest(FatalStopHook hook);
