#pragma once

#include <QString>

// A seam (hook, provider, start step) still on its do-nothing default when the program first uses
// it: one log line per seam and process, so that a missing installation shows in the log instead
// of passing silently.
class UnsetSeamLog {
public:
    // Logs "未安装: " and the seam's name the first time it is called for that name.
    static void once(const QString &seam);
    // Whether the seam was reported (tests).
    static bool reported(const QString &seam);
    // The program's wiring is installed: from now on the line is also a warning of the category
    // "cashier.unsetSeam" (a screen or flow test fails on it as on a QML warning). Before it, a
    // screen made on its own leaves seams unset on purpose and the line is only logged.
    static void setProgramWired();
};
