#pragma once

// Back-office actions that move money (the order refund, the reverse settlement; a credit customer's repayment, a member
// recharge, the shift handover; a deposit received, refunded, transferred to income or used at a
// checkout), kept in
// the settings store from just before their request leaves until an answer settles them. A
// program killed meanwhile finds them after the next login, looks up what the server shows now and
// tells the manager (MoneyActionRecovery).
// A record holds what identifies the action and its amount, never a secret.
// The actions are sent through money_action_guard (module/payment_recovery), which stops one whose
// record could not be kept and holds one whose answer may hide a success.

#include "net/error_entity.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

struct MoneyAction {
    // Each kind brings its own look-up after a restart.
    enum class Kind {
        refund,
        repayment,
        recharge,
        handover,
        depositReceive,
        depositRefund,
        depositTransfer,
        reverse,
        depositUse,
        depositRelease,
    };

    Kind kind = Kind::refund;
    // Made when the action is kept; tells two actions on one order apart.
    QString actionId;
    QString shopId;
    // What the action is on: the order of a refund, the customer (creditUserId) of a repayment,
    // the member (memberId) of a recharge, the shift (shiftListId) of a handover, the order
    // (busiOrderId) of a reverse settlement; the request id
    // of a deposit being received, the deposit of a deposit refund, transfer, use, or release (taken
    // off the order it was used on).
    QString target;
    qint64 amount = 0;
    // (A deposit used at a checkout holds the deposit's balance before the use: its request names
    // no amount; nor does a release's, which holds none.)
    // What the manager knows the action by when the server cannot be asked: the deposit's number,
    // the payment method of a deposit being received, the order number (goodOrderNo) of a reverse
    // settlement, which its look-up asks by. May be empty.
    QString label;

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
    // Completes once the store has it (false when it could not be written: the action must not go).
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
