#pragma once

#include <QCoro/QCoroTask>

// The call-number screen as a pop-up over the selling screens.
class CallFoodPickUpAlertDialogUtils {
public:
    CallFoodPickUpAlertDialogUtils() = delete;
    // Opens the pop-up with its own five controllers, made as its views first look them up and
    // released when it closes; completes then. A tap outside does not close it, the cross does.
    static QCoro::Task<> showCallPickUpAlertDialog();
};
