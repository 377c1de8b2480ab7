// Two different Chinese texts shown together must not read the same in another language: a reader
// of that language could not tell the two apart (German "Anzahlung" for both 订金 and 定金 in one
// choice). The rule looks at the keys one screen uses: the qsTrId keys of its views and the key
// literals of its controllers' C++ sources and headers, all the files of one folder being one
// screen (a view shows what its controller words). It names every pair of keys whose zh_CN texts
// differ while one table gives them the same translation. Where two Chinese words are true
// synonyms, one key serves both, so no pair is left to name.

#include "intl/messages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>
#include "shared_process.h"

#include <map>

namespace text_pairs {

// The keys of one screen, by the folder of its views and controllers.
struct KeyUser {
    QString file;
    QSet<QString> keys;
};

// Two keys of one user with different zh_CN texts and the same text in `table`.
struct SameTextPair {
    QString table;
    QString text;
    QStringList keys; // sorted
    QString user;
    bool operator==(const SameTextPair &) const = default;
};

QString sourceFolder()
{
    const QString other = qEnvironmentVariable("CASHIER_SOURCE_FOLDER");
    return other.isEmpty() ? QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../../cashier")) : other;
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A view's keys: the literal keys of its qsTrId calls.
QSet<QString> viewKeys(const QString &qml, const Messages::Table &zh)
{
    static const QRegularExpression call(QStringLiteral(R"(qsTrId\(\s*"([^"\\\n]+)\")"));
    QSet<QString> keys;
    for (auto it = call.globalMatch(qml); it.hasNext();)
        if (const QString key = it.next().captured(1); zh.contains(key))
            keys.insert(key);
    return keys;
}

// A controller's keys: every string literal that is a key. A bare lower-case word ("name",
// "remark") is also a record's field name, so it counts only on a line that asks for a text.
QSet<QString> controllerKeys(const QString &source, const Messages::Table &zh)
{
    static const QRegularExpression literal(QStringLiteral(R"("([^"\\\n]+)\")"));
    static const QRegularExpression bareWord(QStringLiteral("^[a-z]+$"));
    QSet<QString> keys;
    for (const QString &line : source.split(u'\n')) {
        if (!line.contains(u'"'))
            continue;
        const bool asksText = line.contains(QStringLiteral("Messages::text"));
        for (auto it = literal.globalMatch(line); it.hasNext();) {
            const QString key = it.next().captured(1);
            if (zh.contains(key) && (asksText || !bareWord.match(key).hasMatch()))
                keys.insert(key);
        }
    }
    return keys;
}

// The screens of `files` (each a path relative to the source tree and its text): the views and
// controllers of one folder are one screen.
QList<KeyUser> screenKeyUsers(const QList<std::pair<QString, QString>> &files, const Messages::Table &zh)
{
    std::map<QString, QSet<QString>> screens;
    for (const auto &[relative, text] : files)
        screens[QFileInfo(relative).path()] += relative.endsWith(QStringLiteral(".qml")) ? viewKeys(text, zh) : controllerKeys(text, zh);
    QList<KeyUser> users;
    for (auto &[folder, keys] : screens)
        users.append({folder, std::move(keys)});
    return users;
}

// Every screen of the program's source tree (the tables' own folder aside).
QList<KeyUser> programKeyUsers(const Messages::Table &zh)
{
    const QString root = sourceFolder();
    QList<std::pair<QString, QString>> files;
    QDirIterator it(root, {QStringLiteral("*.qml"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (!relative.startsWith(QStringLiteral("intl/")))
            files.append({relative, readText(path)});
    }
    return screenKeyUsers(files, zh);
}

// The rule.
QList<SameTextPair> sameTextPairs(const Messages::Table &zh, const QList<std::pair<QString, Messages::Table>> &tables,
                                  const QList<KeyUser> &users)
{
    QList<SameTextPair> found;
    for (const KeyUser &user : users) {
        QStringList keys(user.keys.cbegin(), user.keys.cend());
        keys.sort();
        for (const auto &[name, table] : tables) {
            if (name == u"zh_CN")
                continue;
            std::map<QString, QStringList> byText; // folded translation → keys
            for (const QString &key : keys)
                if (const QString text = table.value(key).trimmed(); !text.isEmpty())
                    byText[text.toCaseFolded()] << key;
            for (const auto &[text, same] : byText) {
                QSet<QString> chinese;
                for (const QString &key : same)
                    chinese.insert(zh.value(key).trimmed());
                if (chinese.size() > 1)
                    found.append({name, table.value(same.first()).trimmed(), same, user.file});
            }
        }
    }
    return found;
}

std::string report(const QList<SameTextPair> &pairs, qsizetype limit = 400)
{
    QString out = QString::number(pairs.size()) + QStringLiteral(" pairs (table | text | keys | used by):\n");
    for (qsizetype i = 0; i < std::min(limit, pairs.size()); ++i)
        out += QStringLiteral("  %1 | \"%2\" | %3 | %4\n")
                   .arg(pairs[i].table, pairs[i].text, pairs[i].keys.join(QStringLiteral(", ")), pairs[i].user);
    if (pairs.size() > limit)
        out += QStringLiteral("  ... and %1 more\n").arg(pairs.size() - limit);
    return out.toStdString();
}

TEST(InterfaceTextPairs, KeysShownTogetherReadApartInEveryTable)
{
    QList<std::pair<QString, Messages::Table>> tables;
    Messages::Table zh;
    const QString intl = sourceFolder() + QStringLiteral("/intl/");
    for (const Messages::Language &language : Messages::languages()) {
        QFile f(intl + language.table + QStringLiteral(".json"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        tables.append({language.table, Messages::parseTable(f.readAll()).value_or(Messages::Table{})});
        if (language.table == u"zh_CN")
            zh = tables.last().second;
    }
    ASSERT_EQ(tables.size(), 17);
    ASSERT_GT(zh.size(), 1000);
    const QList<KeyUser> users = programKeyUsers(zh);
    qsizetype screens = 0;
    for (const KeyUser &user : users)
        screens += !user.keys.isEmpty();
    ASSERT_GT(screens, 100) << "the program's screens are read";
    const QList<SameTextPair> pairs = sameTextPairs(zh, tables, users);
    EXPECT_TRUE(pairs.isEmpty()) << report(pairs);
}

// The planted cases: a view and a controller of a small program, with a German table.
TEST(InterfaceTextPairs, NamesThePlantedPairs)
{
    const Messages::Table zh{{"deposit", "订金"}, {"earnest", "定金"},    {"refundKind", "退款类型"},
                             {"refundWay", "退款方式"}, {"reprint", "补打"}, {"cancel", "取消"},
                             {"close", "关闭"}};
    const Messages::Table de{{"deposit", "Anzahlung"},      {"earnest", "anzahlung "},   {"refundKind", "Erstattungsart"},
                             {"refundWay", "Erstattungsart"}, {"reprint", "Nachdrucken"}, {"cancel", "Abbrechen"},
                             {"close", "Abbrechen"}};
    const Messages::Table en{{"deposit", "Deposit"}, {"earnest", "Earnest money"}, {"refundKind", "Refund type"},
                             {"refundWay", "Refund method"}, {"reprint", "Reprint"}, {"cancel", "Cancel"},
                             {"close", "Close"}};
    const QString view = QStringLiteral(R"(Item {
        AppText { text: qsTrId("refundKind") }
        AppText { text: qsTrId("refundWay") }
        AppText { text: qsTrId("reprint") }
        AppText { text: qsTrId("stray") }
    })");
    const QString controller = QStringLiteral(R"(QString kind(bool earnest)
    {
        return Messages::text(earnest ? "earnest" : "deposit");
    }
    const QString field = json["cancel"];
    const QString word = Messages::text("close");
    )");
    EXPECT_EQ(viewKeys(view, zh), (QSet<QString>{"refundKind", "refundWay", "reprint"}));
    EXPECT_EQ(controllerKeys(controller, zh), (QSet<QString>{"earnest", "deposit", "close"})) << "a bare field name is no key";
    // The views and controllers of one folder are one screen: the view's "cancel" and its
    // controller's "close" read the same there. On different screens they are never named.
    const QString cancelView = QStringLiteral(R"(Item { AppText { text: qsTrId("cancel") } })");
    const QString closeController = QStringLiteral(R"(const QString word = Messages::text("close");)");
    const QList<KeyUser> users = screenKeyUsers({{QStringLiteral("refund/Refund.qml"), view},
                                                 {QStringLiteral("deposit/deposit_state.cpp"), controller},
                                                 {QStringLiteral("shift/ShiftView.qml"), cancelView},
                                                 {QStringLiteral("shift/shift_state.h"), closeController},
                                                 {QStringLiteral("other/Other.qml"), cancelView},
                                                 {QStringLiteral("third/third_state.cpp"), closeController}},
                                                zh);
    ASSERT_EQ(users.size(), 5);
    const QList<SameTextPair> pairs = sameTextPairs(zh, {{"zh_CN", zh}, {"en_US", en}, {"de_DE", de}}, users);
    const QList<SameTextPair> expected{
        {"de_DE", "Anzahlung", {"deposit", "earnest"}, "deposit"},
        {"de_DE", "Erstattungsart", {"refundKind", "refundWay"}, "refund"},
        {"de_DE", "Abbrechen", {"cancel", "close"}, "shift"},
    };
    EXPECT_EQ(pairs, expected) << report(pairs);

    // One key for two true synonyms leaves nothing to name; two keys with one Chinese text neither.
    const Messages::Table zhSame{{"refundKind", "退款方式"}, {"refundWay", "退款方式"}};
    EXPECT_TRUE(sameTextPairs(zhSame, {{"de_DE", de}}, {{QStringLiteral("refund"), viewKeys(view, zhSame)}}).isEmpty());
}

} // namespace text_pairs
