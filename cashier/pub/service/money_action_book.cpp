#include "pub/service/money_action_book.h"

#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/kept_record_store.h"

#include <QUuid>

namespace {

using Json = nlohmann::ordered_json;

QString moneyActionKey() { return QString::fromLatin1(MoneyActionBook::settingsKey); }

constexpr MoneyAction::Kind moneyActionKinds[] = {
    MoneyAction::Kind::refund,
    MoneyAction::Kind::repayment,
    MoneyAction::Kind::recharge,
    MoneyAction::Kind::handover,
    MoneyAction::Kind::depositReceive,
    MoneyAction::Kind::depositRefund,
    MoneyAction::Kind::depositTransfer,
    MoneyAction::Kind::reverse,
    MoneyAction::Kind::depositUse,
    MoneyAction::Kind::depositRelease,
};

} // namespace

QString MoneyAction::kindCode(Kind kind)
{
    switch (kind) {
    case Kind::refund:
        return QStringLiteral("refund");
    case Kind::repayment:
        return QStringLiteral("repayment");
    case Kind::recharge:
        return QStringLiteral("recharge");
    case Kind::handover:
        return QStringLiteral("handover");
    case Kind::depositReceive:
        return QStringLiteral("depositReceive");
    case Kind::depositRefund:
        return QStringLiteral("depositRefund");
    case Kind::depositTransfer:
        return QStringLiteral("depositTransfer");
    case Kind::reverse:
        return QStringLiteral("reverse");
    case Kind::depositUse:
        return QStringLiteral("depositUse");
    case Kind::depositRelease:
        return QStringLiteral("depositRelease");
    }
    return QString();
}

std::optional<MoneyAction::Kind> MoneyAction::kindOf(const QString &code)
{
    for (Kind kind : moneyActionKinds)
        if (kindCode(kind) == code)
            return kind;
    return std::nullopt;
}

Json MoneyAction::toJson() const
{
    return Json{{"kind", kindCode(kind).toStdString()},
                {"actionId", actionId.toStdString()},
                {"shopId", shopId.toStdString()},
                {"target", target.toStdString()},
                {"amount", amount},
                {"label", label.toStdString()}};
}

std::optional<MoneyAction> MoneyAction::fromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    const std::optional<Kind> kind = kindOf(kept_record_store::text(json, "kind"));
    MoneyAction action;
    action.actionId = kept_record_store::text(json, "actionId");
    if (!kind || action.actionId.isEmpty())
        return std::nullopt;
    action.kind = *kind;
    action.shopId = kept_record_store::text(json, "shopId");
    action.target = kept_record_store::text(json, "target");
    const auto amount = json.find("amount");
    action.amount = amount != json.end() && amount->is_number_integer() ? amount->get<qint64>() : 0;
    action.label = kept_record_store::text(json, "label");
    return action;
}

MoneyAction MoneyActionBook::action(MoneyAction::Kind kind, QString target, qint64 amount)
{
    MoneyAction action;
    action.kind = kind;
    action.actionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    action.shopId = UserInfoManager::instance().shopId().value_or(QString());
    action.target = std::move(target);
    action.amount = amount;
    return action;
}

QCoro::Task<bool> MoneyActionBook::keep(const MoneyAction &kept)
{
    // Copied before the first suspension: the caller's record need not outlive the write.
    const MoneyAction action = kept;
    const bool stored = co_await kept_record_store::replace(moneyActionKey(), "actionId", action.toJson());
    LogWork::writeLog(QStringLiteral("未决资金操作: ") + MoneyAction::kindCode(action.kind) + QStringLiteral(" ")
                          + action.target + (stored ? QStringLiteral(" 已保存") : QStringLiteral(" 保存失败")),
                      LogErrorType::payLog);
    co_return stored;
}

QCoro::Task<> MoneyActionBook::forget(QString actionId)
{
    co_await kept_record_store::remove(moneyActionKey(), "actionId", std::move(actionId));
}

QList<MoneyAction> MoneyActionBook::all()
{
    QList<MoneyAction> actions;
    for (const Json &stored : kept_record_store::load(moneyActionKey()))
        if (auto action = MoneyAction::fromJson(stored))
            actions.push_back(std::move(*action));
    return actions;
}

bool MoneyActionBook::settles(const std::optional<ErrorEntity> &error)
{
    return !error || kept_record_store::errorSettles(*error);
}

QCoro::Task<> MoneyActionBook::answered(QString actionId, std::optional<ErrorEntity> error)
{
    if (settles(error))
        co_await forget(std::move(actionId));
}
