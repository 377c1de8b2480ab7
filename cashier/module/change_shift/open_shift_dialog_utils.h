#pragma once

#include <QCoro/QCoroTask>

// The shift dialogs: opening a shift and the explanation of the handover.
class OpenShiftDialogUtils {
public:
    OpenShiftDialogUtils() = delete;

    // The open-shift dialog; completes when it closes, after an opening or the close icon alike
    // (whoever needs to know asks the server whether a shift is open).
    static QCoro::Task<> showOpenShiftDialog();
    // What the handover counts; a tap outside closes it.
    static QCoro::Task<> showChangeShiftDescDialog();
};
