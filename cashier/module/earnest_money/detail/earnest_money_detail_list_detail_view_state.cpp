#include "module/earnest_money/detail/earnest_money_detail_list_detail_view_state.h"

#include "intl/messages.h"
#include "module/earnest_money/detail/earnest_money_detail_view_model.h"
#include "module/earnest_money/earnest_money_dialog_state.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/entity/codes/deposit_record_codes.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"

#include <QVariantMap>

#include <vector>

namespace {

using Entry = EarnestMoneyDepositDetailModel::DepositDetailList;

QVariantMap line(const QString &label, const QString &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

QString money(std::optional<qint64> fen) { return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen); }

using EarnestMoneyCard::timeText;

// What a history entry shows: its title and its lines in order, or nothing for an unknown kind.
struct Field {
    const char *labelKey;
    enum class Value { amount, method, operatorName, time, serialNo, reason } value;
};
struct HistoryKind {
    QLatin1StringView code;
    const char *titleKey;
    std::vector<Field> fields;
};

using V = Field::Value;
const std::vector<HistoryKind> &historyKinds()
{
    static const std::vector<HistoryKind> kinds = {
        {DepositHistoryKind::received, "earnest_money_detail_list_detail_payment_info_title",
         {{"earnest_money_detail_list_detail_payment_amount_title", V::amount},
          {"earnest_money_detail_list_detail_payment_type_title", V::method},
          {"earnest_money_detail_list_detail_payment_operator_title", V::operatorName},
          {"earnest_money_detail_list_detail_payment_time_title", V::time},
          {"earnest_money_detail_list_detail_payment_serial_no_title", V::serialNo}}},
        // A use at checkout names its time before its operator.
        {DepositHistoryKind::consumption, "earnest_money_detail_list_detail_consumption_info_title",
         {{"earnest_money_detail_list_detail_consumption_amount_title", V::amount},
          {"earnest_money_detail_list_detail_consumption_type_title", V::method},
          {"earnest_money_detail_list_detail_consumption_time_title", V::time},
          {"earnest_money_detail_list_detail_consumption_operator_title", V::operatorName},
          {"earnest_money_detail_list_detail_consumption_serial_no_title", V::serialNo}}},
        {DepositHistoryKind::consumptionRefund, "earnest_money_detail_list_detail_consumption_refund_info_title",
         {{"earnest_money_detail_list_detail_consumption_refund_amount_title", V::amount},
          {"earnest_money_detail_list_detail_refund_type_title", V::method},
          {"earnest_money_detail_list_detail_refund_reason_title", V::reason},
          {"earnest_money_detail_list_detail_refund_operator_title", V::operatorName},
          {"earnest_money_detail_list_detail_refund_time_title", V::time},
          {"earnest_money_detail_list_detail_refund_serial_no_title", V::serialNo}}},
        {DepositHistoryKind::refund, "earnest_money_detail_list_detail_refund_info_title",
         {{"earnest_money_detail_list_detail_refund_amount_title", V::amount},
          {"earnest_money_detail_list_detail_refund_type_title", V::method},
          {"earnest_money_detail_list_detail_refund_reason_title", V::reason},
          {"earnest_money_detail_list_detail_refund_operator_title", V::operatorName},
          {"earnest_money_detail_list_detail_refund_time_title", V::time},
          {"earnest_money_detail_list_detail_refund_serial_no_title", V::serialNo}}},
        {DepositHistoryKind::transfer, "earnest_money_detail_list_detail_transfer_info_title",
         {{"earnest_money_detail_list_detail_transfer_amount_title", V::amount},
          {"earnest_money_detail_list_detail_transfer_operator_title", V::operatorName},
          {"earnest_money_detail_list_detail_transfer_time_title", V::time},
          {"earnest_money_detail_list_detail_transfer_serial_no_title", V::serialNo}}},
    };
    return kinds;
}

QString valueOf(const Entry &entry, V value)
{
    switch (value) {
    case V::amount:
        return money(entry.amount);
    case V::method:
        return entry.method.value_or(QString());
    case V::operatorName:
        return entry.createUser.value_or(QStringLiteral("--"));
    case V::time:
        return timeText(entry.createTime);
    case V::serialNo:
        return entry.flowId.value_or(QString());
    case V::reason:
        return entry.reason.value_or(QString());
    }
    return QString();
}

QVariantMap blockOf(const Entry &entry)
{
    const QString code = entry.detailTypeCode.value_or(QString());
    for (const HistoryKind &kind : historyKinds()) {
        if (code != QString(kind.code))
            continue;
        QVariantList lines;
        for (const Field &field : kind.fields)
            lines << line(Messages::text(field.labelKey), valueOf(entry, field.value));
        return {{QStringLiteral("title"), Messages::text(kind.titleKey)}, {QStringLiteral("lines"), lines}};
    }
    return {{QStringLiteral("title"), QString()}, {QStringLiteral("lines"), QVariantList()}};
}

} // namespace

EarnestMoneyDetailListDetailViewState::EarnestMoneyDetailListDetailViewState(QObject *parent)
    : QObject(parent)
{
}

void EarnestMoneyDetailListDetailViewState::setViewModel(EarnestMoneyDetailViewModel *viewModel)
{
    if (_viewModel == viewModel)
        return;
    if (_viewModel)
        disconnect(_viewModel, nullptr, this, nullptr);
    _viewModel = viewModel;
    if (_viewModel)
        connect(_viewModel, &EarnestMoneyDetailViewModel::changed, this, &EarnestMoneyDetailListDetailViewState::_rebuild);
    Q_EMIT viewModelChanged();
    _rebuild();
}

void EarnestMoneyDetailListDetailViewState::_rebuild()
{
    const std::optional<EarnestMoneyDepositDetailModel> detail =
        _viewModel ? _viewModel->state().detailModel : std::nullopt;
    _hasDetail = detail.has_value();
    _baseLines.clear();
    _blocks.clear();
    _showActions = false;
    if (detail) {
        const EarnestMoneyDepositDetailModel::BaseInfo base = detail->baseInfo.value_or(EarnestMoneyDepositDetailModel::BaseInfo());
        const char *kindKey = DepositKind::labelKey(base.type.value_or(QString()));
        const QString kind = kindKey ? Messages::text(kindKey) : QStringLiteral("--");
        const char *statusKey = DepositStatus::labelKey(base.status.value_or(QString()));
        const auto label = [&kind](const char *key) { return Messages::text(QString::fromLatin1(key), {kind}); };
        const QString paper = base.paperVoucherNo.value_or(QString());
        _baseLines = {
            line(label("earnest_money_detail_list_detail_order_id_title"), base.depositNo.value_or(QString())),
            line(label("earnest_money_detail_list_detail_paper_invoice_no_title"), paper.isEmpty() ? QStringLiteral("--") : paper),
            line(label("earnest_money_detail_list_detail_person_name_title"), base.customerName.value_or(QStringLiteral("--"))),
            line(label("earnest_money_detail_list_detail_phone_no_title"), base.customerPhoneNo.value_or(QString())),
            line(label("earnest_money_detail_list_detail_balance_title"), money(base.remainAmount)),
            line(label("earnest_money_detail_list_detail_status_title"),
                 statusKey ? Messages::text(statusKey) : QStringLiteral("--")),
            line(label("earnest_money_detail_list_detail_amount_type_title"), kind),
            line(label("earnest_money_detail_list_detail_amount_remark_title"), base.remark.value_or(QString())),
            line(label("earnest_money_detail_list_detail_create_user_title"), base.createUser.value_or(QStringLiteral("--"))),
            line(label("earnest_money_detail_list_detail_checkout_time_title"), timeText(base.createTime)),
        };
        for (const Entry &entry : detail->depositDetailList.value_or(QList<Entry>()))
            _blocks << blockOf(entry);
        // Only a received deposit may be refunded or transferred.
        _showActions = base.status == QString(DepositStatus::received);
    }
    Q_EMIT detailChanged();
}

void EarnestMoneyDetailListDetailViewState::refund() { refundTask(); }

void EarnestMoneyDetailListDetailViewState::transfer() { transferTask(); }

QCoro::Task<> EarnestMoneyDetailListDetailViewState::refundTask()
{
    if (_acting || !_viewModel)
        co_return;
    QPointer<EarnestMoneyDetailListDetailViewState> self(this);
    _acting = true;
    const QString title = Messages::text("deposit_authorization_refundDeposit");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::refundDeposit);
    if (!self)
        co_return;
    _acting = false;
    if (granted && _viewModel)
        _viewModel->openRefundDialog();
}

QCoro::Task<> EarnestMoneyDetailListDetailViewState::transferTask()
{
    if (_acting || !_viewModel)
        co_return;
    QPointer<EarnestMoneyDetailListDetailViewState> self(this);
    _acting = true;
    const QString title = Messages::text("deposit_authorization_transferDeposit");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::transferDeposit);
    if (!self)
        co_return;
    _acting = false;
    if (granted && _viewModel)
        _viewModel->openForwardDialog();
}

#include "moc_earnest_money_detail_list_detail_view_state.cpp"
