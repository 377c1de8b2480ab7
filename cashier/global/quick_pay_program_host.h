#pragma once

// What a tap on the quick-pay panel starts in the program: the pay-first counter's bill pays the
// cart with the tapped method, or its checkout opens. Installed at start-up with the selling road.

class QuickPayProgramHost {
public:
    static void install();
};
