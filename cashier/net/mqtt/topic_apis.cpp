/*
 * Builds each topic name as prefix/kind/cashier id from the MQTT configuration; the parts are read
 * again at every call, so a name follows the configuration in force.
 */
#include "net/mqtt/topic_apis.h"
#include "net/mqtt/mqtt_config.h"

namespace {

QString topic(const char *kind)
{
    return MqttConfig::topicPrefix() + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/')
        + MqttConfig::source().cashierId();
}

} // namespace

QString TopicApis::printTopic() { return topic("print"); }
QString TopicApis::orderTopic() { return topic("order"); }
QString TopicApis::goodsTopic() { return topic("goods"); }
QString TopicApis::takeoutTopic() { return topic("takeout"); }
QString TopicApis::callNumberTopic() { return topic("callNumber"); }
