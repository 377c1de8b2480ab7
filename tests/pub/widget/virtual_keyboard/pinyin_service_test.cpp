#include "pub/widget/virtual_keyboard/pinyin_service.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

void loadText(PinyinService &service, QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("dict.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    service.setAssetPath(path);
    QCoro::waitFor(service.init());
}

TEST(PinyinService, TheGeneratedDictionaryOffersTheCommonCharactersFirst)
{
    PinyinService &service = PinyinService::instance();
    EXPECT_TRUE(service.getCandidates(QStringLiteral("ni")).isEmpty()); // not loaded yet
    QCoro::waitFor(service.init());
    ASSERT_TRUE(service.isLoaded());
    EXPECT_GT(service.size(), 350);

    const QStringList ni = service.getCandidates(QStringLiteral("ni"));
    ASSERT_GE(ni.size(), 3);
    EXPECT_TRUE(ni.mid(0, 3).contains(QStringLiteral("你"))) << ni.mid(0, 10).join(' ').toStdString();
    EXPECT_TRUE(service.getCandidates(QStringLiteral("shi")).mid(0, 3).contains(QStringLiteral("是")));
    EXPECT_EQ(service.getCandidates(QStringLiteral("de")).value(0), QStringLiteral("的"));
    // ü is typed as v; tones are gone.
    EXPECT_TRUE(service.getCandidates(QStringLiteral("nv")).contains(QStringLiteral("女")));
    EXPECT_TRUE(service.getCandidates(QStringLiteral("lv")).contains(QStringLiteral("绿")));
    // Only standard simplified characters: the traditional form of "you" is not offered.
    EXPECT_FALSE(service.getCandidates(QStringLiteral("ni")).contains(QStringLiteral("妳")));
    // Whole compositions only: no prefixes, no capitals, no tone marks.
    EXPECT_FALSE(service.getCandidates(QStringLiteral("n")).contains(QStringLiteral("你")));
    EXPECT_TRUE(service.getCandidates(QStringLiteral("nih")).isEmpty());
    EXPECT_TRUE(service.getCandidates(QStringLiteral("Ni")).isEmpty());
    EXPECT_TRUE(service.getCandidates(QStringLiteral("nǐ")).isEmpty());
    EXPECT_TRUE(service.getCandidates(QString()).isEmpty());
}

// The test runner parses the built-in asset once before it forks the cases: a read of it gives what
// a parse of the asset itself gives, and a file of another path is still read as it is.
TEST(PinyinService, TheBuiltInAssetParsedAheadReadsAsTheAssetItself)
{
    PinyinService::parseBuiltInAssetAhead();
    QFile asset(PinyinService::defaultAssetPath());
    ASSERT_TRUE(asset.open(QIODevice::ReadOnly));
    const std::optional<PinyinService::Dictionary> direct = PinyinService::parse(asset.readAll());
    ASSERT_TRUE(direct);

    PinyinService service;
    QCoro::waitFor(service.init());
    ASSERT_EQ(service.size(), int(direct->size()));
    for (auto it = direct->cbegin(); it != direct->cend(); ++it)
        ASSERT_EQ(service.getCandidates(it.key()), it.value()) << it.key().toStdString();

    QTemporaryDir dir;
    loadText(service, dir, R"({"ni":["呢"]})");
    EXPECT_EQ(service.getCandidates(QStringLiteral("ni")), QStringList{QStringLiteral("呢")});
    EXPECT_EQ(service.size(), 1);
}

// A start reads the dictionary ahead on a pooled thread: the init() that follows takes that read
// (the file as it was then), unless another path was set since; without a read-ahead, init()
// reads the file as it is.
TEST(PinyinService, InitTakesTheReadAheadOfItsOwnPathOnly)
{
    struct Case {
        const char *name;
        bool readAhead;
        bool otherPathSetAfter;
        const char *candidate;
    };
    const Case cases[] = {
        {"read ahead", true, false, "早"},
        {"read ahead of a path set anew", true, true, "晚"},
        {"no read-ahead", false, false, "晚"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        auto write = [&dir](const QString &name, const QByteArray &text) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
            return file.fileName();
        };
        PinyinService service;
        service.setAssetPath(write(QStringLiteral("dict.json"), R"({"zao":["早"]})"));
        if (c.readAhead)
            service.readAhead();
        QThreadPool::globalInstance()->waitForDone();
        // Rewritten once any read-ahead has ended.
        write(QStringLiteral("dict.json"), R"({"zao":["晚"]})");
        if (c.otherPathSetAfter)
            service.setAssetPath(write(QStringLiteral("other.json"), R"({"zao":["晚"]})"));
        QCoro::waitFor(service.init());
        EXPECT_EQ(service.getCandidates(QStringLiteral("zao")), QStringList{QString::fromUtf8(c.candidate)});
    }
}

TEST(PinyinService, CandidatesKeepTheFileOrderAndMatchTheWholeKeyOnly)
{
    QTemporaryDir dir;
    PinyinService service;
    loadText(service, dir, R"({"ni":["泥","你","尼"],"nihao":["你好"],"a":[]})");
    EXPECT_EQ(service.getCandidates(QStringLiteral("ni")),
              (QStringList{QStringLiteral("泥"), QStringLiteral("你"), QStringLiteral("尼")}));
    EXPECT_EQ(service.getCandidates(QStringLiteral("nihao")), QStringList{QStringLiteral("你好")});
    EXPECT_TRUE(service.getCandidates(QStringLiteral("a")).isEmpty());
    EXPECT_TRUE(service.getCandidates(QStringLiteral("nih")).isEmpty());
    EXPECT_TRUE(service.getCandidates(QStringLiteral("n")).isEmpty());
}

TEST(PinyinService, AnyFaultInTheAssetGivesAnEmptyDictionaryAsAWhole)
{
    const QList<QByteArray> broken = {
        "",                                    // empty file
        "{\"ni\":[\"你\"",                     // cut off
        "[\"你\"]",                            // top level not an object
        R"({"ni":["你"],"hao":3})",            // a value that is a number
        R"({"ni":["你"],"hao":"好"})",         // a value that is a string
        R"({"ni":["你",1],"hao":["好"]})",     // an element that is not a string
        R"({"ni":["你"],"hao":[["好"]]})",     // an element that is an array
    };
    for (const QByteArray &text : broken) {
        QTemporaryDir dir;
        PinyinService service;
        loadText(service, dir, R"({"ni":["你"]})");
        ASSERT_EQ(service.getCandidates(QStringLiteral("ni")).size(), 1);
        loadText(service, dir, text);
        EXPECT_TRUE(service.isLoaded()) << text.toStdString();
        EXPECT_EQ(service.size(), 0) << text.toStdString();
        EXPECT_TRUE(service.getCandidates(QStringLiteral("ni")).isEmpty()) << text.toStdString();
    }

    PinyinService missing;
    missing.setAssetPath(QStringLiteral("/nonexistent/pinyin_dict.json"));
    QCoro::waitFor(missing.init());
    EXPECT_TRUE(missing.isLoaded());
    EXPECT_EQ(missing.size(), 0);
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PinyinService);
