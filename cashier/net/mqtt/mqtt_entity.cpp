/*
 * Turns one bus event into text by visiting its variant. An order record supplies its own debug
 * text, a plain JSON map is dumped as it stands, and the other records go through toJson first.
 */
#include "net/mqtt/mqtt_entity.h"

QString MqttEntity::contentText() const
{
    return std::visit(
        [](const auto &c) -> QString {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, MqttOrderContent>)
                return c.debugText();
            else if constexpr (std::is_same_v<T, MqttJson::Json>)
                return QString::fromStdString(c.dump());
            else
                return QString::fromStdString(c.toJson().dump());
        },
        content);
}

QString MqttEntity::debugText() const
{
    return QStringLiteral("MqttEntity{realTopic: ") + realTopic + QStringLiteral(", content: ") + contentText()
        + QStringLiteral("}");
}
