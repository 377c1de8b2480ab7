#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class VouchesVerifyDetailLogic;
class VouchesVerifyLogic;

// The dialogs of the voucher verification page, each on the page's controller that opens it.
class VouchesVerifyDialogUtils {
public:
    // The confirm view of a prepared voucher code; returns when it closes.
    static QCoro::Task<> showVouchesVerifyConfirmView(VouchesVerifyLogic *page, QString code);
    // The date range of the records; returns when it closes.
    static QCoro::Task<> showVouchersListSelectDateDialog(VouchesVerifyDetailLogic *page);
};
