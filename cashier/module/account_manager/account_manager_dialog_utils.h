#pragma once

#include "pub/entity/credit/credit_user_list_entity.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The credit back office's dialogs. Each waits until its dialog closes; `onSuccess` runs after a
// successful save or repayment, once the dialog has gone.
class AccountManagerDialogUtils {
public:
    AccountManagerDialogUtils() = delete;

    // The customer form: add mode without `creditUser`, edit mode with it.
    static QCoro::Task<> showAddAccountDialog(std::function<void()> onSuccess,
                                              std::optional<CreditUserList> creditUser = std::nullopt);
    static QCoro::Task<> showRepaymentDialog(CreditUserList creditUser, std::function<void()> onSuccess);
};
