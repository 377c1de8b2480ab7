#include "pub/entity/print/print_content.h"

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

// Text keys: absent or null read as empty text, any other type fails the reader.
bool readText(const Json &j, const char *key, QString &out, QString &error)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return true;
    if (!it->is_string()) {
        error = QStringLiteral("\"%1\" is not a text").arg(QString::fromLatin1(key));
        return false;
    }
    out = QString::fromStdString(it->get<std::string>());
    return true;
}

// Integer keys: absent or null keep the default; a fraction or a non-number fails.
bool readInt(const Json &j, const char *key, qint64 &out, QString &error)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return true;
    if (it->is_number_integer()) {
        out = it->get<qint64>();
        return true;
    }
    if (it->is_number_float()) {
        const double d = it->get<double>();
        if (d == std::trunc(d)) {
            out = qint64(d);
            return true;
        }
    }
    error = QStringLiteral("\"%1\" is not an integer").arg(QString::fromLatin1(key));
    return false;
}

Json text(const QString &s)
{
    return s.toStdString();
}

} // namespace

std::expected<ContentList, QString> ContentList::fromJson(const Json &j)
{
    if (!j.is_object())
        return std::unexpected(QStringLiteral("ContentList is not an object"));
    ContentList c;
    QString e;
    if (!(readText(j, "addSpace", c.addSpace, e) && readText(j, "arrayWay", c.arrayWay, e)
          && readText(j, "columnName", c.columnName, e) && readText(j, "contentType", c.contentType, e)
          && readText(j, "divideLine", c.divideLine, e) && readText(j, "elementName", c.elementName, e)
          && readText(j, "elementType", c.elementType, e) && readText(j, "fontBold", c.fontBold, e)
          && readText(j, "fontSize", c.fontSize, e) && readInt(j, "sortNum", c.sortNum, e)
          && readText(j, "status", c.status, e) && readInt(j, "subSortNum", c.subSortNum, e)
          && readText(j, "textAlign", c.textAlign, e) && readText(j, "ticketId", c.ticketId, e)
          && readText(j, "elementValue", c.elementValue, e)))
        return std::unexpected(e);
    return c;
}

Json ContentList::toJson() const
{
    Json j = Json::object();
    j["addSpace"] = text(addSpace);
    j["arrayWay"] = text(arrayWay);
    j["columnName"] = text(columnName);
    j["contentType"] = text(contentType);
    j["divideLine"] = text(divideLine);
    j["elementName"] = text(elementName);
    j["elementType"] = text(elementType);
    j["fontBold"] = text(fontBold);
    j["fontSize"] = text(fontSize);
    j["sortNum"] = sortNum;
    j["status"] = text(status);
    j["subSortNum"] = subSortNum;
    j["textAlign"] = text(textAlign);
    j["ticketId"] = text(ticketId);
    j["elementValue"] = text(elementValue);
    return j;
}

std::expected<PrintContent, QString> PrintContent::fromJson(const Json &j)
{
    if (!j.is_object())
        return std::unexpected(QStringLiteral("PrintContent is not an object"));
    PrintContent p;
    QString e;
    if (!(readText(j, "brandType", p.brandType, e) && readText(j, "commandId", p.commandId, e)))
        return std::unexpected(e);
    if (const auto it = j.find("contentList"); it != j.end() && !it->is_null()) {
        if (!it->is_array())
            return std::unexpected(QStringLiteral("\"contentList\" is not a list"));
        for (const auto &row : *it) {
            if (!row.is_array())
                return std::unexpected(QStringLiteral("a row of \"contentList\" is not a list"));
            QList<ContentList> elements;
            for (const auto &el : row) {
                auto c = ContentList::fromJson(el);
                if (!c)
                    return std::unexpected(c.error());
                elements.append(*c);
            }
            p.contentList.append(elements);
        }
    }
    if (!(readText(j, "deviceId", p.deviceId, e) && readText(j, "deviceIp", p.deviceIp, e)
          && readText(j, "deviceModel", p.deviceModel, e) && readText(j, "deviceSn", p.deviceSn, e)))
        return std::unexpected(e);
    if (const auto it = j.find("encryptFlag"); it != j.end() && !it->is_null()) {
        if (!it->is_boolean())
            return std::unexpected(QStringLiteral("\"encryptFlag\" is not a boolean"));
        p.encryptFlag = it->get<bool>();
    }
    if (!(readText(j, "flowId", p.flowId, e) && readInt(j, "logBeginTime", p.logBeginTime, e)
          && readText(j, "paperWidth", p.paperWidth, e) && readText(j, "printId", p.printId, e)
          && readInt(j, "printNum", p.printNum, e) && readInt(j, "printTime", p.printTime, e)
          && readText(j, "printType", p.printType, e) && readText(j, "windowsPrintId", p.windowsPrintId, e)
          && readText(j, "pullPrintContentFlag", p.pullPrintContentFlag, e)))
        return std::unexpected(e);
    return p;
}

Json PrintContent::toJson() const
{
    Json j = Json::object();
    j["brandType"] = text(brandType);
    j["commandId"] = text(commandId);
    Json rows = Json::array();
    for (const auto &row : contentList) {
        Json r = Json::array();
        for (const auto &el : row)
            r.push_back(el.toJson());
        rows.push_back(r);
    }
    j["contentList"] = rows;
    j["deviceId"] = text(deviceId);
    j["deviceIp"] = text(deviceIp);
    j["deviceModel"] = text(deviceModel);
    j["deviceSn"] = text(deviceSn);
    j["encryptFlag"] = encryptFlag ? Json(*encryptFlag) : Json(nullptr);
    j["flowId"] = text(flowId);
    j["logBeginTime"] = logBeginTime;
    j["paperWidth"] = text(paperWidth);
    j["printId"] = text(printId);
    j["printNum"] = printNum;
    j["printTime"] = printTime;
    j["printType"] = text(printType);
    j["windowsPrintId"] = text(windowsPrintId);
    j["pullPrintContentFlag"] = text(pullPrintContentFlag);
    return j;
}

std::expected<PrintContent, QString> printContentFromJson(const QString &text)
{
    const Json j = Json::parse(text.toStdString(), nullptr, false);
    if (j.is_discarded())
        return std::unexpected(QStringLiteral("print content is not JSON"));
    if (!j.is_object())
        return std::unexpected(QStringLiteral("print content is not a JSON object"));
    return PrintContent::fromJson(j);
}
