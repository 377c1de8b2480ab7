#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/order/order_detail.h"
#include "module/order_detail/order_detail_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"

#include "utils/json_guard.h"

#include <QByteArray>
#include <QJSValue>
#include <QJsonDocument>
#include <QPointer>
#include <QVariant>

#include <optional>

// What the order records hand their dialogs: records in their JSON form as the views read them.
namespace OrderDetailDialogArgs {

inline QVariant variantOf(const entity::Json &json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json.dump())).toVariant();
}

// The pay dialog of an open order, for that order; `isReverse` marks a reverse-settled one.
inline OrderDetailDialogs::OrderPayInputs orderPayDialog(const OrderDetail &order, bool isReverse)
{
    OrderDetailDialogs::OrderPayInputs inputs;
    inputs.isReverse = isReverse;
    inputs.orderDetail = variantOf(order.toJson()).toMap();
    return inputs;
}

// A value a view handed over (a script value, or a plain one) as a plain value.
inline QVariant plainValue(QVariant value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    return value;
}

// A record a view handed over in its JSON form; none when it does not read.
template <class T> std::optional<T> recordOf(const QVariant &value)
{
    const QByteArray text = QJsonDocument::fromVariant(plainValue(value)).toJson(QJsonDocument::Compact);
    const entity::Json json = JsonGuard::parseOrDiscarded(text.toStdString());
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    auto record = T::fromJson(json);
    return record ? std::optional<T>(std::move(*record)) : std::nullopt;
}

} // namespace OrderDetailDialogArgs

// One confirm of a dialog at a time: the flag is set while the guard lives and cleared when the
// confirm ends, however it ends, unless its owner has gone meanwhile.
template <class Owner> class SingleFlight {
public:
    SingleFlight(Owner *owner, bool *flag)
        : _owner(owner)
        , _flag(flag)
    {
        *_flag = true;
    }
    ~SingleFlight()
    {
        if (_owner)
            *_flag = false;
    }
    SingleFlight(const SingleFlight &) = delete;
    SingleFlight &operator=(const SingleFlight &) = delete;

private:
    QPointer<Owner> _owner;
    bool *_flag;
};
