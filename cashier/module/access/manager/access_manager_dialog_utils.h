#pragma once

#include <QCoro/QCoroTask>
#include <QVariant>

#include <optional>

// The goods-storage page's own dialogs: modal, on a white rounded card, not closed by a tap
// outside. Each completes when its dialog has closed, with the value it was closed with.
class AccessManagerDialogUtils {
public:
    AccessManagerDialogUtils() = delete;

    static QCoro::Task<std::optional<QVariant>> showTakeOutGoods();
    static QCoro::Task<std::optional<QVariant>> showExpiredCleanGoods();
    static QCoro::Task<std::optional<QVariant>> showOperationRecordsGoodsDetails();
    static QCoro::Task<std::optional<QVariant>> showOrderListSelectDateDialog();
};
