#include "intl/messages.h"
#include "intl/messages_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include "shared_process.h"

namespace {

Messages::Tables sampleTables()
{
    using T = Messages::Table;
    return {
        {"zh_CN", T{{"cancel", "取消"}, {"onlyCn", "简体"}, {"greet", "你好%s，共%s件"}}},
        {"en_US", T{{"cancel", "Cancel"}, {"onlyUs", "US text"}, {"onlyCn", "Simplified (en)"},
                    {"greet", "Hello %s, %s items"}, {"hkMissing", "from en_US"}}},
        {"zh_HK", T{{"cancel", "取消(繁)"}, {"hkOnly", "繁體"}}},
        {"en_ES", T{{"cancel", "Cancelar"}, {"esOnly", "Solo español"}}},
        {"ja_JP", T{{"cancel", "キャンセル"}}},
        {"id_ID", T{{"cancel", "Batal"}}},
    };
}

struct LookUpCase {
    const char *language;
    const char *country;
    const char *key;
    const char *expected;
};

class LookUpTest : public ::testing::TestWithParam<LookUpCase> {};

TEST_P(LookUpTest, FollowsTheChain)
{
    const LookUpCase c = GetParam();
    Messages messages(sampleTables());
    messages.setLocale(QString::fromUtf8(c.language), QString::fromUtf8(c.country));
    EXPECT_EQ(messages.lookUp(QString::fromUtf8(c.key)), QString::fromUtf8(c.expected))
        << c.language << "_" << c.country << " " << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    Chain, LookUpTest,
    ::testing::Values(
        LookUpCase{"zh", "CN", "cancel", "取消"},              // exact table
        LookUpCase{"zh", "CN", "hkOnly", "繁體"},              // "zh" group is the last zh table
        LookUpCase{"zh", "HK", "onlyCn", "Simplified (en)"},   // zh_HK is its own group: en_US next
        LookUpCase{"zh", "HK", "hkMissing", "from en_US"},
        LookUpCase{"zh", "TW", "cancel", "取消(繁)"},          // no zh_TW table: the zh group
        LookUpCase{"en", "GB", "cancel", "Cancel"},            // English never falls into Spanish
        LookUpCase{"en", "GB", "esOnly", "esOnly"},
        LookUpCase{"en", "ES", "cancel", "Cancelar"},          // Spanish itself still works
        LookUpCase{"en", "ES", "onlyUs", "US text"},
        LookUpCase{"ja", "JP", "onlyUs", "US text"},           // sparse table falls back to en_US
        LookUpCase{"in", "ID", "cancel", "Batal"},             // old language code
        LookUpCase{"fr", "FR", "cancel", "Cancel"},            // empty table
        LookUpCase{"zh", "CN", "no such key", "no such key"},  // the key itself
        LookUpCase{"", "", "cancel", "Cancel"}),
    [](const ::testing::TestParamInfo<LookUpCase> &info) {
        std::string name = std::to_string(info.index) + "_" + info.param.language + "_" +
                           info.param.country + "_" + info.param.key;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(MessagesFill, FillsPlaceholdersInOrder)
{
    struct Case {
        QString text;
        QStringList args;
        QString expected;
    };
    const QList<Case> cases = {
        {"你好%s，共%s件", {"张三", "3"}, "你好张三，共3件"},
        {"%s items", {"2", "extra"}, "2 items"},          // extra arguments ignored
        {"%s and %s", {"one"}, "one and %s"},             // missing argument keeps "%s"
        {"plain", {}, "plain"},
        {"%s", {"50%s off"}, "50%s off"},                 // an argument is not filled again
        {"%s%s", {"a", "b"}, "ab"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Messages::fill(c.text, c.args), c.expected) << c.text.toStdString();

    Messages messages(sampleTables());
    messages.setLocale("en", "US");
    EXPECT_EQ(Messages::fill(messages.lookUp("greet"), {"Li", "4"}), "Hello Li, 4 items");
}

TEST(MessagesTranslator, AnswersQtTrIdAndLeavesOtherContextsAlone)
{
    Messages messages(sampleTables());
    messages.setLocale("zh", "CN");
    ASSERT_TRUE(QCoreApplication::installTranslator(&messages));
    EXPECT_EQ(qtTrId("cancel"), "取消");
    EXPECT_EQ(qtTrId("unknownKey"), "unknownKey");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "cancel"), "cancel");
    messages.setLocale("ja", "JP");
    EXPECT_EQ(qtTrId("cancel"), "キャンセル");
    QCoreApplication::removeTranslator(&messages);
}

TEST(MessagesLanguages, SeventeenTablesWithTheirMenuValues)
{
    const auto &l = Messages::languages();
    ASSERT_EQ(l.size(), 17);
    QStringList tables, menus;
    for (const auto &x : l) {
        tables << x.table;
        menus << x.menuValue;
        EXPECT_EQ(x.table, x.languageCode + "_" + x.countryCode);
    }
    EXPECT_EQ(tables.join(','), "zh_CN,en_US,zh_HK,en_ES,ja_JP,th_TH,vi_VN,ko_KR,ms_MY,ar_SA,id_ID,"
                                "de_DE,fr_FR,pt_PT,tr_TR,it_IT,ug_CN");
    EXPECT_EQ(menus.join(','), "1,3,2,4,5,7,8,6,9,11,10,12,13,14,16,15,17");
    ASSERT_TRUE(Messages::languageOfMenuValue("2").has_value());
    EXPECT_EQ(Messages::languageOfMenuValue("2")->table, "zh_HK");
    EXPECT_FALSE(Messages::languageOfMenuValue("18").has_value());
}

TEST(MessagesTables, ParseSkipsBadEntriesAndRejectsNonObjects)
{
    QString error;
    auto t = Messages::parseTable(R"({"a":"A","n":3,"b":"B"})", &error);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->size(), 2);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(Messages::parseTable("[1,2]").has_value());
    EXPECT_FALSE(Messages::parseTable("{broken").has_value());
}

// The program's own tables: all seventeen load, the telling keys hold what they must, and
// zh_CN and en_US hold the same keys.
TEST(MessagesTables, ProgramTablesLoadAndPairUp)
{
    const Messages::Tables tables = Messages::loadTables(":/Cashier/intl");
    ASSERT_EQ(tables.size(), 17);
    Messages messages(tables);
    const Messages::Table *zh = messages.table("zh_CN");
    const Messages::Table *en = messages.table("en_US");
    ASSERT_TRUE(zh && en);
    EXPECT_GT(zh->size(), 500);
    EXPECT_EQ(zh->value("cashier"), "Tessary收银");
    EXPECT_EQ(en->value("cashier"), "Cashier");
    EXPECT_EQ(zh->value("imageUil"), "assets/images/zh/");
    EXPECT_EQ(en->value("imageUil"), "assets/images/en/");
    EXPECT_FALSE(zh->contains("linking")); // shown as the key itself
    QStringList onlyZh, onlyEn;
    for (auto it = zh->cbegin(); it != zh->cend(); ++it)
        if (!en->contains(it.key()))
            onlyZh << it.key();
    for (auto it = en->cbegin(); it != en->cend(); ++it)
        if (!zh->contains(it.key()))
            onlyEn << it.key();
    EXPECT_TRUE(onlyZh.isEmpty()) << "missing in en_US: " << onlyZh.join(", ").toStdString();
    EXPECT_TRUE(onlyEn.isEmpty()) << "missing in zh_CN: " << onlyEn.join(", ").toStdString();
    const Messages::Table *hk = messages.table("zh_HK");
    ASSERT_TRUE(hk);
    for (auto it = hk->cbegin(); it != hk->cend(); ++it)
        EXPECT_TRUE(zh->contains(it.key())) << "zh_HK key not in zh_CN: " << it.key().toStdString();
}

// The program's tables are read from their folder at first use: a start in one language reads
// only that table, a look-up that falls through reads the next table of the chain then, and a
// table that cannot be read answers with the key.
TEST(MessagesTables, FolderTablesAreReadWhenALookUpFirstNeedsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&dir](const char *name, const QByteArray &json) {
        QFile f(dir.filePath(QString::fromLatin1(name) + ".json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    };
    write("zh_CN", R"({"cancel":"取消"})");
    write("zh_HK", "{broken");
    const std::unique_ptr<Messages> messages = Messages::fromFolder(dir.path());
    messages->setLocale("zh", "CN");
    EXPECT_EQ(messages->lookUp("cancel"), "取消");
    // en_US is written after the first look-up: the fall-through reads it only now.
    write("en_US", R"({"cancel":"Cancel","onlyUs":"US text"})");
    EXPECT_EQ(messages->lookUp("onlyUs"), "US text");
    EXPECT_EQ(messages->lookUp("nowhere"), "nowhere");
    messages->setLocale("zh", "HK");
    EXPECT_EQ(messages->lookUp("cancel"), "Cancel"); // the broken zh_HK is empty: the chain goes on to en_US
    messages->setLocale("en", "US");
    EXPECT_EQ(messages->lookUp("cancel"), "Cancel");
    // keys() gives every table, the ones never looked up included.
    EXPECT_EQ(messages->keys().size(), 17);

    // The program's folder answers exactly like its tables read at once.
    const std::unique_ptr<Messages> lazy = Messages::fromFolder(":/Cashier/intl");
    Messages whole(Messages::loadTables(":/Cashier/intl"));
    for (const char *name : {"zh_CN", "en_US", "zh_HK", "ja_JP"}) {
        const Messages::Table *a = lazy->table(QString::fromLatin1(name));
        const Messages::Table *b = whole.table(QString::fromLatin1(name));
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(*a, *b) << name;
    }
}

// Every language's table in `dir` holds the one key "k" with `text`.
void writeEveryReadAheadTable(const QTemporaryDir &dir, const QByteArray &text)
{
    for (const Messages::Language &l : Messages::languages()) {
        QFile f(dir.filePath(l.table + ".json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"k":")" + text + R"("})");
    }
}

// A start reads its language's tables on another thread ahead of the switch to it: the tables a
// look-up in that language consults first (its own, its language group's) are read there, with the
// codes the switch keeps, and no other; the look-ups after the switch answer from them.
TEST(MessagesTables, ReadAheadReadsTheLanguagesFirstTablesOnItsThread)
{
    struct Case {
        const char *language;
        const char *country;
        QSet<QString> readAhead;
    };
    const Case cases[] = {
        {"zh", "CN", {"zh_CN", "zh_HK"}}, // the group's table is the last listed one
        {"zh", "TW", {"zh_HK"}},          // no table of its own
        {"in", "ID", {"id_ID"}},          // an old code, kept in its current form
        {"en", "ES", {"en_ES", "en_US"}}, // Spanish never stands for English: en_US is the group's
        {"xx", "YY", {}},                 // no table: the fall-back is read when a look-up needs it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.country);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const auto writeAll = [&dir](const QByteArray &text) { writeEveryReadAheadTable(dir, text); };
        writeAll("ahead");
        const std::unique_ptr<Messages> messages = Messages::fromFolder(dir.path());
        std::thread([&] { messages->readAhead(QString::fromLatin1(c.language), QString::fromLatin1(c.country)); }).join();
        // Rewritten after the read-ahead: a table read later holds the new text.
        writeAll("later");
        messages->setLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        EXPECT_EQ(messages->lookUp("k"), c.readAhead.isEmpty() ? "later" : "ahead");
        for (const Messages::Language &l : Messages::languages())
            EXPECT_EQ(messages->table(l.table)->value("k"), c.readAhead.contains(l.table) ? "ahead" : "later") << l.table.toStdString();
    }
}

// Every key the program's code looks up by name (qsTrId("...") in QML and C++, Messages::text
// and MessagesController.text in C++ and QML, the local tr("...") helpers) and every key of the
// tables that choose one at run time (code maps, ticket kinds, platform names, marked
// QT_TRID_NOOP("...")) has a text in each of the seventeen tables; only the keys that
// cashier/intl/table_exceptions.json lets a table leave empty may be empty there.
TEST(MessagesTables, EveryKeyUsedInCodeIsTranslated)
{
    const QString root = QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../../cashier"));
    ASSERT_TRUE(QFile::exists(root + "/main.cpp")) << root.toStdString();
    const Messages::Tables tables = Messages::loadTables(":/Cashier/intl");
    ASSERT_EQ(tables.size(), 17);
    QFile exceptionFile(root + "/intl/table_exceptions.json");
    ASSERT_TRUE(exceptionFile.open(QIODevice::ReadOnly));
    const QJsonObject exceptions = QJsonDocument::fromJson(exceptionFile.readAll()).object();
    ASSERT_FALSE(exceptions.isEmpty());

    static const QRegularExpression use(
        QStringLiteral(R"re((?:qsTrId|qtTrId|QT_TRID_NOOP|\btr|Messages::text|MessagesController\.text)\(\s*)re"
                       R"re((?:QStringLiteral\(\s*|u)?"((?:[^"\\]|\\.)+)")re"));
    QSet<QString> used;
    QDirIterator it(root, {"*.qml", "*.cpp", "*.h", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Comments may show the call forms with placeholder keys; only code counts.
        static const QRegularExpression comment(QStringLiteral(R"((^|\s)//[^\n]*)"));
        const QString text = QString::fromUtf8(f.readAll()).replace(comment, QStringLiteral("\\1"));
        for (auto m = use.globalMatch(text); m.hasNext();)
            used.insert(m.next().captured(1));
    }
    ASSERT_GT(used.size(), 500);
    QStringList missing;
    for (const auto &[name, table] : tables) {
        QSet<QString> mayBeEmpty;
        for (const QJsonValue &key : exceptions.value(name).toObject().value("may_be_empty").toArray())
            mayBeEmpty.insert(key.toString());
        for (const QString &key : std::as_const(used))
            if (!table.contains(key) || (table.value(key).isEmpty() && !mayBeEmpty.contains(key)))
                missing << name + ":" + key;
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " missing or empty: "
                                   << missing.mid(0, 200).join(", ").toStdString();
}

class FakeStore : public LanguageStore {
public:
    MOCK_METHOD(QString, readLanguageCode, (), (override));
    MOCK_METHOD(QString, readCountryCode, (), (override));
    MOCK_METHOD(void, saveLanguage, (const QString &, const QString &), (override));
};

class FakeSubScreen : public SubScreenLanguageSink {
public:
    MOCK_METHOD(void, changeSubLanguage, (const QString &, const QString &), (override));
};

TEST(MessagesController, ChangeLanguageStoresTellsTheCustomerScreenAndSwitches)
{
    Messages messages(sampleTables());
    MessagesController controller(messages);
    auto store = std::make_shared<::testing::StrictMock<FakeStore>>();
    ::testing::StrictMock<FakeSubScreen> sub;
    controller.setLanguageStore(store);
    controller.setSubScreenSink(&sub);
    int changes = 0;
    QObject::connect(&controller, &MessagesController::languageChanged, [&] { ++changes; });

    EXPECT_CALL(*store, saveLanguage(QString("ja"), QString("JP")));
    EXPECT_CALL(sub, changeSubLanguage(QString("ja"), QString("JP")));
    controller.changeLanguage("ja", "JP");
    EXPECT_EQ(messages.lookUp("cancel"), "キャンセル");
    EXPECT_EQ(controller.tableName(), "ja_JP");
    EXPECT_EQ(changes, 1);

    // Customer screen closed: only the store and the main window change.
    controller.setSubScreenSink(nullptr);
    EXPECT_CALL(*store, saveLanguage(QString("en"), QString("US")));
    controller.changeLanguage("en", "US");
    EXPECT_EQ(messages.lookUp("cancel"), "Cancel");
    EXPECT_EQ(changes, 2);
}

// The start reads the stored language's tables on a pooled thread before it switches to them.
TEST(MessagesController, ReadsTheStartLanguagesTablesAheadOnAPooledThread)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto writeAll = [&dir](const QByteArray &text) { writeEveryReadAheadTable(dir, text); };
    writeAll("ahead");
    const std::unique_ptr<Messages> messages = Messages::fromFolder(dir.path());
    MessagesController controller(*messages);
    auto store = std::make_shared<::testing::NiceMock<FakeStore>>();
    controller.setLanguageStore(store);
    ON_CALL(*store, readLanguageCode()).WillByDefault(::testing::Return(QString("ja")));
    ON_CALL(*store, readCountryCode()).WillByDefault(::testing::Return(QString("JP")));
    controller.readAheadStoredOrPlatformLocale();
    QThreadPool::globalInstance()->waitForDone();
    writeAll("later");
    controller.applyStoredOrPlatformLocale();
    EXPECT_EQ(messages->lookUp("k"), "ahead");
    EXPECT_EQ(messages->table("en_US")->value("k"), "later");
}

TEST(MessagesController, StartLanguageIsTheStoredOneOrThePlatformOne)
{
    Messages messages(sampleTables());
    MessagesController controller(messages);
    auto store = std::make_shared<::testing::NiceMock<FakeStore>>();
    controller.setLanguageStore(store);
    ON_CALL(*store, readLanguageCode()).WillByDefault(::testing::Return(QString("zh")));
    ON_CALL(*store, readCountryCode()).WillByDefault(::testing::Return(QString("HK")));
    EXPECT_CALL(*store, saveLanguage).Times(0);
    controller.applyStoredOrPlatformLocale();
    EXPECT_EQ(messages.lookUp("cancel"), "取消(繁)");

    ON_CALL(*store, readLanguageCode()).WillByDefault(::testing::Return(QString()));
    controller.applyStoredOrPlatformLocale();
    const QString system = QLocale::system().name();
    EXPECT_EQ(controller.tableName(), system.contains('_') ? system : system + "_");
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(MessagesTables);
