/*
 * Settles what must be asked before a table opens and runs dine-in dialogs as coroutines: each
 * opens a route, suspends on its DialogHandle and reads the closing value. An opening goes from
 * isShowSelectPersonCommission either straight to the caller's open operation or through
 * showTableOpenMainAlert, which calls it once the panel has closed. The staff notifier is one
 * shared object that keeps the last non-empty staff list it fetched.
 */
#include "module/after_payment_home/table/table_open_utils.h"

#include "module/after_payment_home/dialog/give_refund_goods_reason_state.h"
#include "module/after_payment_home/table_open/table_open_main_state.h"
#include "net/repository/login_api.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QJSValue>
#include <QJsonDocument>
#include <QPointer>

namespace {
// A missing table or seat count gives "1"; a stored count is used as it is, so 4 gives "4" and 0
// gives "0".
QString seatsText(const std::shared_ptr<TableInfo> &table)
{
    return QString::number(table && table->peopleNum ? *table->peopleNum : 1);
}

DialogRouteOptions afterPaymentDialogOptions(const char *name)
{
    DialogRouteOptions options;
    options.barrierDismissible = false;
    options.barrierColor = Theme::argbText(Theme::black66());
    options.name = QString::fromLatin1(name);
    return options;
}
} // namespace

// Three ways, tried in this order: changing an open table, opening without asking for the count,
// and the full panel. The parameters are taken by value because the coroutine must still own them
// after a suspension.
QCoro::Task<> TableOpenUtils::isShowSelectPersonCommission(OpenOperation open, std::shared_ptr<TableInfo> table,
                                                           bool isModify, std::optional<qint64> peopleNum,
                                                           std::optional<StaffInfo> preStaffInfo)
{
    const bool commission = UserInfoManager::instance().isOpenEmployeeCommission();
    const QString code = table ? table->codeDesc.value_or(QString()) : QString();
    // A change shows the panel even when tables open automatically, and starts from the given
    // count, or 1 without one, not from the table's seats.
    if (isModify) {
        co_await AfterPaymentDialogUtils::showTableOpenMainAlert(std::move(open), commission, code, true,
                                                                 QString::number(peopleNum.value_or(1)),
                                                                 std::move(preStaffInfo));
        co_return;
    }
    if (ShopManager::instance().isAutoOpenTable()) {
        const QString seats = seatsText(table);
        if (!commission) {
            // Without commission there is nothing to ask: a table of 4 seats calls open("4", none,
            // false) at once and no dialog appears.
            open(seats, std::nullopt, false);
            co_return;
        }
        // The dialog asks for the staff only; the table opens with its seat count.
        OpenOperation wrapped = [open, seats](QString, std::optional<StaffInfo> staff, bool deposit) {
            // The count from the panel is dropped. Both open and seats are captured by copy, since
            // this runs only after the panel has closed.
            open(seats, std::move(staff), deposit);
        };
        co_await AfterPaymentDialogUtils::showTableOpenMainAlert(std::move(wrapped), true, code);
        co_return;
    }
    co_await AfterPaymentDialogUtils::showTableOpenMainAlert(std::move(open), commission, code, false, seatsText(table));
}

QCoro::Task<std::optional<bool>> AfterPaymentDialogUtils::showTableOpenMainAlert(
    TableOpenUtils::OpenOperation open, bool showCommission, QString codeDesc, bool isModify,
    std::optional<QString> peopleNum, std::optional<StaffInfo> preStaffInfo)
{
    // The staff record reaches the view as a plain map made through its JSON; without one the view
    // gets an empty map.
    QVariantMap preStaff;
    if (preStaffInfo)
        preStaff = QJsonDocument::fromJson(QByteArray::fromStdString(preStaffInfo->toJson().dump())).toVariant().toMap();
    const QVariantMap properties{{QStringLiteral("codeDesc"), codeDesc},
                                 {QStringLiteral("peopleNum"), peopleNum.value_or(QString())},
                                 {QStringLiteral("isModify"), isModify},
                                 {QStringLiteral("showCommission"), showCommission},
                                 {QStringLiteral("preStaff"), preStaff}};
    DialogRouteOptions options = afterPaymentDialogOptions("TableOpenMain");
    options.card = false;
    const DialogHandle handle = DialogUtils::openRoute(DialogUtils::viewUrl(QString::fromLatin1(tableOpenView)),
                                                       properties, options);
    const std::optional<QVariant> result = co_await handle.result();
    // The panel has closed; the opening is not awaited.
    // The view closes with a script object; its values are read as a map.
    QVariant closedWith = result.value_or(QVariant());
    // Unwrapped first, since the map test below would not match a QJSValue.
    if (closedWith.metaType() == QMetaType::fromType<QJSValue>())
        closedWith = closedWith.value<QJSValue>().toVariant();
    // Closing with anything but a map, such as a cancel without a value, opens nothing. An empty
    // open is skipped because calling an empty std::function throws.
    if (closedWith.typeId() == QMetaType::QVariantMap && open) {
        const QVariantMap values = closedWith.toMap();
        open(values.value(QStringLiteral("peopleNum")).toString(), tableOpenStaffOf(closedWith),
             values.value(QStringLiteral("deposit")).toBool());
    }
    co_return std::nullopt;
}

// New records are built for each call, so a mark set on them does not reach the next dialog.
QCoro::Task<std::optional<QString>> AfterPaymentDialogUtils::showGiftRefundGoodsReasonDialog(QStringList reasons,
                                                                                            QString heading, QString title)
{
    auto presets = std::make_shared<QList<ShopRemarks>>();
    for (const QString &text : reasons)
        presets->append(ShopRemarks(text));
    co_return co_await showGiftRefundGoodsReasonDialog(std::move(presets), std::move(heading), std::move(title));
}

// The shared pointer itself goes to the view, which therefore gets the caller's list and not a
// copy.
QCoro::Task<std::optional<QString>> AfterPaymentDialogUtils::showGiftRefundGoodsReasonDialog(
    std::shared_ptr<QList<ShopRemarks>> reasons, QString reasonLabel, QString title)
{
    const DialogHandle handle =
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("AfterPaymentGiveRefundGoodsDialog")),
                               {{QStringLiteral("reasons"), QVariant::fromValue(reasons)},
                                {QStringLiteral("reasonLabel"), reasonLabel},
                                {QStringLiteral("title"), title}},
                               afterPaymentDialogOptions("AfterPaymentGiveRefundGoodsDialog"));
    const std::optional<QVariant> result = co_await handle.result();
    // A cancel and an empty text both count as no reason, so the caller never gets an empty
    // string.
    if (!result || result->toString().isEmpty())
        co_return std::nullopt;
    co_return result->toString();
}

QCoro::Task<std::optional<bool>> AfterPaymentDialogUtils::showAfterPaymentUnSettleAccountsTipsAlert()
{
    const DialogHandle handle =
        DialogUtils::openRoute(DialogUtils::viewUrl(QStringLiteral("AfterPaymentUnSettleAccountsTipsDialog")), {},
                               afterPaymentDialogOptions("AfterPaymentUnSettleAccountsTipsDialog"));
    const std::optional<QVariant> result = co_await handle.result();
    co_return DialogUtils::toBoolean(result, QStringLiteral("showAfterPaymentUnSettleAccountsTipsAlert"));
}

TableOpenCommissionNotifier &TableOpenCommissionNotifier::instance()
{
    static auto *notifier = new TableOpenCommissionNotifier();
    return *notifier;
}

QCoro::Task<std::optional<QList<StaffInfo>>> TableOpenCommissionNotifier::fetchStaffList(std::optional<StaffInfo> selected)
{
    std::optional<StaffListEntity> reply = co_await LoginApi::instance().getStaffList();
    // A failed call, a reply without rows and an empty list are treated alike: the earlier list
    // stays and changed is not emitted.
    if (!reply || !reply->rows || reply->rows->isEmpty())
        co_return std::nullopt;
    QList<StaffInfo> rows = *reply->rows;
    const QString chosen = selected ? selected->staffId.value_or(QString()) : QString();
    if (!chosen.isEmpty())
        for (StaffInfo &row : rows)
            if (!row.staffId.value_or(QString()).isEmpty() && row.staffId == chosen)
                row.isChosen = true;
    // Stored before the signal, so a slot that reads state() finds the new list.
    _state = rows;
    Q_EMIT changed();
    co_return rows;
}

#include "moc_table_open_utils.cpp"
