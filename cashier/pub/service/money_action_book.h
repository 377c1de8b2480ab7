#pragma once

// Back-office actions that move money (a refund, a deposit received, refunded or transferred, a
// repayment, a member recharge, a shift handover), kept in the settings store from just before
// their request leaves until an answer settles them. A program killed meanwhile finds them after
// the next login, looks up what the server shows now and tells the manager (MoneyActionRecovery).
// A record holds what identifies the action and its amount, never a secret.

#include "net/error_entity.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

struct MoneyAction {
    enum class Kind { refund, depositReceive, depositRefund, depositTransfer, repayment, recharge, handover };

    Kind kind = Kind::refund;
    // Made when the action is kept; tells two actions on one order apart.
    QString actionId;
    QString shopId;
    // The order of a refund, the deposit of a deposit action, the member of a recharge, the shift
    // of a handover.
    QString target;
    qint64 amount = 0;

    static QString kindCode(Kind kind);
    static std::optional<Kind> kindOf(const QString &code);
    nlohmann::ordered_json toJson() const;
    static std::optional<MoneyAction> fromJson(const nlohmann::ordered_json &json);
};

class MoneyActionBook {
public:
    static constexpr const char *settingsKey = "pendingMoneyActions";

    // An action of the logged-in shop about to be sent, with a fresh id.
    static MoneyAction action(MoneyAction::Kind kind, QString target, qint64 amount);
    // Completes once the store has it (false when it could not be written).
    static QCoro::Task<bool> keep(const MoneyAction &action);
    static QCoro::Task<> forget(QString actionId);
    static QList<MoneyAction> all();

    // Whether an answer settles the action: success, or the server's own refusal. A lost or
    // unreadable reply leaves it kept.
    static bool settles(const std::optional<ErrorEntity> &error);
    static QCoro::Task<> answered(QString actionId, std::optional<ErrorEntity> error);
};

// What a request's reply says of the action, for MoneyActionBook::answered.
template <class Result>
std::optional<ErrorEntity> moneyActionError(const Result &reply)
{
    return reply ? std::nullopt : std::optional<ErrorEntity>(reply.error());
}
