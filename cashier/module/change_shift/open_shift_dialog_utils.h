#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The shift dialogs: opening a shift and the explanation of the handover.
class OpenShiftDialogUtils {
public:
    OpenShiftDialogUtils() = delete;

    // The open-shift dialog; completes when it closes, after an opening or the close icon alike
    // (whoever needs to know asks the server whether a shift is open).
    static QCoro::Task<> showOpenShiftDialog();
    // What the handover counts; a tap outside closes it.
    static QCoro::Task<> showChangeShiftDescDialog();
    // The refunded orders of a shift of one kind ("0" other shifts' orders, "1" this shift's);
    // returns at once. A tap outside does not close it.
    static void showRefundOrderShiftDetailDialog(const QString &shiftListId, const QString &shiftRefundOrderType);
};
