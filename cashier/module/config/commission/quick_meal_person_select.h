#pragma once

// The commission staff of a fast-food or pay-first order: the picker shown before the first payment when the
// shop pays commission, its staff list and the operations that keep the chosen member on
// UserInfoManager until the order is finished.

#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/entity/store/staff_list_entity.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <optional>

// `commissionProvider`: the staff list of the last successful load (none before), with the marks
// of the picker on it.
class QuickMealCommissionNotifier : public QObject {
    Q_OBJECT
public:
    static QuickMealCommissionNotifier &instance();
    const std::optional<QList<StaffInfo>> &state() const { return _state; }
    // Reloads the staff list; none (and the old list kept) when the reply is missing or empty.
    QCoro::Task<std::optional<QList<StaffInfo>>> fetchStaffList();
    // Marks only the staff member at `index`.
    void select(int index);

Q_SIGNALS:
    void changed();

private:
    QuickMealCommissionNotifier() = default;
    std::optional<QList<StaffInfo>> _state;
};

// The picker's controller (`_QuickMealPersonSelectState`).
class QuickMealPersonSelect : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList staff READ staff NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
public:
    explicit QuickMealPersonSelect(QObject *parent = nullptr);
    QVariantList staff() const;
    bool empty() const;
    const std::optional<StaffInfo> &selectedStaff() const { return _selectedStaff; }
    // The view's first frame: loads the staff list.
    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    Q_INVOKABLE void tap(int index);
    // What the confirm button closes the dialog with: {staffId, staffName}, or nothing.
    Q_INVOKABLE QVariant selectedValue() const;
    // The buttons: close the dialog without a result, or with the chosen staff member.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void confirm();
    void setDialog(DialogHandle dialog) { _dialog = std::move(dialog); }

Q_SIGNALS:
    void changed();

private:
    void _takeMarked();
    std::optional<StaffInfo> _selectedStaff;
    DialogHandle _dialog;
};

class QuickMealPersonSelectUtils {
public:
    QuickMealPersonSelectUtils() = delete;
    // With commission on and an order without payments or deposits: asks for the staff member.
    static QCoro::Task<> isShowSelectCommission(QList<PayRowsInfo> payList, QList<TessaryDepositList> deposits);
    static void finishOrderClearCommissionStaffInfo();
};
