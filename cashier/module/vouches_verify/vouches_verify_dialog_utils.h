#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The dialogs of the voucher verification page.
class VouchesVerifyDialogUtils {
public:
    // The confirm view of a prepared voucher code; returns when it closes.
    static QCoro::Task<> showVouchesVerifyConfirmView(QString code);
    // The date range of the records; returns when it closes.
    static QCoro::Task<> showVouchersListSelectDateDialog();
};
