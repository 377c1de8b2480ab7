#pragma once

#include "pub/entity/base/optional_text.h"
#include "pub/entity/goods/booth_edit_menu_detail.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The shop's goods by goods group as the commodity page keeps them: the listGoodsNew reply (see
// ListGoodsInfo) in a compact form. A large shop lists a hundred thousand goods; as GoodsLists
// records that is a record of fourteen texts per goods, each text a heap block of its own. Here a
// goods is fourteen numbers into one table of texts, and the texts themselves sit in one buffer as
// UTF-8, the texts that repeat (flags, statuses, units, price ranges, the empty text) once.
//
// A goods still reads as the GoodsLists record it stands for (goodsLists()), with every text the
// reply gave, so that whatever takes a goods record (the dialogs, the editors) gets the same one.
class GoodsCatalogue {
public:
    // The texts of a goods, in GoodsLists' order.
    enum Field : std::uint8_t {
        isMoreAttach,
        isMoreMethod,
        isMoreProperty,
        priceRange,
        saleStatus,
        source,
        spuId,
        spuImage,
        spuName,
        spuThumbnail,
        unitName,
        status,
        spuType,
        isBindStall,
        fieldCount
    };
    // One goods: the number of each of its texts in the catalogue's table, 0 for a text the reply
    // left out.
    struct Goods {
        std::array<std::uint32_t, fieldCount> texts{};
    };
    struct Group {
        entity::OptionalText groupId;
        entity::OptionalText groupName;
        // None when the reply gave the group no goods list (as BoothMenuGoodList::goodsLists).
        std::optional<std::vector<Goods>> goods;
    };

    GoodsCatalogue();

    std::vector<Group> &groups() { return _groups; }
    const std::vector<Group> &groups() const { return _groups; }
    bool isEmpty() const { return _groups.empty(); }
    // The goods of the reply that could not be read and are not in the catalogue.
    qint64 unreadGoods() const { return _unreadGoods; }

    // The text of `field` of `goods`; absent when the reply left it out.
    entity::OptionalText text(const Goods &goods, Field field) const;
    // Whether the text is there and is `value`, without making a QString of it.
    bool textIs(const Goods &goods, Field field, std::string_view value) const;
    bool textIs(const Goods &goods, Field field, const QString &value) const;
    // The same for a code of the server (ASCII letters and digits).
    bool textIs(const Goods &goods, Field field, QLatin1StringView code) const
    {
        return textIs(goods, field, std::string_view(code.data(), std::size_t(code.size())));
    }
    // Sets a text of a goods (the sale status a switch gave).
    void setText(Goods &goods, Field field, const entity::OptionalText &value);

    // The goods as the record it stands for; the group as its record, its goods included or not.
    GoodsLists goodsLists(const Goods &goods) const;
    BoothMenuGoodList groupRecord(const Group &group, bool withGoods) const;

    // The catalogue of a reply read as records (a reply that the compact reader does not take).
    static GoodsCatalogue fromRecords(const ListGoodsInfo &info);
    // The catalogue of a listGoodsNew reply read straight from its text: one pass over the reply,
    // no record made per goods. None when the text does not read this way: no plain JSON object,
    // a value of a kind the records would refuse or read otherwise, a server's failure code, tips
    // in the envelope. The reply is then read as ListGoodsInfo, which gives the failure.
    static std::optional<GoodsCatalogue> fromSuccessReplyText(std::string_view text);

    // What the catalogue's goods take in memory: the table of texts, the texts and the goods.
    std::size_t bytesUsed() const;

private:
    class Builder;
    std::uint32_t _intern(std::string_view utf8);
    std::string_view _utf8(std::uint32_t id) const;

    std::vector<Group> _groups;
    qint64 _unreadGoods = 0;
    // The texts, one after another; `_spans[id]` is where the text `id` starts and its length
    // (id 0: none).
    QByteArray _bytes;
    struct Span {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    std::vector<Span> _spans;
};
