/*
 * Turns print jobs between JSON, records and log text. A job's plain fields go through the field
 * table, but the ticket is a list of lists, so three hooks handle it: one reads the rows, one
 * writes them back and one renders them as text. Reading runs from printContentFromJson, which
 * checks the raw text, to PrintContent::fromJson and on to ContentList::readRows, which reads
 * element by element and stops at the first failure.
 */
#include "pub/entity/print/print_content.h"
#include "utils/json_guard.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace {

using entity::Json;

bool readPrintContentRows(const Json &value, void *record, entity::ReadError &error)
{
    // Passing false makes a null row an error, so the job fails to read instead of yielding a
    // ticket with an empty line.
    return ContentList::readRows(value, "contentList", false, static_cast<PrintContent *>(record)->contentList,
                                 error);
}

// Puts "contentList" in its place, right after "commandId".
void writeRows(const void *record, Json &out)
{
    const auto &rows = static_cast<const PrintContent *>(record)->contentList;
    // The array is built even for a ticket without rows, so the key is written as [] and not left
    // out; a row without elements likewise becomes an inner [].
    Json list = Json::array();
    for (const auto &row : rows) {
        Json r = Json::array();
        for (const auto &element : row)
            r.push_back(element.toJson());
        list.push_back(std::move(r));
    }
    Json ordered = Json::object();
    // A key added to the finished object would not land after commandId, so the object is rebuilt
    // key by key. contentList is not in the field table, so it is not among the keys copied here.
    for (auto it = out.begin(); it != out.end(); ++it) {
        ordered[it.key()] = std::move(it.value());
        if (it.key() == "commandId")
            ordered["contentList"] = list;
    }
    // Covers an object without commandId: the ticket then goes last instead of being lost.
    if (!ordered.contains("contentList"))
        ordered["contentList"] = list;
    out = std::move(ordered);
}

// ", contentList: [[ContentList{...}, ...], ...]", in its place after "commandId".
QString rowsText(const void *record)
{
    QStringList rows;
    for (const auto &row : static_cast<const PrintContent *>(record)->contentList) {
        QStringList elements;
        for (const auto &element : row)
            elements.append(element.toString());
        rows.append(u'[' + elements.join(QStringLiteral(", ")) + u']');
    }
    // The leading comma continues the text after commandId. A ticket without rows gives ",
    // contentList: []".
    return QStringLiteral(", contentList: [") + rows.join(QStringLiteral(", ")) + u']';
}

} // namespace

bool ContentList::readRows(const entity::Json &value, const char *key, bool nullRowIsEmpty,
                           QList<QList<ContentList>> &rows, entity::ReadError &error)
{
    // Emptied before any check, so an absent key leaves no old rows behind. After a failure the
    // list still holds the rows completed before it; use it only when the result is true.
    rows.clear();
    const auto it = value.find(key);
    if (it == value.end() || it->is_null())
        return true;
    const QString listPath = QString::fromLatin1(key);
    if (!it->is_array()) {
        error = {listPath, QStringLiteral("expected a list")};
        return false;
    }
    rows.reserve(qsizetype(it->size()));
    for (std::size_t r = 0; r < it->size(); ++r) {
        const Json &row = (*it)[r];
        const QString rowPath = listPath + QStringLiteral("[%1]").arg(r);
        QList<ContentList> elements;
        // Must come before the list test, which a null row would fail. The empty row is kept so
        // that later rows keep their index and their line on the ticket.
        if (row.is_null() && nullRowIsEmpty) {
            rows.append(std::move(elements));
            continue;
        }
        if (!row.is_array()) {
            error = {rowPath, QStringLiteral("expected a list")};
            return false;
        }
        elements.reserve(qsizetype(row.size()));
        for (std::size_t e = 0; e < row.size(); ++e) {
            auto element = entity::RecordIo::readAs<ContentList>(row[e], false);
            if (!element) {
                const QString path = rowPath + QStringLiteral("[%1]").arg(e);
                // Joins the element's place to the path from its own reader: a bad sortNum in the
                // first element of the third row gives "contentList[2][0].sortNum". When the
                // element as a whole is at fault its path is empty, and the result is
                // "contentList[2][0]" without a trailing dot.
                error = {element.error().path.isEmpty() ? path : path + u'.' + element.error().path,
                         element.error().message};
                return false;
            }
            elements.append(std::move(*element));
        }
        rows.append(std::move(elements));
    }
    return true;
}

CASHIER_RECORD_IMPL(ContentList)
{
    static const entity::RecordMeta m = entity::RecordMeta("ContentList", entity::Style::handWritten, {
        CASHIER_FIELD(addSpace).orDefault(""),
        CASHIER_FIELD(arrayWay).orDefault(""),
        CASHIER_FIELD(columnName).orDefault(""),
        CASHIER_FIELD(contentType).orDefault(""),
        CASHIER_FIELD(divideLine).orDefault(""),
        CASHIER_FIELD(elementName).orDefault(""),
        CASHIER_FIELD(elementType).orDefault(""),
        CASHIER_FIELD(fontBold).orDefault(""),
        CASHIER_FIELD(fontSize).orDefault(""),
        CASHIER_FIELD(sortNum).orDefault(-1),
        CASHIER_FIELD(status).orDefault(""),
        CASHIER_FIELD(subSortNum).orDefault(-1),
        CASHIER_FIELD(textAlign).orDefault(""),
        CASHIER_FIELD(ticketId).orDefault(""),
        CASHIER_FIELD(elementValue).orDefault(""),
    });
    return m;
}

CASHIER_RECORD_IMPL(PrintContent)
{
    // encryptFlag has no default, so absent stays distinct from false. The text insert names
    // commandId, the same key writeRows looks for, so the ticket sits in the same place in both
    // forms; change them together.
    static const entity::RecordMeta m = entity::RecordMeta("PrintContent", entity::Style::handWritten, {
        CASHIER_FIELD(brandType).orDefault(""),
        CASHIER_FIELD(commandId).orDefault(""),
        CASHIER_FIELD(deviceId).orDefault(""),
        CASHIER_FIELD(deviceIp).orDefault(""),
        CASHIER_FIELD(deviceModel).orDefault(""),
        CASHIER_FIELD(deviceSn).orDefault(""),
        CASHIER_FIELD(encryptFlag),
        CASHIER_FIELD(flowId).orDefault(""),
        CASHIER_FIELD(logBeginTime).orDefault(-1),
        CASHIER_FIELD(paperWidth).orDefault(""),
        CASHIER_FIELD(printId).orDefault(""),
        CASHIER_FIELD(printNum).orDefault(-1),
        CASHIER_FIELD(printTime).orDefault(-1),
        CASHIER_FIELD(printType).orDefault(""),
        CASHIER_FIELD(windowsPrintId).orDefault(""),
        CASHIER_FIELD(pullPrintContentFlag).orDefault(""),
    }).withReadHook(&readPrintContentRows).withWriteHook(&writeRows).withTextInsert("commandId", &rowsText);
    return m;
}
CASHIER_FACTORY_ROW(PrintContent);

CASHIER_RECORD_IMPL(PullPrintContentModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("PullPrintContentModel", entity::Style::handWritten, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(detail),
    });
    return m;
}
CASHIER_FACTORY_ROW(PullPrintContentModel);

std::expected<PrintContent, entity::ReadError> printContentFromJson(const QString &text)
{
    // Works on the raw text and so has to run before the parse: text nested too deep never reaches
    // the parser. The errors raised in this function have an empty path because they concern the
    // whole text, not a field.
    if (JsonGuard::tooDeep(text.toStdString()))
        return std::unexpected(entity::ReadError{QString(), JsonGuard::tooDeepText()});
    const Json j = JsonGuard::parseOrDiscarded(text);
    // Tested before the object check because a discarded value is no object either and would get
    // the wrong message: "{" is reported as not JSON, "[1]" as not a JSON object.
    if (j.is_discarded())
        return std::unexpected(entity::ReadError{QString(), QStringLiteral("print content is not JSON")});
    if (!j.is_object())
        return std::unexpected(entity::ReadError{QString(), QStringLiteral("print content is not a JSON object")});
    return PrintContent::fromJson(j);
}

CASHIER_RECORD_IMPL(QueryPrintContent)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryPrintContent", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryPrintContent);
