// The goods search: the matching rules over the cached goods, and the box's rules on the fake
// clock (the 500 ms search pause, Enter behind the gate, the 800 ms refocus, the focus keeper).
#include "module/product_search/is_dishes_logic.h"
#include "module/product_search/search_state_notifier.h"

#include "fake_clock.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/config/init_goods_detail.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include "shared_process.h"

namespace {

SpuList searchSpu(const char *id, const char *name, const char *languageName = "", const char *pinyin = "")
{
    SpuList s;
    s.spuId = QString::fromLatin1(id);
    s.spuName = QString::fromUtf8(name);
    if (*languageName)
        s.languageSpuName = QString::fromUtf8(languageName);
    if (*pinyin)
        s.spuPinyinCode = QString::fromLatin1(pinyin);
    return s;
}

void cacheDetailWithBarcode(const char *spuId, const char *barcode)
{
    GoodsSpuEntityDetail detail;
    goods_spu::SkuList sku;
    sku.skuId = QStringLiteral("sku-") + QString::fromLatin1(spuId);
    sku.spuId = QString::fromLatin1(spuId);
    sku.skuBarcode = QString::fromLatin1(barcode);
    detail.skuList = QList<goods_spu::SkuList>{sku};
    CacheService::instance().addGoodsDetailByMap(QString::fromLatin1(spuId), detail);
}

class ScriptedGate final : public StaffPermissionGate {
public:
    bool grant = true;
    int asked = 0;
    QString lastTitle;
    QCoro::Task<bool> staffPermissionQuery(QString title, StaffPermissionType) override
    {
        ++asked;
        lastTitle = title;
        co_return grant;
    }
};

struct GoodsSearchTest : ::testing::Test {
    FakeClock clock;
    ScriptedGate gate;
    QList<SpuList> handed;
    bool builderAnswer = true;

    void SetUp() override
    {
        AppClock::setSource(&clock);
        StaffPermissionHelper::setGate(&gate);
        InitGoodsDetail::setHandOffForTest([this](SpuList spu, InitGoodsDetailOptions) -> QCoro::Task<bool> {
            handed << spu;
            co_return builderAnswer;
        });
        CacheService::instance().setCacheTabInfo(QList{GoodsSpuTotal(
            QStringLiteral("g1"), QStringLiteral("Hot"),
            {searchSpu("a", "BeefNoodles", "", "nrm"), searchSpu("b", "牛肉面", "Beef Noodles", "NRM"),
             searchSpu("c", "Tea", "", "cha"), searchSpu("d", "牛肉饭", "", "niuroufan")},
            QStringLiteral("1"))});
        shopManager()._shopType = QStringLiteral("2");
        AppNavigator::instance().replaceAll(QStringLiteral("/afterOrderMeal"));
    }
    void TearDown() override
    {
        SearchStateNotifier::searchStateProvider().clear();
        InitGoodsDetail::setHandOffForTest({});
        StaffPermissionHelper::setGate(nullptr);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        AppClock::setSource(nullptr);
    }
    static QStringList resultIds()
    {
        QStringList ids;
        for (const SearchState::SpuPtr &s : SearchStateNotifier::searchStateProvider().state().spuList)
            ids << s->spuId.value_or(QString());
        return ids;
    }
};

TEST_F(GoodsSearchTest, NamesMatchWithCaseWhileLanguageNamesAndPinyinIgnoreIt)
{
    struct Case {
        const char *text;
        QStringList ids;
    };
    const QList<Case> cases = {
        // The goods name keeps its case ("a" has no interface-language name); the
        // interface-language name and the pinyin do not.
        {"BEEF", {"b"}},
        {"Beef", {"a", "b"}},
        {"beefnoodles", {}},
        {"beef", {"b"}},
        {"noodles", {"b"}},
        {"nr", {"a", "b"}},
        {"NIUROU", {"d"}},
        {"牛肉", {"b", "d"}},
        {"  Tea  ", {"c"}},
        {"coffee", {}},
    };
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        search.updateSpuList(QString::fromUtf8(c.text));
        EXPECT_EQ(search.queryName(), QString::fromUtf8(c.text));
        EXPECT_EQ(resultIds(), c.ids);
    }
    // Spaces only: the query is kept, nothing matches; an empty text empties the list.
    search.updateSpuList(QStringLiteral("   "));
    EXPECT_EQ(search.queryName(), "   ");
    EXPECT_TRUE(resultIds().isEmpty());
    search.updateSpuList(QStringLiteral("nr"));
    search.updateSpuList(QString());
    EXPECT_TRUE(resultIds().isEmpty());
}

// The search looks in the cache's index of the goods; it finds exactly what the matching rules
// find record by record, for every piece of every name in both cases, letters whose case folds
// unlike their lower case included.
TEST_F(GoodsSearchTest, TheIndexFindsWhatTheRulesFind)
{
    QList<SpuList> goods = {
        searchSpu("e1", "Straße", "STRASSE", "jie"),   searchSpu("e2", "ΣΊΣΥΦΟΣ", "σίσυφος", "XIFU"),
        searchSpu("e3", "İstanbul", "ıstanbul", "Yi"), searchSpu("e4", "ǅemal", "ǈubav", "dz"),
        searchSpu("e5", "牛肉面 Beef", "", "NRM"),      searchSpu("e6", "", "Empty name", ""),
        searchSpu("e7", "😀 Smile", "ＦＵＬＬ", "ｆｕｌｌ"),
    };
    CacheService::instance().setCacheTabInfo(
        QList{GoodsSpuTotal(QStringLiteral("g2"), QStringLiteral("All"), goods, QStringLiteral("1"))});
    QStringList queries = {QStringLiteral("ss"), QStringLiteral("SS"), QStringLiteral("ß"), QStringLiteral("ς"),
                           QStringLiteral("i̇"), QStringLiteral("Ǆ"), QStringLiteral("ǆ")};
    for (const SpuList &spu : goods)
        for (const entity::OptionalText &field : {spu.spuName, spu.languageSpuName, spu.spuPinyinCode})
            for (qsizetype from = 0; field && from < field->size(); ++from)
                for (qsizetype n = 1; n <= 3 && from + n <= field->size(); ++n)
                    queries << field->mid(from, n) << field->mid(from, n).toUpper() << field->mid(from, n).toLower();
    // Whole texts as well: a long text is looked for otherwise than a short one.
    for (const SpuList &spu : goods)
        for (const entity::OptionalText &field : {spu.spuName, spu.languageSpuName, spu.spuPinyinCode})
            if (field && !field->isEmpty())
                queries << *field << field->toLower();
    queries << QString(QChar(u'\0'));
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    for (const QString &query : queries) {
        SCOPED_TRACE(query.toStdString());
        QStringList expected;
        for (const CacheService::SpuPtr &spu : CacheService::instance().groupSpuList())
            if (SearchStateNotifier::_isExistence(*spu, query.trimmed(), std::nullopt))
                expected << spu->spuId.value_or(QString());
        search.updateSpuList(query);
        EXPECT_EQ(resultIds(), expected);
    }
}

// A catalogue of many different characters holds tens of thousands of different pairs, so that the
// table of the goods holding each pair grows again and again while the sync makes the index a
// step at a time, and the first goods, whose texts are short, tell too little of the length the
// texts of all come to: every key of one or two characters still finds what the rules find, a
// pair that only the end of one goods and the start of the next would make included.
TEST_F(GoodsSearchTest, KeysOfOneOrTwoCharactersFindWhatTheRulesFindAmongManyPairs)
{
    // A fixed walk over 400 Chinese characters and the Latin letters, the same every run.
    std::uint32_t seed = 7;
    const auto next = [&seed](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    const auto text = [&](int length, char16_t from, std::uint32_t range) {
        QString out;
        for (int n = 0; n < length; ++n)
            out += QChar(char16_t(from + next(range)));
        return out;
    };
    QList<SpuList> all;
    for (int i = 0; i < 3000; ++i) {
        const bool first = i < 300;
        SpuList spu;
        spu.spuId = QStringLiteral("m%1").arg(i);
        spu.spuName = text(first ? 1 : 12, u'\u4e00', 400);
        spu.languageSpuName = text(first ? 1 : 10, u'A', 26);
        spu.spuPinyinCode = text(first ? 1 : 10, u'a', 26);
        all << spu;
    }
    CacheService &cache = CacheService::instance();
    cache.setCacheTabInfo(QList{GoodsSpuTotal(QStringLiteral("g4"), QStringLiteral("All"), all, QStringLiteral("1"))});
    for (int i = 0; i < 3000; ++i) {
        const QString spuId = QStringLiteral("m%1").arg(i);
        GoodsSpuEntityDetail detail;
        detail.spuId = spuId;
        cache.addGoodsDetailByMap(spuId, detail);
    }
    // As the sync dialog leaves it: the index made a step at a time before the first key.
    while (cache.prepareLookups(0)) {
    }
    ASSERT_TRUE(cache.lookupsPrepared());
    QStringList queries;
    for (int q = 0; q < 150; ++q) {
        const QString &name = *all.at(300 + q * 17).spuName;
        queries << name.mid(q % 11, 2) << name.mid(q % 12, 1);
        const QString &pinyin = *all.at(300 + q * 13).spuPinyinCode;
        queries << pinyin.mid(q % 9, 2) << pinyin.mid(q % 9, 2).toUpper();
    }
    // A goods' last character and the next goods' first; pairs no goods holds.
    queries << all.at(1000).spuName->right(1) + all.at(1001).spuName->left(1)
            << all.at(10).spuPinyinCode->right(1) + all.at(11).spuPinyinCode->left(1) << QStringLiteral("\u4e00\u4e00")
            << QStringLiteral("一x") << QStringLiteral("zZ");
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    for (const QString &query : std::as_const(queries)) {
        SCOPED_TRACE(query.toStdString());
        QStringList expected;
        for (const CacheService::SpuPtr &spu : cache.groupSpuList())
            if (SearchStateNotifier::_isExistence(*spu, query, std::nullopt))
                expected << spu->spuId.value_or(QString());
        search.updateSpuList(query);
        EXPECT_EQ(resultIds(), expected);
    }
}

// Typing narrows the search key by key: each key finds exactly what the rules find, in a catalogue
// large enough that the index looks only at the goods the previous key matched, while goods are
// replaced and added between keys (a push), and after a key taken back.
TEST_F(GoodsSearchTest, EveryKeyTypedFindsWhatTheRulesFindWhileGoodsChange)
{
    const QStringList names = {QStringLiteral("牛肉面"), QStringLiteral("鸡蛋饭"), QStringLiteral("奶茶"),
                               QStringLiteral("Tea"),    QStringLiteral("饺子"),   QStringLiteral("矿泉水"),
                               QStringLiteral("薯片"),   QStringLiteral("酸奶"),   QStringLiteral("面包"),
                               QStringLiteral("Cola")};
    const QStringList pinyin = {QStringLiteral("NRM"),  QStringLiteral("jidanfan"), QStringLiteral("NaiCha"),
                                QStringLiteral("cha"),  QStringLiteral("JZ"),       QStringLiteral("kuangquanshui"),
                                QStringLiteral("SP"),   QStringLiteral("suannai"),  QStringLiteral("MB"),
                                QStringLiteral("kele")};
    const auto goods = [&](int i, const QString &suffix) {
        SpuList spu;
        spu.spuId = QStringLiteral("n%1").arg(i);
        spu.spuName = names.at(i % 10) + QString::number(i) + suffix;
        spu.languageSpuName = QStringLiteral("Goods %1").arg(i);
        spu.spuPinyinCode = pinyin.at(i % 10) + QString::number(i);
        return spu;
    };
    QList<SpuList> all;
    for (int i = 0; i < 2000; ++i)
        all << goods(i, QString());
    CacheService &cache = CacheService::instance();
    cache.setCacheTabInfo(QList{GoodsSpuTotal(QStringLiteral("g3"), QStringLiteral("All"), all, QStringLiteral("1"))});
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    const auto expectRules = [&](const QString &query) {
        SCOPED_TRACE(query.toStdString());
        QStringList expected;
        for (const CacheService::SpuPtr &spu : cache.groupSpuList())
            if (SearchStateNotifier::_isExistence(*spu, query.trimmed(), std::nullopt))
                expected << spu->spuId.value_or(QString());
        search.updateSpuList(query);
        EXPECT_EQ(resultIds(), expected);
    };
    const auto typeKeys = [&](const QString &text, const std::function<void(int)> &betweenKeys) {
        for (qsizetype n = 1; n <= text.size(); ++n) {
            expectRules(text.left(n));
            betweenKeys(int(n));
        }
    };
    // The pinyin initials and the name, key by key; after some keys a goods that matched is renamed,
    // one that did not now matches, and new goods that match arrive.
    typeKeys(QStringLiteral("nrm12"), [&](int key) {
        if (key == 3) {
            cache.updateSpuInfo(goods(120, QStringLiteral("x")));
            SpuList renamed = goods(121, QString());
            renamed.spuPinyinCode = QStringLiteral("NRM121");
            cache.updateSpuInfo(renamed);
            SpuList gone = goods(1210, QString());
            gone.spuPinyinCode = QStringLiteral("none");
            cache.updateSpuInfo(gone);
            cache.updateSpuInfo(goods(12000, QString()));
        }
    });
    typeKeys(QStringLiteral("  NaiCha3"), [](int) {});
    typeKeys(QStringLiteral("牛肉面12"), [&](int key) {
        if (key == 4)
            cache.updateSpuInfo(goods(12340, QStringLiteral("面")));
    });
    // A key taken back, then typed on; a case change of a key; a pair of surrogates typed one
    // half at a time.
    expectRules(QStringLiteral("牛肉面1"));
    expectRules(QStringLiteral("牛肉面12"));
    expectRules(QStringLiteral("nrm12"));
    expectRules(QStringLiteral("nrM12"));
    SpuList smile = goods(13000, QStringLiteral("😀"));
    smile.spuPinyinCode = QStringLiteral("nrm13000😀");
    cache.updateSpuInfo(smile);
    typeKeys(QStringLiteral("nrm13000😀"), [](int) {});
}

// Typing in a catalogue where the first keys match nearly every goods: each key narrows what the
// one before found, however broad, and a key taken back, a text replaced or a goods pushed between
// keys finds exactly what the rules find, for Latin and Chinese names alike.
TEST_F(GoodsSearchTest, BroadKeysNarrowedKeyByKeyFindWhatTheRulesFind)
{
    const QStringList names = {QStringLiteral("牛肉面"), QStringLiteral("牛肉饭"), QStringLiteral("牛奶"),
                               QStringLiteral("Goose"), QStringLiteral("Good tea")};
    const auto goods = [&](int i) {
        SpuList spu;
        spu.spuId = QStringLiteral("w%1").arg(i);
        spu.spuName = names.at(i % 5) + QString::number(i);
        spu.languageSpuName = i % 7 ? QStringLiteral("Goods %1").arg(i) : QStringLiteral("Gold %1").arg(i);
        spu.spuPinyinCode = (i % 2 ? QStringLiteral("nr") : QStringLiteral("niurou")) + QString::number(i);
        return spu;
    };
    QList<SpuList> all;
    for (int i = 0; i < 600; ++i)
        all << goods(i);
    CacheService &cache = CacheService::instance();
    cache.setCacheTabInfo(QList{GoodsSpuTotal(QStringLiteral("g4"), QStringLiteral("All"), all, QStringLiteral("1"))});
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    // Each sequence is typed as listed, one text after the other; "push" replaces goods w3 between
    // two keys (it now matches nothing of the sequence's texts), and adds a new goods that does.
    struct Step {
        const char *text;
        bool push = false;
    };
    const QList<QList<Step>> sequences = {
        {{"G"}, {"Go"}, {"Goo"}, {"Good"}, {"Goods"}, {"Goods 1"}, {"Goods 12"}},
        {{"g"}, {"go"}, {"gol"}, {"go"}, {"goo"}, {"goods 4"}},
        {{"牛"}, {"牛肉"}, {"牛肉面"}, {"牛肉"}, {"牛肉饭"}, {"牛奶"}, {"牛奶2"}},
        {{"n"}, {"ni"}, {"niu", true}, {"niur"}, {"nr"}, {"nr3"}, {"n"}},
        {{"Goods"}, {"牛"}, {"牛肉1"}, {"Goods 5", true}, {"Goods 59"}},
    };
    int pushed = 1000;
    for (const QList<Step> &steps : sequences) {
        for (const Step &step : steps) {
            const QString text = QString::fromUtf8(step.text);
            SCOPED_TRACE(step.text);
            if (step.push) {
                SpuList renamed = goods(3);
                renamed.spuName = QStringLiteral("Tea");
                renamed.languageSpuName = QStringLiteral("Tea");
                renamed.spuPinyinCode = QStringLiteral("cha");
                cache.updateSpuInfo(renamed);
                cache.updateSpuInfo(goods(pushed++));
            }
            QStringList expected;
            for (const CacheService::SpuPtr &spu : cache.groupSpuList())
                if (SearchStateNotifier::_isExistence(*spu, text, std::nullopt))
                    expected << spu->spuId.value_or(QString());
            search.updateSpuList(text);
            EXPECT_EQ(resultIds(), expected);
            EXPECT_EQ(search.resultModel()->count(), expected.size());
        }
    }
}

// A key that extends the one before can match further on in the same text than the one before
// did, or in another text of the goods: typing finds each such goods, whether the key before was
// read from the tables of one and two characters or narrowed itself.
TEST_F(GoodsSearchTest, ExtendedKeysFindLaterPlacesAndOtherTextsOfTheGoods)
{
    CacheService &cache = CacheService::instance();
    cache.setCacheTabInfo(QList{GoodsSpuTotal(
        QStringLiteral("g5"), QStringLiteral("All"),
        {searchSpu("f1", "abXab abc", "", "zz"), searchSpu("f2", "Tea", "ab AB abd", "abce"),
         searchSpu("f3", "abab", "ABABC", "ababd"), searchSpu("f4", "xy", "", "ab")},
        QStringLiteral("1"))});
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    for (const QString typed : {"abc", "abd", "abce", "ababc", "ababd", "AB abd", "ab a"}) {
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            const QString text = typed.left(n);
            SCOPED_TRACE(text.toStdString());
            QStringList expected;
            for (const CacheService::SpuPtr &spu : cache.groupSpuList())
                if (SearchStateNotifier::_isExistence(*spu, text.trimmed(), std::nullopt))
                    expected << spu->spuId.value_or(QString());
            search.updateSpuList(text);
            EXPECT_EQ(resultIds(), expected);
        }
    }
}

// The matches name the records the search found: a record replaced in the cache afterwards leaves
// the shown result as it was until the next key, and a search holds no reference of its own to
// each goods it matched (a broad key would otherwise take and drop thousands a key).
TEST_F(GoodsSearchTest, TheMatchesNameTheRecordsFoundWithoutHoldingEach)
{
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    // A first search makes the cache's index and look-ups, which hold every record.
    search.updateSpuList(QStringLiteral("coffee"));
    const QList<CacheService::SpuPtr> records = CacheService::instance().groupSpuList();
    std::vector<long> held;
    for (const CacheService::SpuPtr &spu : records)
        held.push_back(spu.use_count());
    search.updateSpuList(QStringLiteral("牛肉"));
    ASSERT_EQ(resultIds(), (QStringList{"b", "d"}));
    for (qsizetype i = 0; i < records.size(); ++i)
        EXPECT_EQ(records.at(i).use_count(), held[std::size_t(i)]) << i;

    CacheService::instance().updateSpuInfo(searchSpu("d", "鸡肉饭", "", "jiroufan"));
    CacheService::instance().updateSpuInfo(searchSpu("e", "牛肉汤", "", "niuroutang"));
    EXPECT_EQ(search.state().spuList.at(1)->spuName, QStringLiteral("牛肉饭"));
    GoodsSearchResults *model = search.resultModel();
    const int card = model->roleNames().key("modelData");
    EXPECT_EQ(model->data(model->index(1), card).toMap().value(QStringLiteral("spuId")), "d");
    search.updateSpuList(QStringLiteral("牛肉"));
    EXPECT_EQ(resultIds(), (QStringList{"b", "e"}));
}

// The index is the cache's: a goods record replaced, added or dropped with the set is found as it
// is now. A search changes the state once, and the result model shows the same goods as cards.
TEST_F(GoodsSearchTest, TheIndexFollowsTheCacheAndASearchChangesTheStateOnce)
{
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    QSignalSpy changes(&search, &SearchStateNotifier::stateChanged);
    search.updateSpuList(QStringLiteral("牛肉"));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(resultIds(), (QStringList{"b", "d"}));
    GoodsSearchResults *model = search.resultModel();
    ASSERT_EQ(model->count(), 2);
    const QHash<int, QByteArray> roles = model->roleNames();
    ASSERT_EQ(roles.size(), 1);
    EXPECT_EQ(roles.begin().value(), "modelData");
    EXPECT_EQ(model->data(model->index(1), roles.begin().key()).toMap().value(QStringLiteral("spuId")), "d");

    CacheService::instance().updateSpuInfo(searchSpu("d", "鸡肉饭", "", "jiroufan"));
    CacheService::instance().updateSpuInfo(searchSpu("e", "牛肉汤", "", "niuroutang"));
    search.updateSpuList(QStringLiteral("牛肉"));
    EXPECT_EQ(resultIds(), (QStringList{"b", "e"}));
    search.updateSpuList(QStringLiteral("jirou"));
    EXPECT_EQ(resultIds(), (QStringList{"d"}));
    EXPECT_EQ(model->count(), 1);

    CacheService::instance().clear();
    search.updateSpuList(QStringLiteral("牛肉"));
    EXPECT_TRUE(resultIds().isEmpty());
    EXPECT_EQ(model->count(), 0);
    EXPECT_EQ(changes.size(), 4);
}

TEST_F(GoodsSearchTest, BarcodesMatchOnlyWhenComplete)
{
    cacheDetailWithBarcode("a", "6901234567892");
    cacheDetailWithBarcode("c", "6901234567892");
    cacheDetailWithBarcode("d", "4006381333931");
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    search.updateSpuList(QStringLiteral("6901234567892"));
    EXPECT_EQ(resultIds(), (QStringList{"a", "c"}));
    search.updateSpuList(QStringLiteral("690123456789"));
    EXPECT_TRUE(resultIds().isEmpty());
    search.updateSpuList(QStringLiteral("4006381333931"));
    EXPECT_EQ(resultIds(), (QStringList{"d"}));
}

TEST_F(GoodsSearchTest, TypingSearchesAfterAPauseAndLeavesCodesToTheScanner)
{
    IsDishesLogic box;
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    box.handleTextChanged(QStringLiteral("n"));
    clock.advance(300);
    box.handleTextChanged(QStringLiteral("ni"));
    clock.advance(300);
    box.handleTextChanged(QStringLiteral("niu"));
    clock.advance(IsDishesLogic::debounceMs - 1);
    EXPECT_EQ(search.queryName(), "");
    clock.advance(1);
    EXPECT_EQ(search.queryName(), "niu");
    EXPECT_EQ(resultIds(), (QStringList{"d"}));

    // A valid EAN-13, a payment code and a member code are codes: the search stays as it was.
    for (const char *code : {"6901234567892", "134567890123456789", "123456789012345678901234"}) {
        SCOPED_TRACE(code);
        box.handleTextChanged(QString::fromLatin1(code));
        clock.advance(IsDishesLogic::debounceMs);
        EXPECT_EQ(search.queryName(), "niu");
    }
    // Emptying the field empties the search.
    box.handleTextChanged(QString());
    clock.advance(IsDishesLogic::debounceMs);
    EXPECT_EQ(search.queryName(), "");
    EXPECT_TRUE(resultIds().isEmpty());
    // A box no longer shown searches nothing.
    box.handleTextChanged(QStringLiteral("tea"));
    box.setShown(false);
    clock.advance(IsDishesLogic::debounceMs);
    EXPECT_EQ(search.queryName(), "");
}

TEST_F(GoodsSearchTest, EnterAddsTheFirstResultBehindTheGateAndRefocusesLater)
{
    IsDishesLogic box;
    QSignalSpy focus(&box, &IsDishesLogic::focusRequested);
    QSignalSpy cleared(&box, &IsDishesLogic::clearFieldRequested);
    box.handleTextChanged(QStringLiteral("nr"));
    clock.advance(IsDishesLogic::debounceMs);
    ASSERT_EQ(resultIds().size(), 2);

    // Refused: nothing is added and the text stays.
    gate.grant = false;
    box.handleSubmit();
    QCoreApplication::processEvents();
    EXPECT_EQ(gate.asked, 1);
    EXPECT_EQ(gate.lastTitle, Messages::text("account_authorization_orderAddGoods"));
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(box.searchText(), "nr");

    // The builder refuses the goods: text and results stay.
    gate.grant = true;
    builderAnswer = false;
    box.handleSubmit();
    QCoreApplication::processEvents();
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(resultIds().size(), 2);
    EXPECT_EQ(box.searchText(), "nr");

    builderAnswer = true;
    handed.clear();
    box.handleSubmit();
    QCoreApplication::processEvents();
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().spuId, "a");
    EXPECT_EQ(SearchStateNotifier::searchStateProvider().queryName(), "");
    EXPECT_EQ(box.searchText(), "");
    EXPECT_GE(cleared.size(), 1);
    const qsizetype before = focus.size();
    clock.advance(IsDishesLogic::refocusMs - 1);
    EXPECT_EQ(focus.size(), before);
    clock.advance(1);
    EXPECT_EQ(focus.size(), before + 1);

    // Nothing to add: the gate is asked, nothing is handed on.
    box.handleSubmit();
    QCoreApplication::processEvents();
    EXPECT_EQ(handed.size(), 1);
}

TEST_F(GoodsSearchTest, TheKeyboardConfirmEmptiesTheFieldAndShowsTheKeyboardAgain)
{
    IsDishesLogic box;
    QSignalSpy focus(&box, &IsDishesLogic::focusRequested);
    KeyboardProviders::instance().visibility()->hide();
    box.handleTextChanged(QStringLiteral("Tea"));
    clock.advance(IsDishesLogic::debounceMs);
    box.handleKeyboardConfirm();
    QCoreApplication::processEvents();
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().spuId, "c");
    EXPECT_EQ(box.searchText(), "");
    EXPECT_EQ(focus.size(), 1);
    EXPECT_TRUE(KeyboardProviders::instance().visibility()->isVisible());
}

TEST_F(GoodsSearchTest, AnotherPartClearingTheSearchEmptiesTheField)
{
    IsDishesLogic box;
    QSignalSpy cleared(&box, &IsDishesLogic::clearFieldRequested);
    box.handleTextChanged(QStringLiteral("Tea"));
    clock.advance(IsDishesLogic::debounceMs);
    // A result panel added the goods.
    SearchStateNotifier::searchStateProvider().clear();
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(box.searchText(), "");
}

TEST_F(GoodsSearchTest, TheFocusKeeperWaitsWhileADialogIsOpenOrAnotherFieldWasFocused)
{
    IsDishesLogic box;
    QSignalSpy focus(&box, &IsDishesLogic::focusRequested);
    box.onFocusChange(false);
    const int dialog = AppNavigator::instance().showDialog(QUrl(QStringLiteral("qrc:/none.qml")));
    clock.advance(IsDishesLogic::focusKeepMs * 3);
    EXPECT_EQ(focus.size(), 0);
    AppNavigator::instance().closeDialog(dialog);
    clock.advance(IsDishesLogic::focusKeepMs);
    EXPECT_EQ(focus.size(), 1);

    box.onFocusChange(false);
    box.setOtherFocusedLast(true);
    clock.advance(IsDishesLogic::focusKeepMs * 2);
    EXPECT_EQ(focus.size(), 1);
    // The field focused again: the keeper leaves a focused field alone.
    box.onFocusChange(true);
    clock.advance(IsDishesLogic::focusKeepMs * 2);
    EXPECT_EQ(focus.size(), 1);
}

TEST_F(GoodsSearchTest, TheSellingScreenOfTheShopMustBeTheCurrentRoute)
{
    struct Case {
        const char *shopType;
        ShopBusinessModeType mode;
        const char *route;
        bool open;
    };
    const QList<Case> cases = {
        {"1", ShopBusinessModeType::fastFood, "/home", false},
        {"1", ShopBusinessModeType::fastFood, "/table", true},
        {"3", ShopBusinessModeType::fastFood, "/quickMealMain", false},
        {"3", ShopBusinessModeType::fastFood, "/afterOrderMeal", true},
        {"3", ShopBusinessModeType::dinner, "/afterOrderMeal", false},
        {"2", ShopBusinessModeType::dinner, "/afterOrderMeal", false},
        {"2", ShopBusinessModeType::dinner, "/home", true},
    };
    IsDishesLogic box;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.shopType) + c.route);
        shopManager()._shopType = QString::fromLatin1(c.shopType);
        shopManager()._shopBusinessModeType = c.mode;
        AppNavigator::instance().replaceAll(QString::fromLatin1(c.route));
        EXPECT_EQ(box.isDialogOpen(), c.open);
    }
}

TEST_F(GoodsSearchTest, AnEarlierSearchIsClearedWhenABoxStarts)
{
    SearchStateNotifier::searchStateProvider().updateSpuList(QStringLiteral("Tea"));
    IsDishesLogic box;
    QSignalSpy cleared(&box, &IsDishesLogic::clearFieldRequested);
    QSignalSpy focus(&box, &IsDishesLogic::focusRequested);
    box.start();
    EXPECT_EQ(SearchStateNotifier::searchStateProvider().queryName(), "");
    EXPECT_EQ(cleared.size(), 1);
    clock.advance(IsDishesLogic::refocusMs);
    EXPECT_EQ(focus.size(), 1);
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(GoodsSearchTest);
