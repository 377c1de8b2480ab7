#pragma once

#include "pub/entity/shop_config/remark_list_entity.h"
#include "pub/entity/store/staff_list_entity.h"
#include "pub/entity/table/table_info.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

enum class ChangeCombineTableType;
enum class ChangeTableFromType;

// Asking for the guest count (and commission staff) before a free table is opened.
class TableOpenUtils {
public:
    // Guest count as decimal text, commission staff (or none), whether the deposit button was used.
    using OpenOperation = std::function<void(QString, std::optional<StaffInfo>, bool)>;

    // Completes when the dialog has closed, or at once when the table opens without one.
    static QCoro::Task<> isShowSelectPersonCommission(OpenOperation open, std::shared_ptr<TableInfo> table,
                                                      bool isModify = false, std::optional<qint64> peopleNum = std::nullopt,
                                                      std::optional<StaffInfo> preStaffInfo = std::nullopt);
};

// The dialog kinds of the dine-in screens.
class AfterPaymentDialogUtils {
public:
    // The opening panel: guest count and commission staff.
    static constexpr const char *tableOpenView = "TableOpenMain";

    // Opens the opening panel; its confirm hands the count, the staff and the deposit wish to
    // `open` once the panel has closed. Completes when the panel closes; the result is none.
    static QCoro::Task<std::optional<bool>> showTableOpenMainAlert(TableOpenUtils::OpenOperation open,
                                                                    bool showCommission, QString codeDesc,
                                                                    bool isModify = false,
                                                                    std::optional<QString> peopleNum = std::nullopt,
                                                                    std::optional<StaffInfo> preStaffInfo = std::nullopt);
    // The checkout's reason dialog of a batch gift or return: the chosen or typed reason, none
    // when cancelled.
    static QCoro::Task<std::optional<QString>> showGiftRefundGoodsReasonDialog(QStringList reasons, QString heading,
                                                                               QString title);
    // The same on the caller's preset records: the chosen mark stays on them for the next opening.
    static QCoro::Task<std::optional<QString>> showGiftRefundGoodsReasonDialog(
        std::shared_ptr<QList<ShopRemarks>> reasons, QString reasonLabel, QString title);
    // The question when a re-opened order is left unpaid: yes "checkout later", no "now".
    static QCoro::Task<std::optional<bool>> showAfterPaymentUnSettleAccountsTipsAlert();
    // The dinner-ready alert before a payment: true when the cashier goes on, none otherwise.
    static QCoro::Task<std::optional<bool>> showAfterAccountShoppingTrolleyDinnerReadyAlert();

    // ---- change and combine (change_combine_dialogs.cpp) ----
    // The picking dialog; `tableInfo` is the checkout's table, kept selected. Completes when it closes.
    static QCoro::Task<> showSelectNeedChangeTable(ChangeCombineTableType type, std::shared_ptr<TableInfo> tableInfo = nullptr);
    // The change's target dialog, and closing that one dialog.
    static QCoro::Task<> showChangeToSelectTable(ChangeTableFromType from);
    static void closeChangeToSelectTable();
    // The combination's target dialog.
    static QCoro::Task<> showCombineToSelectTable();
};

// The shop's staff list for the commission choice; kept after the dialog closes.
class TableOpenCommissionNotifier : public QObject {
    Q_OBJECT
public:
    // The notifier of tableOpenCommissionProvider (never released).
    static TableOpenCommissionNotifier &instance();

    const std::optional<QList<StaffInfo>> &state() const { return _state; }
    // Fetches the list and marks `selected`; none (state unchanged) when nothing came.
    QCoro::Task<std::optional<QList<StaffInfo>>> fetchStaffList(std::optional<StaffInfo> selected);

Q_SIGNALS:
    void changed();

private:
    TableOpenCommissionNotifier() = default;
    std::optional<QList<StaffInfo>> _state;
};
