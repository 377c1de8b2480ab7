/*
 * Converts order messages between JSON and typed records, and renders both record types as
 * one-line debug text. read() checks the object's shape first and then fills the fields by key; it
 * reports a bad message by throwing. fromJson() wraps it for callers that want an error value
 * instead of an exception. The order record hands each entry of its table list to OriginTableList,
 * whose own read(), toJson() and debugText() do the nested part.
 */
#include "net/mqtt/mqtt_order_content.h"

using MqttJson::Json;

OriginTableList OriginTableList::read(const Json &j)
{
    MqttJson::requireObject(j, "originTableList");
    OriginTableList t;
    t.tableId = MqttJson::text(j, "tableId");
    t.areaId = MqttJson::text(j, "areaId");
    return t;
}

Json OriginTableList::toJson() const
{
    Json j = Json::object();
    j["tableId"] = MqttJson::value(tableId);
    j["areaId"] = MqttJson::value(areaId);
    return j;
}

QString OriginTableList::debugText() const
{
    return QStringLiteral("OriginTableList{_tableId: ") + MqttJson::show(tableId) + QStringLiteral(", _areaId: ")
        + MqttJson::show(areaId) + QStringLiteral("}");
}

// Presets only the code. The preset does not survive parsing, because read() starts from this
// constructor and then assigns code from the message.
MqttOrderContent::MqttOrderContent()
    : code(QStringLiteral("meituanAcceptOrder"))
{
}

MqttOrderContent MqttOrderContent::read(const Json &j)
{
    MqttJson::requireObject(j, "MqttOrderContent");
    MqttOrderContent c;
    c.peopleNowNum = MqttJson::integer(j, "peopleNowNum");
    c.code = MqttJson::text(j, "code");
    c.tableId = MqttJson::text(j, "tableId");
    c.areaId = MqttJson::text(j, "areaId");
    c.updateTime = MqttJson::integer(j, "updateTime");
    c.tableStatus = MqttJson::text(j, "tableStatus");
    c.amt = MqttJson::integer(j, "amt");
    c.busiOrderId = MqttJson::text(j, "busiOrderId");
    c.syncType = MqttJson::text(j, "syncType");
    // OriginTableList::read is passed as the element reader, so the object check made there
    // applies to the entries too.
    c.originTableList = MqttJson::list<OriginTableList>(j, "originTableList", &OriginTableList::read);
    return c;
}

// Turns any std::exception thrown by read() into its message text, so a caller gets either a
// complete record or an error, not a half-filled record.
std::expected<MqttOrderContent, QString> MqttOrderContent::fromJson(const Json &j)
{
    try {
        return read(j);
    } catch (const std::exception &e) {
        return std::unexpected(QString::fromUtf8(e.what()));
    }
}

Json MqttOrderContent::toJson() const
{
    Json j = Json::object();
    j["peopleNowNum"] = MqttJson::value(peopleNowNum);
    j["code"] = MqttJson::value(code);
    j["tableId"] = MqttJson::value(tableId);
    j["areaId"] = MqttJson::value(areaId);
    j["updateTime"] = MqttJson::value(updateTime);
    j["tableStatus"] = MqttJson::value(tableStatus);
    j["syncType"] = MqttJson::value(syncType);
    j["busiOrderId"] = MqttJson::value(busiOrderId);
    j["amt"] = MqttJson::value(amt);
    // Unlike the other keys, which are written in every case, this one is left out when the list
    // is null. An empty list is still written, as [].
    if (originTableList) {
        Json list = Json::array();
        for (const OriginTableList &t : *originTableList)
            list.push_back(t.toJson());
        j["originTableList"] = std::move(list);
    }
    return j;
}

QString MqttOrderContent::debugText() const
{
    // Keeps a null list apart from an empty one in the log: the first prints null, the second [].
    QString tables = QStringLiteral("null");
    if (originTableList) {
        QStringList parts;
        for (const OriginTableList &t : *originTableList)
            parts << t.debugText();
        tables = QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
    }
    return QStringLiteral("MqttOrderContent{_peopleNowNum: ") + MqttJson::show(peopleNowNum)
        + QStringLiteral(", _code: ") + MqttJson::show(code) + QStringLiteral(", _tableId: ") + MqttJson::show(tableId)
        + QStringLiteral(", _areaId: ") + MqttJson::show(areaId) + QStringLiteral(", _updateTime: ")
        + MqttJson::show(updateTime) + QStringLiteral(", _tableStatus: ") + MqttJson::show(tableStatus)
        + QStringLiteral(", _amt: ") + MqttJson::show(amt) + QStringLiteral(", _busiOrderId: ")
        + MqttJson::show(busiOrderId) + QStringLiteral(", _originTableList: ") + tables + QStringLiteral("}");
}
