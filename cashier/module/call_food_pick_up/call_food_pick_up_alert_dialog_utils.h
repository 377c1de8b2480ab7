#pragma once

#include <QCoro/QCoroTask>

// The call-number screen as a pop-up over the selling screens.
class CallFoodPickUpAlertDialogUtils {
public:
    CallFoodPickUpAlertDialogUtils() = delete;
    // Opens the pop-up with a controller of its own, which owns the pop-up's lists and keypads and
    // goes when it closes; completes then. A tap outside does not close it, the cross does.
    static QCoro::Task<> showCallPickUpAlertDialog();
};
