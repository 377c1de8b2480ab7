#pragma once

// Closes the on-screen and system keyboards by taking the focus away from the input field that
// holds it; nothing when no input field has the focus.
class KeyBoardUtils {
public:
    static void closeKeyBoard();
};
