#pragma once

#include "module/commodity_manager/add_commodity/options/goods_option_groups.h"
#include "module/commodity_manager/add_commodity/options/goods_option_sides.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

// What the add-on and practice controllers share: the operations their dialogs call. Every
// operation that changes the selection announces `updated`.
class GoodsOptionsLogic : public QObject {
    Q_OBJECT
    // A creation is on its way: the creation dialogs' "determine" waits for it.
    Q_PROPERTY(bool creating READ creating NOTIFY creatingChanged)
public:
    using QObject::QObject;

    bool creating() const { return _creating; }
    // The creation dialogs' "determine": an empty name is refused with a toast; after the request
    // the library is fetched again whatever the answer, and `created` tells a success.
    Q_INVOKABLE void createGroup(const QString &name) { createGroupTask(name); }
    // `price` as typed, in yuan; empty sends an empty price.
    Q_INVOKABLE void createOption(const QString &name, const QString &price) { createOptionTask(name, price); }
    // The price field's filter (digits and a point, two decimals).
    Q_INVOKABLE QVariantMap filterPrice(const QString &oldText, const QString &newText, int caret) const;
    // A typed yuan amount as whole fen in digits; empty for an empty text.
    static QString fenText(const QString &yuan);

    // Copies of the goods editor's groups, then the library fetch (not awaited).
    Q_INVOKABLE virtual void initData() = 0;
    // Loads the library and marks the goods' groups in it; a failure keeps the library as it was.
    virtual QCoro::Task<> fetchApi() = 0;
    Q_INVOKABLE virtual void changeSelected(int index) = 0;
    Q_INVOKABLE virtual void allSelected() = 0;
    Q_INVOKABLE virtual void save() = 0;
    Q_INVOKABLE virtual void saveAndback() = 0;
    Q_INVOKABLE virtual void deleteItem(int index) = 0;
    Q_INVOKABLE virtual void deleteGroup() = 0;
    Q_INVOKABLE virtual void setIsRequired() = 0;
    // The second rule: repeat selection of add-ons, multiple selection of practices.
    Q_INVOKABLE virtual void switchSecondRule() = 0;
    Q_INVOKABLE virtual void toggleDefault(int index) = 0;
    // A long-press drag of the current group's option from one place to another.
    Q_INVOKABLE virtual void moveOption(int from, int to) = 0;
    Q_INVOKABLE virtual void setGoodsGroupIndex(int index) = 0;
    Q_INVOKABLE virtual void setLibraryGroupIndex(int index) = 0;
    // The add tile: the library dialog of this side.
    Q_INVOKABLE virtual void openLibrary() = 0;
    // The library dialog's new tiles: a new group, a new option in the current library group.
    Q_INVOKABLE virtual void openNewGroup() = 0;
    Q_INVOKABLE virtual void openNewOption() = 0;
    // The library has arrived once (its "save" waits for it); the last fetch failed before it did.
    Q_INVOKABLE bool libraryLoaded() const { return _libraryLoaded; }
    Q_INVOKABLE bool libraryFailed() const { return _libraryFailed; }
    // The library dialog's retry.
    Q_INVOKABLE void refresh() { fetchApi(); }

    // ---- what the views show ----
    // The goods' group names, in order.
    Q_INVOKABLE virtual QStringList goodsGroupNames() const = 0;
    Q_INVOKABLE virtual int goodsGroupIndex() const = 0;
    // The current goods group: {name, isRequired, secondRule, options: [{name, free, price, isDefault}]};
    // empty without groups.
    Q_INVOKABLE virtual QVariantMap currentGoodsGroup() const = 0;
    // The library's group names, in order (none before the library arrived).
    Q_INVOKABLE virtual QStringList libraryGroupNames() const = 0;
    Q_INVOKABLE virtual int libraryGroupIndex() const = 0;
    // The current library group: {name, allSelected, hasOptions, options: [{name, chosen}]}; empty
    // without groups.
    Q_INVOKABLE virtual QVariantMap currentLibraryGroup() const = 0;

Q_SIGNALS:
    void updated();
    void creatingChanged();
    void created();

protected:
    virtual QCoro::Task<> createGroupTask(QString name) = 0;
    virtual QCoro::Task<> createOptionTask(QString name, QString price) = 0;
    void setCreating(bool creating)
    {
        if (_creating == creating)
            return;
        _creating = creating;
        Q_EMIT creatingChanged();
    }
    static void centerToast(const char *key);

    bool _creating = false;
    bool _libraryLoaded = false;
    bool _libraryFailed = false;
};

// The shared operations over one side's records.
template <class Side>
class GoodsOptionsLogicOf : public GoodsOptionsLogic {
public:
    using GoodsOptionsLogic::GoodsOptionsLogic;
    using Goods = typename Side::Goods;
    using Library = typename Side::Library;

    GoodsOptionGroups<Side> groups;

    void initData() override
    {
        groups.initData(editorGroups());
        fetchApi();
        Q_EMIT updated();
    }
    QCoro::Task<> fetchApi() override
    {
        QPointer<GoodsOptionsLogic> self(this);
        const std::optional<Library> reply = co_await fetchLibrary();
        if (!self)
            co_return;
        if (!reply) {
            // The library stays as it was; before it ever came the dialog offers a retry.
            this->_libraryFailed = !this->_libraryLoaded;
            Q_EMIT updated();
            co_return;
        }
        this->_libraryLoaded = true;
        this->_libraryFailed = false;
        groups.libraryArrived(*reply);
        Q_EMIT updated();
    }
    void changeSelected(int index) override { groups.changeSelected(index); Q_EMIT updated(); }
    void allSelected() override
    {
        if (!groups.allSelected())
            emptyGroupToast();
        Q_EMIT updated();
    }
    // Nothing is rebuilt from a library that never arrived: that would empty the goods' groups.
    void save() override
    {
        if (!this->_libraryLoaded)
            return;
        groups.save();
        Q_EMIT updated();
    }
    void saveAndback() override
    {
        const QList<Goods> handed = groups.goodsList;
        handOver(handed);
    }
    void deleteItem(int index) override { groups.deleteItem(index); Q_EMIT updated(); }
    void deleteGroup() override { groups.deleteGroup(); Q_EMIT updated(); }
    void setIsRequired() override { groups.setIsRequired(); Q_EMIT updated(); }
    void switchSecondRule() override { groups.switchSecondRule(); Q_EMIT updated(); }
    void toggleDefault(int index) override { groups.toggleDefault(index); Q_EMIT updated(); }
    void moveOption(int from, int to) override { groups.moveOption(from, to); Q_EMIT updated(); }
    void setGoodsGroupIndex(int index) override
    {
        if (index >= 0 && index < groups.goodsList.size())
            groups.goodsGroupIndex = index;
        Q_EMIT updated();
    }
    void setLibraryGroupIndex(int index) override
    {
        const auto *library = groups.libraryGroups();
        if (library && index >= 0 && index < library->size())
            groups.libraryGroupIndex = index;
        Q_EMIT updated();
    }

    QStringList goodsGroupNames() const override
    {
        QStringList out;
        for (const Goods &g : groups.goodsList)
            out << (g.*Side::goodsGroupName).value_or(QString());
        return out;
    }
    int goodsGroupIndex() const override { return groups.goodsGroupIndex; }
    QVariantMap currentGoodsGroup() const override
    {
        if (groups.goodsGroupIndex < 0 || groups.goodsGroupIndex >= groups.goodsList.size())
            return {};
        const Goods &g = groups.goodsList.at(groups.goodsGroupIndex);
        QVariantList options;
        for (const auto &o : (g.*Side::goodsOptions).value_or(QList<typename Side::Option>())) {
            const std::optional<QString> price = Side::priceText(o);
            options << QVariantMap{{QStringLiteral("name"), Side::optionName(o)},
                                   {QStringLiteral("free"), !price},
                                   {QStringLiteral("price"), price.value_or(QString())},
                                   {QStringLiteral("isDefault"), GoodsOptionGroups<Side>::on(o.isDefault)}};
        }
        return {{QStringLiteral("name"), (g.*Side::goodsGroupName).value_or(QString())},
                {QStringLiteral("isRequired"), GoodsOptionGroups<Side>::on(g.isRequired)},
                {QStringLiteral("secondRule"), GoodsOptionGroups<Side>::on(g.*Side::secondRule)},
                {QStringLiteral("options"), options}};
    }
    QStringList libraryGroupNames() const override
    {
        QStringList out;
        if (const auto *library = groups.libraryGroups())
            for (const auto &g : *library)
                out << (g.*Side::libraryGroupName).value_or(QString());
        return out;
    }
    int libraryGroupIndex() const override { return groups.libraryGroupIndex; }
    QVariantMap currentLibraryGroup() const override
    {
        const auto *library = groups.libraryGroups();
        if (!library || groups.libraryGroupIndex < 0 || groups.libraryGroupIndex >= library->size())
            return {};
        const auto &g = library->at(groups.libraryGroupIndex);
        QVariantList options;
        if (const auto &list = g.*Side::libraryOptions)
            for (const auto &o : *list)
                options << QVariantMap{{QStringLiteral("name"), Side::libraryOptionName(o)},
                                       {QStringLiteral("chosen"), GoodsOptionGroups<Side>::on(o.status)}};
        return {{QStringLiteral("name"), (g.*Side::libraryGroupName).value_or(QString())},
                {QStringLiteral("allSelected"), GoodsOptionGroups<Side>::on(g.allSelected)},
                {QStringLiteral("hasOptions"), bool(g.*Side::libraryOptions)},
                {QStringLiteral("options"), options}};
    }

protected:
    QCoro::Task<> createGroupTask(QString name) override
    {
        if (this->_creating)
            co_return;
        if (name.isEmpty()) {
            centerToast(Side::emptyNameToast);
            co_return;
        }
        QPointer<GoodsOptionsLogic> self(this);
        setCreating(true);
        const std::optional<QString> groupName = name;
        const NetResult<PlainBaseResult> result = co_await Side::createGroup(groupName);
        const bool done = result.has_value();
        if (!self)
            co_return;
        // The practice side waits for the refreshed library before it closes; the add-on side
        // does not.
        if constexpr (Side::awaitRefreshAfterGroup)
            co_await fetchApi();
        else
            fetchApi();
        if (!self)
            co_return;
        setCreating(false);
        if (done)
            Q_EMIT created();
    }
    QCoro::Task<> createOptionTask(QString name, QString price) override
    {
        if (this->_creating)
            co_return;
        if (name.isEmpty()) {
            centerToast(Side::emptyNameToast);
            co_return;
        }
        const auto *library = groups.libraryGroups();
        std::optional<QString> groupId;
        if (library && groups.libraryGroupIndex >= 0 && groups.libraryGroupIndex < library->size())
            groupId = library->at(groups.libraryGroupIndex).*Side::libraryGroupId;
        QPointer<GoodsOptionsLogic> self(this);
        setCreating(true);
        const std::optional<QString> optionName = name;
        const std::optional<QString> fen = fenText(price);
        const NetResult<PlainBaseResult> result = co_await Side::createOption(groupId, optionName, fen);
        const bool done = result.has_value();
        if (!self)
            co_return;
        fetchApi();
        setCreating(false);
        if (done)
            Q_EMIT created();
    }
    virtual std::optional<QList<Goods>> editorGroups() const = 0;
    virtual void handOver(const QList<Goods> &handed) = 0;
    virtual QCoro::Task<std::optional<Library>> fetchLibrary() = 0;
    virtual void emptyGroupToast() = 0;
};
