#include "module/more/custon_pay_set_up_logic.h"

#include "module/more/more_tasks.h"
#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/constants/payment_method_source.h"
#include "pub/manager/common_data_manager.h"
#include "pub/widget/custom_quick_pay_state.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/provider/quick_pay_quick_payment_list_notifier.h"
#include "utils/app_toast.h"

#include <algorithm>

namespace {
using more_tasks::detach;
bool isSystemCash(const PayTypeInfo &m)
{
    return !m.isExactCash() && m.isCash() && m.source == PaymentMethodSource::system;
}
} // namespace

void CustonPaySetUpLogic::openQuickPaySetting() { detach(_openQuickPaySetting()); }

QCoro::Task<> CustonPaySetUpLogic::_openQuickPaySetting()
{
    const auto type = StaffPermissionType::settingPayWayUpdate;
    const QString title = Messages::text(StaffPermissionTypes::titleKey(type));
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, type);
    if (granted)
        AppNavigator::instance().push(QStringLiteral("/custonPaySetUpDetailView"));
}

CustonPaySetUpDetailLogic::CustonPaySetUpDetailLogic(QObject *parent)
    : QObject(parent)
    , _preview(new CustomQuickPayState(this))
{
    _preview->setShowTips(true);
    _preview->setPanelWidth(186);
    _preview->setItemHeight(39);
    const CommonDataManager &data = CommonDataManager::instance();
    QList<PayTypeInfo> quick;
    if (const auto list = data.quickPaymentList())
        for (const auto &m : *list)
            if (m)
                quick << *m;
    QList<PayTypeInfo> shop;
    if (const auto list = data.shopPaymentList())
        for (const auto &m : *list)
            if (m)
                shop << *m;
    load(std::move(quick), shop, data.cashPayType());
}

void CustonPaySetUpDetailLogic::load(QList<PayTypeInfo> quickList, const QList<PayTypeInfo> &shopPayments,
                                     const PayTypeInfo &exactCash)
{
    _selected = std::move(quickList);
    PaymentMethodLists lists;
    lists.shopPayments = shopPayments;
    _candidates = QuickPayment::choices(lists, exactCash);
    // A kept method the shop no longer offers still takes a slot: its row lets the switch free it.
    for (const PayTypeInfo &m : std::as_const(_selected)) {
        const bool listed = std::any_of(_candidates.begin(), _candidates.end(),
                                        [&](const PayTypeInfo &c) { return c.id == m.id; });
        if (!listed)
            _candidates << m;
    }
    _preview->setPayTypeList(_selected);
    Q_EMIT changed();
}

QString CustonPaySetUpDetailLogic::tipKey(const PayTypeInfo &method)
{
    if (method.isExactCash())
        return QStringLiteral("qianzhenghao_tips");
    if (isSystemCash(method))
        return QStringLiteral("xianjin_tips");
    return QString();
}

bool CustonPaySetUpDetailLogic::_isSelected(const PayTypeInfo &method) const
{
    return std::any_of(_selected.begin(), _selected.end(), [&](const PayTypeInfo &s) { return s.id == method.id; });
}

QVariantList CustonPaySetUpDetailLogic::rows() const
{
    QVariantList out;
    for (const PayTypeInfo &m : _candidates) {
        const QString name = m.isExactCash() ? Messages::text("hc_xian_jin_t__good") : m.paymentName.value_or(QString());
        out << QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("tipKey"), tipKey(m)},
                           {QStringLiteral("selected"), _isSelected(m)}};
    }
    return out;
}

QObject *CustonPaySetUpDetailLogic::preview() const { return _preview; }

void CustonPaySetUpDetailLogic::toggle(int row)
{
    if (row < 0 || row >= _candidates.size())
        return;
    const PayTypeInfo method = _candidates.at(row);
    if (_isSelected(method)) {
        _selected.removeIf([&](const PayTypeInfo &s) { return s.id == method.id; });
    } else if (_selected.size() < maxSelected) {
        _selected << method;
    } else {
        AppToast::showToast(Messages::text("open_max_7"));
        return;
    }
    _preview->setPayTypeList(_selected);
    Q_EMIT changed();
}

void CustonPaySetUpDetailLogic::showTip(int row)
{
    if (row < 0 || row >= _candidates.size())
        return;
    const QString key = tipKey(_candidates.at(row));
    if (key.isEmpty())
        return;
    DialogAlertOptions options;
    options.single = true;
    options.positiveDes = Messages::text("dialog_iKnow");
    const QString text = Messages::text(key);
    detach([](QString content, DialogAlertOptions opts) -> QCoro::Task<> {
        DialogAction close([](const DialogHandle &h) { h.close(); });
        co_await DialogUtils::showAlertDialog(content, close, opts);
    }(text, options));
}

void CustonPaySetUpDetailLogic::leave()
{
    quickPayQuickPaymentLisProvider().saveQuickPaymentList(_selected);
    AppNavigator::instance().pop();
}

#include "moc_custon_pay_set_up_logic.cpp"
