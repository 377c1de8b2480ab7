#pragma once

// Input as a person gives it, sent to an X server through its XTest extension: the server takes
// it as it takes the events of a real pointer and keyboard and hands it to the window under the
// pointer or with the keyboard focus. A connection of its own, beside the one of the program's
// window; every call ends with the server having taken the input (XSync), which then reaches the
// program's connection as any input does.

#include <string>

struct _XDisplay;

class XInput {
public:
    // Opens `display` (":N"); isOpen() says whether it could, and whether the server has XTest.
    explicit XInput(const std::string &display);
    ~XInput();
    XInput(const XInput &) = delete;
    XInput &operator=(const XInput &) = delete;

    bool isOpen() const { return _display != nullptr; }

    // Moves the pointer to (x, y) of the screen.
    void moveTo(int x, int y);
    // Presses or releases a pointer button (1: the left one).
    void button(int button, bool down);
    // Presses or releases the key that carries `keysym` (X11/keysym.h); false when the keyboard
    // map has no key for it. `shifted`: whether Shift is needed for it (set when asked).
    bool key(unsigned long keysym, bool down, bool *shifted = nullptr);
    // The keysym a keyboard sends for the character `c` (Return for '\r' and '\n', Tab, Backspace,
    // Esc for "\x1b"; Latin-1 characters as themselves); 0 for one it cannot type.
    static unsigned long keysymOf(char32_t c);

private:
    _XDisplay *_display = nullptr;
};
