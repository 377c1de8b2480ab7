/*
 * Two stateless structs offer the same static names, so shared templates such as
 * GoodsOptionsLogicOf take either one as `Side` and run one algorithm over two record shapes. The
 * templates reach fields through the member pointers and call the static functions, all settled at
 * compile time; a name they use must therefore exist in both structs with a matching type. The
 * create functions forward to GoodsEditApi, the match functions pair library options with goods
 * options, and the others build records, display texts and default marks.
 */
#pragma once

#include "net/repository/goods_edit_api.h"
#include "pub/entity/goods/list_attach_group_entity.h"
#include "pub/entity/goods/list_goods_method_group_entity.h"
#include "pub/entity/request/create_goods_request_entity.h"

#include "pub/ext/int_formating.h"
#include "pub/ext/string_ext.h"
#include "pub/provider/currency_symbol.h"

#include <QList>
#include <QString>

// Where the add-on side and the practice side of the goods' option groups differ: their records,
// the keys by which a library option is matched, how a goods option is built from the library, the
// second rule switch and the default marks.

struct AttachSide {
    using Goods = RequestAttachSpu;
    using Option = RequestAttachSpu::Attach;
    using Library = ListAttachGroupEntity;
    using LibraryGroup = list_attach_group::Rows;
    using LibraryOption = list_attach_group::AttachVos;

    // Read as `group.*Side::goodsOptions`. The list behind it is optional, so a reader substitutes
    // an empty list or tests it first.
    static constexpr auto goodsOptions = &Goods::attachVos;
    static constexpr auto goodsGroupId = &Goods::attachGroupId;
    static constexpr auto goodsGroupName = &Goods::attachGroupName;
    static constexpr auto secondRule = &Goods::isRepeatSelection;
    static constexpr auto libraryOptions = &LibraryGroup::attachVos;
    static constexpr auto libraryGroupId = &LibraryGroup::attachGroupId;
    static constexpr auto libraryGroupName = &LibraryGroup::attachGroupName;
    static constexpr const char *emptyGroupToast = "commodity_attachNotEmpty";
    // A message key for centerToast, shown for an empty group name and for an empty option name
    // alike.
    static constexpr const char *emptyNameToast = "commodity_inputAttachGroupName";
    // With false, createGroupTask starts the library refresh without waiting, clears `creating`
    // and emits `created`, so the dialog may hear of success while the old library is still shown.
    static constexpr bool awaitRefreshAfterGroup = false;

    static QCoro::Task<NetResult<PlainBaseResult>> createGroup(std::optional<QString> name)
    {
        return GoodsEditApi::instance().createAttachGroup(std::move(name));
    }
    // The price arrives as fen digits, already converted by fenText. The group id is empty when no
    // library group is current.
    static QCoro::Task<NetResult<PlainBaseResult>> createOption(std::optional<QString> groupId,
                                                               std::optional<QString> name,
                                                               std::optional<QString> price)
    {
        return GoodsEditApi::instance().createAttachOption(std::move(groupId), std::move(name), std::move(price));
    }

    // The library marks the add-on the goods carries under its SKU id ("sortNum").
    static bool fetchMatches(const LibraryOption &library, const Option &chosen)
    {
        // Two empty optionals compare equal in C++, so presence is tested first: a library option
        // without an id matches nothing.
        return library.attachSkuId && library.attachSkuId == chosen.sortNum;
    }
    // Deleting compares attachSpuId on both records, while fetching compares attachSkuId with
    // sortNum; the two keys are not interchangeable.
    static bool deleteMatches(const LibraryOption &library, const Option &removed)
    {
        return library.attachSpuId && library.attachSpuId == removed.attachSpuId;
    }
    static Option optionFromLibrary(const LibraryOption &library) { return Option::fromLibrary(library); }
    static Goods groupFromLibrary(QString id, QString name, QList<Option> options)
    {
        return Goods::fromLibrary(std::move(id), std::move(name), std::move(options));
    }
    static QString optionName(const Option &option) { return option.attachName.value_or(QString()); }
    static QString libraryOptionName(const LibraryOption &option) { return option.attachName.value_or(QString()); }
    // None for "0" (the view says "free"), else the fen text in yuan after the currency symbol.
    static std::optional<QString> priceText(const Option &option)
    {
        const QString fen = option.attachPrice.value_or(QString());
        bool whole = false;
        // `whole` is written by toLongLong before && reads it, which separates a real zero from a
        // failed parse. "0" gives 0 and true, hence free; "250" is formatted; an empty text gives
        // 0 and false, so it goes on to the formatter and does not count as free.
        if (fen.toLongLong(&whole) == 0 && whole)
            return std::nullopt;
        return CurrencySymbol::instance().symbol() + StringExt::moneyFormatWithDef(fen);
    }
    // Empty, yet present so that shared code can call it for both sides: switching repeat
    // selection leaves the add-ons' default marks alone.
    static void afterSecondRule(Goods &) {}
    // Any number of add-ons may be defaults.
    static void toggleDefault(Goods &, QList<Option> &options, int index)
    {
        // The index is used as it comes, so the caller must pass one that lies inside the list.
        Option &option = options[index];
        // A mark that is not `on`, including one never set, counts as off, so the first toggle
        // turns it on.
        option.isDefault = option.isDefault == GoodsOptionRule::on ? QString(GoodsOptionRule::off) : QString(GoodsOptionRule::on);
    }
};

struct MethodSide {
    using Goods = RequestMethodGroup;
    using Option = RequestMethodGroup::Method;
    using Library = ListGoodsMethodGroupEntity;
    using LibraryGroup = list_goods_method_group::Rows;
    using LibraryOption = list_goods_method_group::MethodLists;

    static constexpr auto goodsOptions = &Goods::methodLists;
    static constexpr auto goodsGroupId = &Goods::methodGroupId;
    static constexpr auto goodsGroupName = &Goods::methodGroupName;
    static constexpr auto secondRule = &Goods::isMultipleSelection;
    static constexpr auto libraryOptions = &LibraryGroup::methodLists;
    static constexpr auto libraryGroupId = &LibraryGroup::methodGroupId;
    static constexpr auto libraryGroupName = &LibraryGroup::methodGroupName;
    static constexpr const char *emptyGroupToast = "commodity_methodNotEmpty";
    static constexpr const char *emptyNameToast = "commodity_inputMethodOptionalName";
    // With true, `creating` stays set until the refreshed library has arrived or its fetch has
    // failed, and `created` follows only then.
    static constexpr bool awaitRefreshAfterGroup = true;

    static QCoro::Task<NetResult<PlainBaseResult>> createGroup(std::optional<QString> name)
    {
        return GoodsEditApi::instance().createGoodsMethod(std::move(name));
    }
    static QCoro::Task<NetResult<PlainBaseResult>> createOption(std::optional<QString> groupId,
                                                               std::optional<QString> name,
                                                               std::optional<QString> price)
    {
        return GoodsEditApi::instance().createMethodOption(std::move(groupId), std::move(name), std::move(price));
    }

    // Fetching and deleting both compare methodId here, so one key serves both; an option without
    // an id again matches nothing.
    static bool fetchMatches(const LibraryOption &library, const Option &chosen)
    {
        return library.methodId && library.methodId == chosen.methodId;
    }
    static bool deleteMatches(const LibraryOption &library, const Option &removed)
    {
        return library.methodId && library.methodId == removed.methodId;
    }
    static Option optionFromLibrary(const LibraryOption &library) { return Option::fromLibrary(library); }
    static Goods groupFromLibrary(QString id, QString name, QList<Option> options)
    {
        return Goods::fromLibrary(std::move(id), std::move(name), std::move(options));
    }
    static bool isDefault(const Option &option) { return option.isDefault == GoodsOptionRule::on; }
    static QString optionName(const Option &option) { return option.methodName.value_or(QString()); }
    static QString libraryOptionName(const LibraryOption &option) { return option.methodName.value_or(QString()); }
    static std::optional<QString> priceText(const Option &option)
    {
        // This price is a number, not a text, and a missing one counts as 0. It therefore reads as
        // free, unlike a missing add-on price, which goes to the formatter.
        if (option.price.value_or(0) == 0)
            return std::nullopt;
        return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(option.price);
    }
    // A single-choice group keeps at most one default: two or more are all cleared.
    static void afterSecondRule(Goods &group)
    {
        // Anything other than `on` is treated as single choice, an unset rule included. The second
        // test protects the dereferences of the optional list below.
        if (group.isMultipleSelection == GoodsOptionRule::on || !group.methodLists)
            return;
        // Counting finishes before a mark is touched, so a lone default survives. Marks on, off,
        // on count 2 and all become off; off, on count 1 and stay as they are.
        int defaults = 0;
        for (const Option &option : *group.methodLists)
            defaults += isDefault(option) ? 1 : 0;
        if (defaults > 1)
            for (Option &option : *group.methodLists)
                option.isDefault = QString(GoodsOptionRule::off);
    }
    // In a single-choice group the tapped practice becomes the only default.
    static void toggleDefault(Goods &group, QList<Option> &options, int index)
    {
        // Clearing all marks and then setting one leaves exactly one default. With the first of
        // three marked, tapping index 2 gives off, off, on; tapping it again gives the same, so a
        // tap cannot remove the default in a single-choice group.
        if (group.isMultipleSelection != GoodsOptionRule::on) {
            for (Option &option : options)
                option.isDefault = QString(GoodsOptionRule::off);
            options[index].isDefault = QString(GoodsOptionRule::on);
            return;
        }
        // Under multiple selection only the tapped mark flips; the others are left alone.
        Option &option = options[index];
        option.isDefault = isDefault(option) ? QString(GoodsOptionRule::off) : QString(GoodsOptionRule::on);
    }
};
