/*
 * Converts the call-number push records between JSON and structs of optional members. The plain
 * members of the larger records are listed in one table per record, which readFields and
 * writeFields both walk, so a key has the same name in both directions. Nested records have a
 * placeholder row in the table and are filled in by the record's own fromJson and toJson. Reading
 * throws from whatever depth the bad value sits at, and the fromJson of the two push contents
 * turns that into an error text through catching.
 */
#include "net/mqtt/mqtt_call_number_content.h"

#include <variant>

using MqttJson::Json;

namespace {

// One key of a record: its member, or a nested record written by hand (a placeholder that keeps
// the key's place in the written order).
struct Nested {};

// The declared type of the member picks the variant's alternative, and that alternative picks the
// MqttJson reader. Retyping a member in the header therefore changes how its key is parsed without
// any edit to the table.
template <typename R>
struct Field {
    const char *key;
    std::variant<std::optional<QString> R::*, std::optional<qint64> R::*, std::optional<QStringList> R::*,
                 std::optional<Json> R::*, Nested>
        member;
};

template <typename R, std::size_t N>
void readFields(const Json &j, R &r, const Field<R> (&fields)[N])
{
    for (const Field<R> &f : fields) {
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                // There is no final else: a Nested row does nothing here, and the member stays
                // unset until the caller's fromJson fills it. An alternative added to Field needs
                // its own branch, since without one it would compile and be skipped.
                if constexpr (std::is_same_v<M, std::optional<QString> R::*>)
                    r.*m = MqttJson::text(j, f.key);
                else if constexpr (std::is_same_v<M, std::optional<qint64> R::*>)
                    r.*m = MqttJson::integerFromNumber(j, f.key);
                else if constexpr (std::is_same_v<M, std::optional<QStringList> R::*>)
                    r.*m = MqttJson::textList(j, f.key);
                else if constexpr (std::is_same_v<M, std::optional<Json> R::*>)
                    r.*m = MqttJson::anyList(j, f.key);
            },
            f.member);
    }
}

// Unset members are written too, because a reader of the record expects the full set of keys in
// table order.
template <typename R, std::size_t N>
Json writeFields(const R &r, const Field<R> (&fields)[N])
{
    Json j = Json::object();
    for (const Field<R> &f : fields) {
        std::visit(
            [&](auto m) {
                // The null reserves the key's position, as a later assignment to an existing key
                // replaces the value in place. goodsDetailVOList is the third row of
                // callDetailFields and is still third after CallDetail::toJson has put the real
                // list there.
                if constexpr (std::is_same_v<decltype(m), Nested>)
                    j[f.key] = nullptr;
                else
                    j[f.key] = MqttJson::value(r.*m);
            },
            f.member);
    }
    return j;
}

// A missing key and an explicit null both give none. Anything else goes to T::fromJson, so a value
// that is not an object throws and is not mistaken for an absent record.
template <typename T>
std::optional<T> nested(const Json &j, const char *key)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return std::nullopt;
    return T::fromJson(*it);
}

using namespace MqttCallNumber;
using G = GoodsDetailVOList;
using C = CallDetail;
using NC = NewCall;

// The strings are the keys looked up in and written to the JSON, so respelling one changes the
// format, while the member beside it can be renamed freely. The order of the rows is the order of
// writing.
const Field<G> goodsFields[] = {
    {"addSupplies", &G::addSupplies}, {"dicountPrice", &G::dicountPrice}, {"goodsId", &G::goodsId},
    {"incomeAmount", &G::incomeAmount}, {"isFreeGoods", &G::isFreeGoods}, {"methodList", &G::methodList},
    {"payPrice", &G::payPrice}, {"produceMethod", &G::produceMethod}, {"propertyValue", &G::propertyValue},
    {"refundAmount", &G::refundAmount}, {"salePrice", &G::salePrice}, {"skuNum", &G::skuNum},
    {"skuWeight", &G::skuWeight}, {"spuName", &G::spuName}, {"spuType", &G::spuType},
    {"supplies", &G::supplies}, {"tagList", &G::tagList}, {"totalPrice", &G::totalPrice},
};

// goodsDetailVOList is a list of records, which no reader in readFields handles, hence its Nested
// row.
const Field<C> callDetailFields[] = {
    {"busiOrderId", &C::busiOrderId}, {"countryDialCode", &C::countryDialCode}, {"goodsDetailVOList", Nested{}},
    {"guestNum", &C::guestNum}, {"no", &C::no}, {"orderAmount", &C::orderAmount},
    {"orderDiscountAmount", &C::orderDiscountAmount}, {"orderIncome", &C::orderIncome},
    {"orderName", &C::orderName}, {"orderTime", &C::orderTime}, {"payAmount", &C::payAmount},
    {"payDiscountAmount", &C::payDiscountAmount}, {"paySource", &C::paySource}, {"payTime", &C::payTime},
    {"payType", &C::payType}, {"payTypeList", &C::payTypeList}, {"remark", &C::remark},
    {"serviceType", &C::serviceType}, {"shopName", &C::shopName}, {"source", &C::source},
    {"status", &C::status}, {"tableCode", &C::tableCode}, {"totalAmount", &C::totalAmount},
    {"userMobile", &C::userMobile},
};

// callDetail and callGoodsDetail are separate keys: the first is read as plain text, the second is
// a CallDetail record handled by NewCall itself.
const Field<NC> newCallFields[] = {
    {"busiOrderId", &NC::busiOrderId}, {"callDetail", &NC::callDetail}, {"callNumber", &NC::callNumber},
    {"callNumberId", &NC::callNumberId}, {"callStatus", &NC::callStatus}, {"createTime", &NC::createTime},
    {"createUser", &NC::createUser}, {"merchId", &NC::merchId}, {"orderSource", &NC::orderSource},
    {"orderTime", &NC::orderTime}, {"serviceType", &NC::serviceType}, {"shopId", &NC::shopId},
    {"updateTime", &NC::updateTime}, {"updateUser", &NC::updateUser}, {"callGoodsDetail", Nested{}},
};

// Calls T::read and not T::fromJson, which comes back here and would recurse without end. A
// failure yields the exception's text and no partly filled record.
template <typename T>
std::expected<T, QString> catching(const Json &j)
{
    try {
        return T::read(j);
    } catch (const std::exception &e) {
        return std::unexpected(QString::fromUtf8(e.what()));
    }
}

} // namespace

namespace MqttCallNumber {

GoodsDetailVOList GoodsDetailVOList::fromJson(const Json &j)
{
    MqttJson::requireObject(j, "goodsDetailVOList");
    GoodsDetailVOList g;
    readFields(j, g, goodsFields);
    return g;
}

Json GoodsDetailVOList::toJson() const { return writeFields(*this, goodsFields); }

CallDetail CallDetail::fromJson(const Json &j)
{
    MqttJson::requireObject(j, "callGoodsDetail");
    CallDetail c;
    readFields(j, c, callDetailFields);
    // readFields passed over this key, so the list is read here, each item through its own
    // fromJson.
    c.goodsDetailVOList = MqttJson::list<GoodsDetailVOList>(j, "goodsDetailVOList", &GoodsDetailVOList::fromJson);
    return c;
}

Json CallDetail::toJson() const
{
    Json j = writeFields(*this, callDetailFields);
    // An unset list keeps the null from writeFields, while a list that is set but empty becomes
    // [], so the two stay distinct in the JSON.
    if (goodsDetailVOList) {
        Json list = Json::array();
        for (const GoodsDetailVOList &g : *goodsDetailVOList)
            list.push_back(g.toJson());
        j["goodsDetailVOList"] = std::move(list);
    }
    return j;
}

NewCall NewCall::fromJson(const Json &j)
{
    MqttJson::requireObject(j, "newCall");
    NewCall n;
    readFields(j, n, newCallFields);
    n.callGoodsDetail = nested<CallDetail>(j, "callGoodsDetail");
    return n;
}

Json NewCall::toJson() const
{
    Json j = writeFields(*this, newCallFields);
    // As with the goods list, none leaves the placeholder null standing as the last key.
    if (callGoodsDetail)
        j["callGoodsDetail"] = callGoodsDetail->toJson();
    return j;
}

Data Data::fromJson(const Json &j)
{
    MqttJson::requireObject(j, "data");
    Data d;
    d.allMakingNumber = MqttJson::textList(j, "allMakingNumber");
    d.newCall = nested<NewCall>(j, "newCall");
    return d;
}

Json Data::toJson() const
{
    Json j = Json::object();
    j["allMakingNumber"] = MqttJson::value(allMakingNumber);
    // The explicit null is read back by nested as none, so an absent call survives a round trip.
    j["newCall"] = newCall ? newCall->toJson() : Json(nullptr);
    return j;
}

} // namespace MqttCallNumber

MqttCallNumberContent MqttCallNumberContent::read(const Json &j)
{
    MqttJson::requireObject(j, "MqttCallNumberContent");
    MqttCallNumberContent c;
    c.code = MqttJson::text(j, "code");
    c.data = nested<MqttCallNumber::Data>(j, "data");
    return c;
}

// With "data": 5, nested finds a value that is not null, Data::fromJson rejects it as no object,
// and the caller gets the error text.
std::expected<MqttCallNumberContent, QString> MqttCallNumberContent::fromJson(const Json &j)
{
    return catching<MqttCallNumberContent>(j);
}

Json MqttCallNumberContent::toJson() const
{
    Json j = Json::object();
    j["code"] = MqttJson::value(code);
    j["data"] = data ? data->toJson() : Json(nullptr);
    return j;
}

// Here data is text, where the other push has an object under the same key. The caller has to know
// which push it holds before choosing the type to read.
MqttCallNumberSystemPickedContent MqttCallNumberSystemPickedContent::read(const Json &j)
{
    MqttJson::requireObject(j, "MqttCallNumberSystemPickedContent");
    MqttCallNumberSystemPickedContent c;
    c.code = MqttJson::text(j, "code");
    c.data = MqttJson::text(j, "data");
    return c;
}

std::expected<MqttCallNumberSystemPickedContent, QString> MqttCallNumberSystemPickedContent::fromJson(const Json &j)
{
    return catching<MqttCallNumberSystemPickedContent>(j);
}

Json MqttCallNumberSystemPickedContent::toJson() const
{
    Json j = Json::object();
    j["code"] = MqttJson::value(code);
    j["data"] = MqttJson::value(data);
    return j;
}
