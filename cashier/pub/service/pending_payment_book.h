#pragma once

// Payments whose outcome the program does not know yet, kept in the settings store from just
// before a payment request leaves until its answer is known. A program that dies meanwhile (a
// crash, a power cut) finds them again after the next login and asks the server what became of
// them (PaymentRecovery).

#include "net/error_entity.h"
#include "pub/entity/order/payment_entity.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

struct PendingPayment {
    // The checkout that sent it: fast food, the pay-first counter or the dine-in checkout.
    enum class Road { quickMeal, counter, dineIn };

    Road road = Road::quickMeal;
    QString shopId;
    QString busiOrderId;
    QString requestPayId;
    qint64 amount = 0;
    QString paymentName;
    // The table of a dine-in order, for the cashier's message.
    QString tableName;
    // No other payment was on the order when it was sent: a failed one leaves the order unpaid.
    bool firstPayment = false;

    static QString roadCode(Road road);
    static std::optional<Road> roadOf(const QString &code);
    nlohmann::ordered_json toJson() const;
    static std::optional<PendingPayment> fromJson(const nlohmann::ordered_json &json);
};

class PendingPaymentBook {
public:
    // The settings key of the list.
    static constexpr const char *settingsKey = "pendingPayments";

    // Keeps the payment (replacing one of the same request id). Completes once the store has it.
    static QCoro::Task<bool> keep(const PendingPayment &payment);
    static QCoro::Task<> forget(QString requestPayId);
    // Every payment kept for the order (its checkout finished or gave it up).
    static QCoro::Task<> forgetOrder(QString busiOrderId);
    static QList<PendingPayment> all();

    // A payment of the logged-in shop about to be sent.
    static PendingPayment payment(PendingPayment::Road road, QString busiOrderId, QString requestPayId, qint64 amount,
                                  QString paymentName);

    // Whether the answer of a payment request settles it: the server took it or refused it (a
    // code of its own). A reply that was lost or could not be read, or that says the payment is
    // under way, leaves it open: the pay-status dialogs follow it, and a restart asks about it.
    static bool settles(const std::optional<ErrorEntity> &error, const std::optional<QString> &payStatus);
    // Forgets the payment when its answer settles it.
    static QCoro::Task<> answered(QString requestPayId, std::optional<ErrorEntity> error,
                                  std::optional<QString> payStatus);
};

// What a payment request's reply says of the payment, for PendingPaymentBook::answered.
template <class Entity>
std::optional<ErrorEntity> paymentReplyError(const NetResult<Entity> &reply)
{
    return reply ? std::nullopt : std::optional<ErrorEntity>(reply.error());
}
inline std::optional<QString> paymentReplyStatus(const NetResult<PaymentEntity> &reply)
{
    return reply && *reply && (*reply)->detail ? (*reply)->detail->payStatus : std::nullopt;
}
