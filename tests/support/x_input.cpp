/*
 * Sends fake pointer and key events over one Xlib connection, which the constructor opens and the
 * destructor closes. That pointer is the only state: if either the connection or the XTest query
 * fails it stays null, and each later call returns early, with key() giving false. Typing a
 * character takes keysymOf() first, then key() twice, down and up.
 */
#include "x_input.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

XInput::XInput(const std::string &display)
{
    _display = XOpenDisplay(display.c_str());
    if (!_display)
        return;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(_display, &event, &error, &major, &minor)) {
        XCloseDisplay(_display);
        _display = nullptr;
    }
}

XInput::~XInput()
{
    if (_display)
        XCloseDisplay(_display);
}

void XInput::moveTo(int x, int y)
{
    if (!_display)
        return;
    // Screen -1 means the screen the pointer is on now.
    XTestFakeMotionEvent(_display, -1, x, y, CurrentTime);
    XSync(_display, False);
}

void XInput::button(int button, bool down)
{
    if (!_display)
        return;
    XTestFakeButtonEvent(_display, unsigned(button), down ? True : False, CurrentTime);
    XSync(_display, False);
}

bool XInput::key(unsigned long keysym, bool down, bool *shifted)
{
    if (!_display)
        return false;
    const KeyCode code = XKeysymToKeycode(_display, KeySym(keysym));
    if (code == 0)
        return false;
    // A key whose first level is another symbol carries this one with Shift ('A', '!', '_').
    const bool shift = XkbKeycodeToKeysym(_display, code, 0, 0) != KeySym(keysym)
                       && XkbKeycodeToKeysym(_display, code, 0, 1) == KeySym(keysym);
    if (shifted)
        *shifted = shift;
    // Shift encloses the key: for 'A', the down call sends Shift down then the key down, and the
    // up call sends the key up then Shift up. A down call without its up call leaves Shift held
    // for later input.
    const KeyCode shiftCode = XKeysymToKeycode(_display, XK_Shift_L);
    if (shift && down)
        XTestFakeKeyEvent(_display, shiftCode, True, CurrentTime);
    XTestFakeKeyEvent(_display, code, down ? True : False, CurrentTime);
    if (shift && !down)
        XTestFakeKeyEvent(_display, shiftCode, False, CurrentTime);
    XSync(_display, False);
    return true;
}

unsigned long XInput::keysymOf(char32_t c)
{
    switch (c) {
    case U'\r':
    case U'\n':
        return XK_Return;
    case U'\t':
        return XK_Tab;
    case U'\b':
        return XK_BackSpace;
    case U'\x1b':
        return XK_Escape;
    default:
        break;
    }
    // Latin-1's printable characters are their own keysyms.
    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff))
        return c;
    return 0;
}
