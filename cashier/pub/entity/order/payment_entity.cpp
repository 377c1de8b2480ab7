#include "pub/entity/order/payment_entity.h"
#include "utils/json_guard.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/log/log_work.h"

#include <stdexcept>

using entity::Json;

namespace {

QString textOf(const std::string &s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Reads "key" of `object` into `out` as an optional text; throws on another type.
void readText(const Json &object, const char *key, std::optional<QString> &out)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return;
    if (!it->is_string())
        throw std::runtime_error(std::string("\"") + key + "\" is not a text");
    out = textOf(it->get_ref<const std::string &>());
}

bool readExtendedInfo(const Json &value, void *record, entity::ReadError &error)
{
    auto &detail = *static_cast<PaymentDetail *>(record);
    const auto it = value.find("extendedInfo");
    if (it == value.end() || it->is_null())
        return true;
    // The type is checked whatever the pay type is.
    if (!it->is_string()) {
        error = {QStringLiteral("extendedInfo"), QStringLiteral("expected a text")};
        return false;
    }
    if (detail.payType == QStringLiteral("g"))
        detail.emsPayInfo = EmsPayInfo::fromExtendedInfo(textOf(it->get_ref<const std::string &>()));
    return true;
}

} // namespace

EmsPayInfo EmsPayInfo::fromExtendedInfo(const QString &extendedInfo)
{
    EmsPayInfo info;
    try {
        Json decoded = JsonGuard::parse(extendedInfo);
        // Some terminals deliver the object encoded as JSON twice.
        if (decoded.is_string())
            decoded = JsonGuard::parse(decoded.get_ref<const std::string &>());
        if (!decoded.is_object())
            throw std::runtime_error("the extended information is not an object");
        readText(decoded, "sysRefNo", info.sysRefNo);
        readText(decoded, "traceNo", info.traceNo);
    } catch (const std::exception &e) {
        LogWork::writeExceptionLog(QStringLiteral("EmsPayInfo.fromJson:") + QString::fromUtf8(e.what()));
    }
    return info;
}

CASHIER_RECORD_IMPL(EmsPayInfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("EmsPayInfo", entity::Style::handWritten, {
        CASHIER_FIELD(sysRefNo),
        CASHIER_FIELD(traceNo),
    });
    return m;
}

CASHIER_RECORD_IMPL(PaymentDetail)
{
    // "extendedInfo" sits between "paymentNameId" and "discountAmount" on the wire; the hook reads it.
    static const entity::RecordMeta m = entity::RecordMeta("PaymentDetail", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(orderId),
        CASHIER_FIELD(orderStatus),
        CASHIER_FIELD(payAmount),
        CASHIER_FIELD(payId),
        CASHIER_FIELD(payStatus),
        CASHIER_FIELD(payType),
        CASHIER_FIELD(paymentNameId),
        CASHIER_FIELD(discountAmount),
    }).withReadHook(&readExtendedInfo);
    return m;
}

CASHIER_RECORD_IMPL(PaymentEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("PaymentEntity", entity::Style::handWritten, {
        CASHIER_FIELD(detail),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(PaymentEntity);
