#include "pub/entity/goods/goods_catalogue.h"

#include "pub/constants/reply_codes.h"
#include "utils/json_guard_fast.h"

#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

namespace {

// The reply's keys of a goods, in the order of GoodsCatalogue::Field.
constexpr std::array<std::string_view, GoodsCatalogue::fieldCount> goodsKeys = {
    "isMoreAttach", "isMoreMethod", "isMoreProperty", "priceRange", "saleStatus", "source",  "spuId",
    "spuImage",     "spuName",      "spuThumbnail",   "unitName",   "status",     "spuType", "isBindStall",
};

// The field of a goods key; fieldCount for a key the goods record does not read.
GoodsCatalogue::Field fieldOfKey(std::string_view key)
{
    // Each key of the table differs from the others in its length or its first letters.
    for (std::size_t i = 0; i < goodsKeys.size(); ++i)
        if (goodsKeys[i] == key)
            return GoodsCatalogue::Field(i);
    return GoodsCatalogue::fieldCount;
}

std::string_view utf8Of(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// Texts up to this length are kept once however often they come (flags, statuses, units, price
// ranges); longer ones (ids, names, addresses of pictures) are each a goods' own.
constexpr std::size_t sharedTextLongest = 15;

} // namespace

GoodsCatalogue::GoodsCatalogue() : _spans(1) {}

std::string_view GoodsCatalogue::_utf8(std::uint32_t id) const
{
    const Span &span = _spans[id];
    return {_bytes.constData() + span.at, span.size};
}

std::uint32_t GoodsCatalogue::_intern(std::string_view utf8)
{
    if (_bytes.size() + qsizetype(utf8.size()) > qsizetype(std::numeric_limits<std::uint32_t>::max()))
        throw std::length_error("goods catalogue texts over 4 GB");
    _spans.push_back({std::uint32_t(_bytes.size()), std::uint32_t(utf8.size())});
    _bytes.append(utf8.data(), qsizetype(utf8.size()));
    return std::uint32_t(_spans.size() - 1);
}

entity::OptionalText GoodsCatalogue::text(const Goods &goods, Field field) const
{
    const std::uint32_t id = goods.texts[field];
    if (!id)
        return std::nullopt;
    const std::string_view utf8 = _utf8(id);
    // An empty text is present: the empty literal, not a null string.
    return utf8.empty() ? QString(QLatin1String("")) : QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

bool GoodsCatalogue::textIs(const Goods &goods, Field field, std::string_view value) const
{
    const std::uint32_t id = goods.texts[field];
    return id && _utf8(id) == value;
}

bool GoodsCatalogue::textIs(const Goods &goods, Field field, const QString &value) const
{
    const std::uint32_t id = goods.texts[field];
    return id && _utf8(id) == utf8Of(value.toUtf8());
}

void GoodsCatalogue::setText(Goods &goods, Field field, const entity::OptionalText &value)
{
    goods.texts[field] = value ? _intern(utf8Of(value->toUtf8())) : 0;
}

GoodsLists GoodsCatalogue::goodsLists(const Goods &goods) const
{
    GoodsLists out;
    entity::OptionalText *const fields[fieldCount] = {
        &out.isMoreAttach, &out.isMoreMethod, &out.isMoreProperty, &out.priceRange,   &out.saleStatus,
        &out.source,       &out.spuId,        &out.spuImage,       &out.spuName,      &out.spuThumbnail,
        &out.unitName,     &out.status,       &out.spuType,        &out.isBindStall,
    };
    for (int f = 0; f < fieldCount; ++f)
        *fields[f] = text(goods, Field(f));
    return out;
}

BoothMenuGoodList GoodsCatalogue::groupRecord(const Group &group, bool withGoods) const
{
    BoothMenuGoodList out;
    out.groupId = group.groupId;
    out.groupName = group.groupName;
    if (withGoods && group.goods) {
        QList<GoodsLists> goods;
        goods.reserve(qsizetype(group.goods->size()));
        for (const Goods &g : *group.goods)
            goods.append(goodsLists(g));
        out.goodsLists = std::move(goods);
    }
    return out;
}

std::size_t GoodsCatalogue::bytesUsed() const
{
    std::size_t bytes = std::size_t(_bytes.capacity()) + _spans.capacity() * sizeof(Span);
    for (const Group &group : _groups)
        bytes += sizeof(Group) + (group.goods ? group.goods->capacity() * sizeof(Goods) : 0);
    return bytes;
}

// Builds a catalogue's texts: each short text once, by its bytes.
class GoodsCatalogue::Builder {
public:
    explicit Builder(GoodsCatalogue &catalogue) : _catalogue(catalogue) {}

    std::uint32_t text(std::string_view utf8)
    {
        if (utf8.size() == 1) {
            std::uint32_t &id = _singleBytes[static_cast<unsigned char>(utf8.front())];
            if (!id)
                id = _catalogue._intern(utf8);
            return id;
        }
        if (utf8.size() > sharedTextLongest)
            return _catalogue._intern(utf8);
        const auto [it, added] = _shortTexts.try_emplace(std::string(utf8), 0);
        if (added)
            it->second = _catalogue._intern(utf8);
        return it->second;
    }
    std::uint32_t text(const entity::OptionalText &value)
    {
        if (!value)
            return 0;
        return text(utf8Of(value->toUtf8()));
    }

private:
    GoodsCatalogue &_catalogue;
    std::array<std::uint32_t, 256> _singleBytes{};
    std::unordered_map<std::string, std::uint32_t> _shortTexts;
};

GoodsCatalogue GoodsCatalogue::fromRecords(const ListGoodsInfo &info)
{
    GoodsCatalogue catalogue;
    Builder builder(catalogue);
    if (!info.rows)
        return catalogue;
    catalogue._groups.reserve(std::size_t(info.rows->size()));
    for (const BoothMenuGoodList &row : *info.rows) {
        Group group;
        group.groupId = row.groupId;
        group.groupName = row.groupName;
        if (row.goodsLists) {
            std::vector<Goods> &goods = group.goods.emplace();
            goods.reserve(std::size_t(row.goodsLists->size()));
            for (const GoodsLists &record : *row.goodsLists) {
                const entity::OptionalText *const fields[fieldCount] = {
                    &record.isMoreAttach, &record.isMoreMethod, &record.isMoreProperty, &record.priceRange,
                    &record.saleStatus,   &record.source,       &record.spuId,          &record.spuImage,
                    &record.spuName,      &record.spuThumbnail, &record.unitName,       &record.status,
                    &record.spuType,      &record.isBindStall,
                };
                Goods &g = goods.emplace_back();
                for (int f = 0; f < fieldCount; ++f)
                    g.texts[std::size_t(f)] = builder.text(*fields[f]);
            }
        }
        catalogue._groups.push_back(std::move(group));
    }
    return catalogue;
}

namespace {

using Element = simdjson::dom::element;
using Type = simdjson::dom::element_type;

// A text value, or null (absent); false for any other kind, which the records read otherwise.
bool textOrNull(Element value, std::optional<std::string_view> &out)
{
    if (value.type() == Type::NULL_VALUE) {
        out.reset();
        return true;
    }
    if (value.type() != Type::STRING)
        return false;
    out = std::string_view(value);
    return true;
}

// A whole number the reply's paging values must be, as a 64-bit signed integer holds it, or null.
bool wholeOrNull(Element value)
{
    switch (value.type()) {
    case Type::NULL_VALUE:
    case Type::INT64:
        return true;
    case Type::UINT64:
        return std::uint64_t(value) <= std::uint64_t(std::numeric_limits<qint64>::max());
    default:
        return false;
    }
}

} // namespace

std::optional<GoodsCatalogue> GoodsCatalogue::fromSuccessReplyText(std::string_view text)
{
    // simdjson reads the integer minus zero unlike the records' parser, and refuses what is
    // nested deeper than the records read: such a text goes the records' way.
    if (JsonGuard::mayHoldMinusZero(text))
        return std::nullopt;
    JsonGuard::FastDocument document(JsonGuard::maxDepth);
    if (!document.readScanned(text) || document.root().type() != Type::OBJECT)
        return std::nullopt;

    GoodsCatalogue catalogue;
    Builder builder(catalogue);
    std::optional<std::string_view> retCode;
    const auto readGoods = [&](Element value, Goods &goods) {
        if (value.type() != Type::OBJECT)
            return false;
        for (const simdjson::dom::key_value_pair field : simdjson::dom::object(value)) {
            const Field f = fieldOfKey(field.key);
            if (f == fieldCount)
                continue;
            std::optional<std::string_view> t;
            if (!textOrNull(field.value, t))
                return false;
            goods.texts[f] = t ? builder.text(*t) : 0;
        }
        return true;
    };
    const auto readGroup = [&](Element value, Group &group) {
        if (value.type() != Type::OBJECT)
            return false;
        for (const simdjson::dom::key_value_pair field : simdjson::dom::object(value)) {
            if (field.key == "goodsLists") {
                group.goods.reset();
                if (field.value.type() == Type::NULL_VALUE)
                    continue;
                if (field.value.type() != Type::ARRAY)
                    return false;
                const simdjson::dom::array list(field.value);
                std::vector<Goods> &goods = group.goods.emplace();
                goods.reserve(list.size());
                for (const Element element : list) {
                    if (!readGoods(element, goods.emplace_back()))
                        return false;
                }
            } else if (field.key == "groupId" || field.key == "groupName") {
                std::optional<std::string_view> t;
                if (!textOrNull(field.value, t))
                    return false;
                entity::OptionalText &out = field.key == "groupId" ? group.groupId : group.groupName;
                out = t ? entity::OptionalText(QString::fromUtf8(t->data(), qsizetype(t->size())))
                        : entity::OptionalText();
            }
        }
        return true;
    };

    for (const simdjson::dom::key_value_pair field : simdjson::dom::object(document.root())) {
        const std::string_view key = field.key;
        if (key == "rows") {
            catalogue._groups.clear();
            if (field.value.type() == Type::NULL_VALUE)
                continue;
            if (field.value.type() != Type::ARRAY)
                return std::nullopt;
            const simdjson::dom::array rows(field.value);
            catalogue._groups.reserve(rows.size());
            for (const Element row : rows) {
                if (!readGroup(row, catalogue._groups.emplace_back()))
                    return std::nullopt;
            }
        } else if (key == "retCode") {
            if (!textOrNull(field.value, retCode))
                return std::nullopt;
        } else if (key == "retMsg") {
            std::optional<std::string_view> message;
            if (!textOrNull(field.value, message))
                return std::nullopt;
        } else if (key == "tipsDetail") {
            if (field.value.type() != Type::NULL_VALUE)
                return std::nullopt;
        } else if (key == "limit" || key == "offset" || key == "total") {
            if (!wholeOrNull(field.value))
                return std::nullopt;
        }
    }
    // Only a success is read here: a failure's code, message and data are the request pipeline's.
    if (!retCode || *retCode != std::string_view(ReplyCode::success.data(), std::size_t(ReplyCode::success.size())))
        return std::nullopt;
    catalogue._bytes.squeeze();
    catalogue._spans.shrink_to_fit();
    return catalogue;
}
