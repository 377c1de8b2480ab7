#pragma once

// The cases of a fixture that drive the program's window as a person does, on a real X display:
// the test runner (tests/support/test_main.cpp) starts an X server of the case's own (Xvfb, at
// 1920 x 1080, on a display it picks itself) before the case's process makes its application,
// and puts the application on the xcb platform with Qt Quick's software renderer. The server ends
// with the process.
//
//     CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheWindowTest);
//
// after the fixture, at namespace scope, as CASHIER_CASES_SHARE_A_PROCESS names one. A process
// whose cases are not all of such fixtures stays on the platform it was given (offscreen); a
// marked case then finds no X display (xScreenDisplay() is empty) and says so.

#include <string>

namespace cashier_tests {
// Marks the fixture; true, for the macro's static.
bool markCasesRunOnAnXScreen(const char *fixture);
// Whether the suite ("Fixture" or "Prefix/Fixture") is of a marked fixture.
bool suiteRunsOnAnXScreen(const std::string &suite);
// Starts the X server and points this process's Qt at it; false (with why) when no server came
// up. Once per process, before the application exists.
bool startXScreen(std::string *why);
// The display of the server started for this process (":N"), or empty.
const std::string &xScreenDisplay();
} // namespace cashier_tests

#define CASHIER_CASES_RUN_ON_AN_X_SCREEN(Fixture)                                                  \
    [[maybe_unused]] static const bool cashierCasesRunOnAnXScreen_##Fixture =                      \
        ::cashier_tests::markCasesRunOnAnXScreen(#Fixture)
