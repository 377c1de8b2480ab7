/*
 * Turns payments whose outcome is open into JSON records and holds them as one list in the
 * settings store, through kept_record_store. A record made by payment() is written by keep() and
 * read back by all(), which passes each stored entry through fromJson. answered() asks settles()
 * whether the reply is final and only then removes the record, so an open payment stays listed.
 * Nothing is cached here: each call goes to the store under the same key, and requestPayId tells
 * the records apart.
 */
#include "pub/service/pending_payment_book.h"

#include "pub/service/kept_record_store.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"

namespace {

using Json = nlohmann::ordered_json;

QString pendingPaymentText(const Json &json, const char *key) { return kept_record_store::text(json, key); }

QString pendingKey() { return QString::fromLatin1(PendingPaymentBook::settingsKey); }

void pendingPaymentLog(const QString &text) { LogWork::writeLog(text, LogErrorType::payLog); }

} // namespace

// These texts are what the store holds: changing one makes records already kept unreadable, since
// fromJson drops a road it does not know.
QString PendingPayment::roadCode(Road road)
{
    switch (road) {
    case Road::quickMeal:
        return QStringLiteral("quickMeal");
    case Road::counter:
        return QStringLiteral("counter");
    case Road::dineIn:
        return QStringLiteral("dineIn");
    }
    return QString();
}

std::optional<PendingPayment::Road> PendingPayment::roadOf(const QString &code)
{
    // Tries roadCode on each road, so the texts stand in one place. A new road must join this list
    // too, or its payments are kept but skipped when read back.
    for (Road road : {Road::quickMeal, Road::counter, Road::dineIn})
        if (roadCode(road) == code)
            return road;
    return std::nullopt;
}

Json PendingPayment::toJson() const
{
    // The names must match those fromJson reads; "requestPayId" and "busiOrderId" are also the
    // fields that replace and remove match on.
    return Json{{"road", roadCode(road).toStdString()},
                {"shopId", shopId.toStdString()},
                {"busiOrderId", busiOrderId.toStdString()},
                {"requestPayId", requestPayId.toStdString()},
                {"amount", amount},
                {"paymentName", paymentName.toStdString()},
                {"tableName", tableName.toStdString()},
                {"firstPayment", firstPayment}};
}

std::optional<PendingPayment> PendingPayment::fromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    const std::optional<Road> road = roadOf(pendingPaymentText(json, "road"));
    PendingPayment payment;
    payment.shopId = pendingPaymentText(json, "shopId");
    payment.busiOrderId = pendingPaymentText(json, "busiOrderId");
    payment.requestPayId = pendingPaymentText(json, "requestPayId");
    // The road and the request id are the two fields a record cannot do without. A missing shop,
    // order or name does not reject it.
    if (!road || payment.requestPayId.isEmpty())
        return std::nullopt;
    payment.road = *road;
    payment.paymentName = pendingPaymentText(json, "paymentName");
    payment.tableName = pendingPaymentText(json, "tableName");
    const auto amount = json.find("amount");
    // Only an integer is taken: 1250 reads as 1250, while 1250.0 or the text "1250" gives 0 and
    // the record still counts.
    payment.amount = amount != json.end() && amount->is_number_integer() ? amount->get<qint64>() : 0;
    const auto first = json.find("firstPayment");
    // The type is checked first because get<bool>() throws on anything but a boolean.
    payment.firstPayment = first != json.end() && first->is_boolean() && first->get<bool>();
    return payment;
}

QCoro::Task<bool> PendingPaymentBook::keep(const PendingPayment &kept)
{
    // Copied before the first suspension: the caller's record need not outlive the write.
    const PendingPayment payment = kept;
    const bool stored = co_await kept_record_store::replace(pendingKey(), "requestPayId", payment.toJson());
    pendingPaymentLog(QStringLiteral("未决支付记录: 订单 ") + payment.busiOrderId + QStringLiteral(" 请求 ") + payment.requestPayId
            + (stored ? QStringLiteral(" 已保存") : QStringLiteral(" 保存失败")));
    co_return stored;
}

// The id comes by value: the caller's string may be gone by the time a suspended coroutine goes
// on.
QCoro::Task<> PendingPaymentBook::forget(QString requestPayId)
{
    co_await kept_record_store::remove(pendingKey(), "requestPayId", std::move(requestPayId));
}

QCoro::Task<> PendingPaymentBook::forgetOrder(QString busiOrderId)
{
    // fromJson accepts a record without an order id, so an empty id must not be used to pick
    // records for removal.
    if (!busiOrderId.isEmpty())
        co_await kept_record_store::remove(pendingKey(), "busiOrderId", std::move(busiOrderId));
}

QList<PendingPayment> PendingPaymentBook::all()
{
    QList<PendingPayment> payments;
    // Entries that cannot be read are skipped but not removed from the store. Payments of other
    // shops are returned too; shopId tells them apart.
    for (const Json &stored : kept_record_store::load(pendingKey()))
        if (auto payment = PendingPayment::fromJson(stored))
            payments.push_back(std::move(*payment));
    return payments;
}

PendingPayment PendingPaymentBook::payment(PendingPayment::Road road, QString busiOrderId, QString requestPayId,
                                           qint64 amount, QString paymentName)
{
    PendingPayment payment;
    payment.road = road;
    // Empty when no shop is known. tableName and firstPayment keep their defaults, for the caller
    // to fill in before keep().
    payment.shopId = UserInfoManager::instance().shopId().value_or(QString());
    payment.busiOrderId = std::move(busiOrderId);
    payment.requestPayId = std::move(requestPayId);
    payment.amount = amount;
    payment.paymentName = std::move(paymentName);
    return payment;
}

bool PendingPaymentBook::settles(const std::optional<ErrorEntity> &error, const std::optional<QString> &payStatus)
{
    // An error decides alone; payStatus is not looked at then.
    if (error)
        return kept_record_store::errorSettles(*error);
    // Only these five texts are final. A missing status or any other text gives false, which keeps
    // the record.
    static const QStringList final{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                   QStringLiteral("6")};
    return payStatus && final.contains(*payStatus);
}

QCoro::Task<> PendingPaymentBook::answered(QString requestPayId, std::optional<ErrorEntity> error,
                                           std::optional<QString> payStatus)
{
    if (settles(error, payStatus))
        co_await forget(std::move(requestPayId));
}
