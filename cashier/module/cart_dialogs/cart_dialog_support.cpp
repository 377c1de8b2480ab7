/*
 * Converts the loosely typed values that dialogs receive into JSON objects, goods lines and
 * integers, and closes a dialog from a view inside it. A value that cannot be converted gives an
 * empty optional.
 */
#include "module/cart_dialogs/cart_dialog_support.h"
#include "utils/json_guard.h"

#include "pub/widget/dialog/dialogs_qml.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace cart_dialogs {

std::optional<entity::Json> jsonObjectOf(const QVariant &value)
{
    QByteArray text;
    if (value.metaType() == QMetaType::fromType<QString>() || value.metaType() == QMetaType::fromType<QByteArray>())
        text = value.toString().toUtf8();
    else if (value.canConvert<QVariantMap>())
        text = QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact);
    // Still empty when the value was neither text nor a map. An empty map passes, since it was
    // written as "{}".
    if (text.isEmpty())
        return std::nullopt;
    entity::Json json = JsonGuard::parseLogged(text, QStringLiteral("CartDialogSupport"));
    // Valid JSON of another kind, such as "[1]", is refused too.
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

std::optional<GoodsInfo> goodsFromVariant(const QVariant &value)
{
    // A ready GoodsInfo is returned as it is, without a round trip through JSON.
    if (value.metaType() == QMetaType::fromType<GoodsInfo>())
        return value.value<GoodsInfo>();
    const std::optional<entity::Json> json = jsonObjectOf(value);
    if (!json)
        return std::nullopt;
    auto line = GoodsInfo::fromJson(*json);
    if (!line)
        return std::nullopt;
    return *line;
}

void closeDialogOf(QQuickItem *view, const QVariant &result)
{
    const DialogHandle handle = DialogsQml::handleOf(view);
    if (handle.isValid())
        handle.close(result);
}

std::optional<qint64> integerOf(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // "12" gives 12 and "-3" gives -3; "", "1.5" and "9223372036854775808" give none.
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace cart_dialogs
