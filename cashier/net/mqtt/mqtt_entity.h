#pragma once

#include "net/mqtt/mqtt_call_number_content.h"
#include "net/mqtt/mqtt_goods_content.h"
#include "net/mqtt/mqtt_order_content.h"
#include "pub/entity/kds/mqtt_kds_content.h"
#include "pub/event/event_bus_util.h"

#include <QString>
#include <variant>

// One MQTT message on the event bus: the topic it arrived under (without the broker's extra last
// character) and its record. Listeners test `realTopic` first, then the content's type. A
// kitchen-display push of the print topic is an MqttKdsContent, which the kitchen-display relay
// forwards to the display named in its "kdsDeviceId". The call-number logic fires its own events
// with a plain map as content.
struct MqttEntity : public Event {
    using Content = std::variant<MqttKdsContent, MqttOrderContent, MqttGoodsContent, MqttCallNumberContent,
                                 MqttCallNumberSystemPickedContent, MqttJson::Json>;

    MqttEntity(QString realTopic, Content content)
        : realTopic(std::move(realTopic))
        , content(std::move(content))
    {
    }

    QString realTopic;
    Content content;

    template <typename T>
    const T *contentAs() const
    {
        return std::get_if<T>(&content);
    }
    // The content's own text form (an order message's debug text, other records as JSON).
    QString contentText() const;
    QString debugText() const;
};
