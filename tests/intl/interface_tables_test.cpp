// The rules every interface table keeps, run over the program's seventeen tables as committed in
// the source tree. Each rule is a function of the tables as data, so that each is also seen to
// catch a planted fault in a small table of its own. The list of allowed exceptions is
// cashier/intl/table_exceptions.json; the glossaries are cashier/intl/glossary/<table>.tsv.

#include "intl/messages.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>
#include "shared_process.h"

#include <map>

namespace {

// One thing wrong in one table: what is wrong, at which key, with its text.
struct TableProblem {
    QString table;
    QString key;
    QString text;
    QString what;
};
using TableProblems = QList<TableProblem>;

// The keys a table may leave out of a rule.
struct TableExceptionList {
    QSet<QString> mayBeEmpty = {};
    QSet<QString> mayDropArguments = {};
    QSet<QString> mayEqualEnUS = {};
};
using TableExceptionLists = std::map<QString, TableExceptionList>;

// One glossary row: a term in zh_CN and en_US and the one word the table uses for it.
struct GlossaryTerm {
    QString zh;
    QString en;
    QString term;
};
// A glossary file read: its header, its terms and the rows that are not terms.
struct Glossary {
    QStringList header;
    QList<GlossaryTerm> terms;
    QStringList badRows;
};

// Everything the rules look at.
struct TableSet {
    Messages::Table zh;
    Messages::Table en;
    QList<std::pair<QString, Messages::Table>> tables; // every table under check, by name
    TableExceptionLists exceptions;
    std::map<QString, Glossary> glossaries; // by table; a missing entry means no glossary file
};

const TableExceptionList &exceptionsOf(const TableSet &set, const QString &table)
{
    static const TableExceptionList none;
    const auto it = set.exceptions.find(table);
    return it == set.exceptions.end() ? none : it->second;
}

// The tables written in Latin script and those whose own script every worded text carries.
const QSet<QString> &latinScriptTables()
{
    static const QSet<QString> tables{"en_ES", "vi_VN", "ms_MY", "id_ID", "de_DE",
                                      "fr_FR", "pt_PT", "tr_TR", "it_IT"};
    return tables;
}

const std::map<QString, QRegularExpression> &ownScriptOfTables()
{
    static const QRegularExpression arabic(QStringLiteral("[\\x{0600}-\\x{06ff}\\x{0750}-\\x{077f}\\x{fb50}-\\x{fdff}\\x{fe70}-\\x{feff}]"));
    static const std::map<QString, QRegularExpression> scripts{
        {"th_TH", QRegularExpression(QStringLiteral("[\\x{0e00}-\\x{0e7f}]"))},
        {"ar_SA", arabic},
        {"ug_CN", arabic},
        {"ko_KR", QRegularExpression(QStringLiteral("[\\x{ac00}-\\x{d7af}\\x{1100}-\\x{11ff}\\x{3130}-\\x{318f}]"))},
        {"ja_JP", QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"))},
    };
    return scripts;
}

// Han characters and the CJK punctuation and full-width forms that come with them.
const QRegularExpression &hanCharacters()
{
    static const QRegularExpression han(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return han;
}

const QRegularExpression &latinLetter()
{
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    return letter;
}

// The keys whose value is a path, not wording: it keeps its landed value in every table.
const QString imageFolderKey = QStringLiteral("imageUil");

QString imageFolderOfTable(const QString &table)
{
    return table == u"zh_CN" || table == u"zh_HK" || table == u"ug_CN" ? QStringLiteral("assets/images/zh/")
                                                                       : QStringLiteral("assets/images/en/");
}

const QString brandWord = QStringLiteral("Tessary");

struct ArgumentCount {
    qsizetype s = 0;
    qsizetype one = 0;
    bool operator==(const ArgumentCount &) const = default;
};
ArgumentCount argumentsOf(const QString &text) { return {text.count(u"%s"), text.count(u"%1")}; }

QString countText(ArgumentCount c) { return QString::number(c.s) + QStringLiteral("×%s ") + QString::number(c.one) + QStringLiteral("×%1"); }

// ---- the rules ----

// Each table holds exactly zh_CN's keys.
TableProblems keyProblems(const TableSet &set)
{
    TableProblems problems;
    for (const auto &[name, table] : set.tables) {
        for (auto it = set.zh.cbegin(); it != set.zh.cend(); ++it)
            if (!table.contains(it.key()))
                problems.append({name, it.key(), it.value(), QStringLiteral("missing (zh_CN's text shown)")});
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            if (!set.zh.contains(it.key()))
                problems.append({name, it.key(), it.value(), QStringLiteral("not a zh_CN key")});
    }
    return problems;
}

// No text is empty unless the table lists its key under "may_be_empty".
TableProblems emptyTextProblems(const TableSet &set)
{
    TableProblems problems;
    for (const auto &[name, table] : set.tables) {
        const TableExceptionList &allowed = exceptionsOf(set, name);
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            if (it.value().isEmpty() && it.key() != imageFolderKey && !allowed.mayBeEmpty.contains(it.key()))
                problems.append({name, it.key(), it.value(), QStringLiteral("empty")});
    }
    return problems;
}

// A text fills as many arguments as zh_CN's, in the same order. A key under
// "may_drop_arguments" may leave out trailing ones (fewer, never more): arguments fill in turn,
// so a text with fewer simply never shows the last ones.
TableProblems argumentProblems(const TableSet &set)
{
    TableProblems problems;
    for (const auto &[name, table] : set.tables) {
        const TableExceptionList &allowed = exceptionsOf(set, name);
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            // An empty text is the empty-text rule's to name.
            if (it.key() == imageFolderKey || !set.zh.contains(it.key())
                || (it.value().isEmpty() && !allowed.mayBeEmpty.contains(it.key())))
                continue;
            const ArgumentCount own = argumentsOf(it.value());
            const ArgumentCount zh = argumentsOf(set.zh.value(it.key()));
            const bool fewerAllowed = allowed.mayDropArguments.contains(it.key()) && own.s <= zh.s && own.one <= zh.one;
            if (own != zh && !fewerAllowed)
                problems.append({name, it.key(), it.value(),
                                 QStringLiteral("arguments %1, zh_CN %2").arg(countText(own), countText(zh))});
        }
    }
    return problems;
}

// Each table is written in its script: the Latin-script tables (and en_US) hold no Han
// characters; Thai, Arabic-script, Korean and Japanese tables carry their script in every text
// that is wording in en_US, unless the key is under "may_equal_en_US" (codes, units, names).
TableProblems scriptProblems(const TableSet &set)
{
    TableProblems problems;
    for (const auto &[name, table] : set.tables) {
        const TableExceptionList &allowed = exceptionsOf(set, name);
        const auto own = ownScriptOfTables().find(name);
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (it.key() == imageFolderKey || it.value().isEmpty())
                continue;
            if (latinScriptTables().contains(name) || name == u"en_US") {
                if (it.value().contains(hanCharacters()))
                    problems.append({name, it.key(), it.value(), QStringLiteral("Han or full-width characters")});
            } else if (own != ownScriptOfTables().end()) {
                if (!it.value().contains(own->second) && set.en.value(it.key()).contains(latinLetter())
                    && !allowed.mayEqualEnUS.contains(it.key()))
                    problems.append({name, it.key(), it.value(), QStringLiteral("not in the table's script")});
            }
        }
    }
    return problems;
}

// A Latin-script text that is en_US's own text was left untranslated, unless the key is under
// "may_equal_en_US".
TableProblems sameAsEnglishProblems(const TableSet &set)
{
    TableProblems problems;
    for (const auto &[name, table] : set.tables) {
        if (!latinScriptTables().contains(name))
            continue;
        const TableExceptionList &allowed = exceptionsOf(set, name);
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            if (it.key() != imageFolderKey && set.en.contains(it.key()) && it.value() == set.en.value(it.key())
                && it.value().contains(latinLetter()) && !allowed.mayEqualEnUS.contains(it.key()))
                problems.append({name, it.key(), it.value(), QStringLiteral("same as en_US")});
    }
    return problems;
}

// The brand is never translated: a text whose zh_CN and en_US texts carry it carries it too.
TableProblems brandProblems(const TableSet &set)
{
    TableProblems problems;
    for (const auto &[name, table] : set.tables)
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            if (set.zh.value(it.key()).contains(brandWord) && set.en.value(it.key()).contains(brandWord)
                && !it.value().contains(brandWord))
                problems.append({name, it.key(), it.value(), QStringLiteral("the brand Tessary is lost")});
    return problems;
}

// The picture folder keeps its landed value.
TableProblems imageFolderProblems(const TableSet &set)
{
    TableProblems problems;
    for (const auto &[name, table] : set.tables)
        if (table.value(imageFolderKey) != imageFolderOfTable(name))
            problems.append({name, imageFolderKey, table.value(imageFolderKey),
                             QStringLiteral("should be ") + imageFolderOfTable(name)});
    return problems;
}

// Every table but zh_CN, en_US and zh_HK has a glossary, and each of its terms is rendered by the
// same word in every text of the table whose zh_CN and en_US texts hold the term (letter case
// aside).
TableProblems glossaryProblems(const TableSet &set)
{
    TableProblems problems;
    for (const auto &[name, table] : set.tables) {
        const auto found = set.glossaries.find(name);
        if (found == set.glossaries.end()) {
            if (name != u"zh_CN" && name != u"en_US" && name != u"zh_HK")
                problems.append({name, QString(), QString(), QStringLiteral("no glossary/%1.tsv").arg(name)});
            continue;
        }
        const Glossary &glossary = found->second;
        if (!glossary.header.isEmpty() && glossary.header.mid(0, 3) != QStringList{"zh_CN", "en_US", name})
            problems.append({name, QString(), glossary.header.join(u'\t'),
                             QStringLiteral("glossary header must be zh_CN, en_US, ") + name});
        for (const QString &row : glossary.badRows)
            problems.append({name, QString(), row, QStringLiteral("glossary row needs three terms")});
        for (const GlossaryTerm &term : glossary.terms) {
            const QString en = term.en.toLower();
            const QString own = term.term.toLower();
            for (auto it = set.zh.cbegin(); it != set.zh.cend(); ++it) {
                if (!it.value().contains(term.zh) || !set.en.value(it.key()).toLower().contains(en)
                    || !table.contains(it.key()))
                    continue;
                if (!table.value(it.key()).toLower().contains(own))
                    problems.append({name, it.key(), table.value(it.key()),
                                     QStringLiteral("glossary %1 / %2 → %3 not used").arg(term.zh, term.en, term.term)});
            }
        }
    }
    return problems;
}

// ---- reading ----

Glossary parseGlossary(const QString &text)
{
    Glossary glossary;
    bool first = true;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList cells = line.split(u'\t');
        if (first) {
            glossary.header = cells;
            first = false;
            continue;
        }
        const bool complete = cells.size() == 3
            && std::all_of(cells.cbegin(), cells.cend(), [](const QString &c) { return !c.trimmed().isEmpty(); });
        if (complete)
            glossary.terms.append({cells.at(0), cells.at(1), cells.at(2)});
        else
            glossary.badRows.append(line);
    }
    return glossary;
}

TableExceptionLists parseExceptions(const QByteArray &json, QString *error)
{
    TableExceptionLists lists;
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (!document.isObject()) {
        *error = parse.errorString();
        return lists;
    }
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject block = it.value().toObject();
        auto keys = [&block](const char *kind) {
            QSet<QString> out;
            for (const QJsonValue &v : block.value(QLatin1String(kind)).toArray())
                out.insert(v.toString());
            return out;
        };
        lists[it.key()] = {keys("may_be_empty"), keys("may_drop_arguments"), keys("may_equal_en_US")};
    }
    return lists;
}

// The source tree's tables; CASHIER_INTL_FOLDER names another folder of the same form (a scratch
// copy of tables being written).
QString sourceIntlFolder()
{
    const QString other = qEnvironmentVariable("CASHIER_INTL_FOLDER");
    return other.isEmpty() ? QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../../cashier/intl")) : other;
}

QByteArray readSourceFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program's seventeen tables, their exception list and glossaries, from the source tree.
const TableSet &programTables()
{
    static const TableSet set = [] {
        TableSet s;
        const QString folder = sourceIntlFolder();
        for (const Messages::Language &language : Messages::languages()) {
            const QByteArray json = readSourceFile(folder + u'/' + language.table + QStringLiteral(".json"));
            s.tables.append({language.table, Messages::parseTable(json).value_or(Messages::Table{})});
            if (QFile::exists(folder + QStringLiteral("/glossary/") + language.table + QStringLiteral(".tsv")))
                s.glossaries[language.table] = parseGlossary(QString::fromUtf8(
                    readSourceFile(folder + QStringLiteral("/glossary/") + language.table + QStringLiteral(".tsv"))));
        }
        for (const auto &[name, table] : s.tables) {
            if (name == u"zh_CN")
                s.zh = table;
            if (name == u"en_US")
                s.en = table;
        }
        QString error;
        s.exceptions = parseExceptions(readSourceFile(folder + QStringLiteral("/table_exceptions.json")), &error);
        return s;
    }();
    return set;
}

// The problems as one table for the log, at most `limit` rows of it.
std::string problemReport(const TableProblems &problems, qsizetype limit = 80)
{
    QString out = QString::number(problems.size()) + QStringLiteral(" problems (table | key | what | text):\n");
    for (qsizetype i = 0; i < std::min(limit, problems.size()); ++i) {
        const TableProblem &p = problems.at(i);
        out += QStringLiteral("  %1 | %2 | %3 | \"%4\"\n").arg(p.table, p.key, p.what, p.text);
    }
    if (problems.size() > limit)
        out += QStringLiteral("  ... and %1 more\n").arg(problems.size() - limit);
    return out.toStdString();
}

// ---- the rules over the program's tables ----

struct InterfaceTableRule {
    const char *name;
    TableProblems (*check)(const TableSet &);
};

const InterfaceTableRule interfaceTableRules[] = {
    {"EachHoldsExactlyZhCnKeys", keyProblems},
    {"NoEmptyTextOutsideTheExceptions", emptyTextProblems},
    {"ArgumentsAsZhCn", argumentProblems},
    {"WrittenInTheTablesScript", scriptProblems},
    {"LatinTextsAreNotEnUsTexts", sameAsEnglishProblems},
    {"TheBrandIsKept", brandProblems},
    {"ThePictureFolderKeepsItsValue", imageFolderProblems},
    {"GlossaryTermsAreRenderedTheSameWay", glossaryProblems},
};

void PrintTo(const InterfaceTableRule &rule, std::ostream *os) { *os << rule.name; }

class InterfaceTables : public ::testing::TestWithParam<InterfaceTableRule> {};

TEST_P(InterfaceTables, ProgramTablesKeepTheRule)
{
    const TableSet &set = programTables();
    ASSERT_EQ(set.tables.size(), 17);
    ASSERT_GT(set.zh.size(), 1000) << sourceIntlFolder().toStdString();
    ASSERT_EQ(set.exceptions.size(), 17) << "table_exceptions.json has a block for every table";
    const TableProblems problems = GetParam().check(set);
    EXPECT_TRUE(problems.isEmpty()) << problemReport(problems);
}

INSTANTIATE_TEST_SUITE_P(Rules, InterfaceTables, ::testing::ValuesIn(interfaceTableRules),
                         [](const ::testing::TestParamInfo<InterfaceTableRule> &info) { return std::string(info.param.name); });

// ---- each rule catches its fault ----

// A small set: zh_CN, en_US and one table named `name` holding `table`.
TableSet plantedSet(const QString &name, Messages::Table table, TableExceptionList allowed = {},
                    std::optional<Glossary> glossary = Glossary{})
{
    TableSet s;
    s.zh = {{"cancel", "取消"},
            {"items", "共%s件，%s元"},
            {"first", "第%1页"},
            {"order", "订单"},
            {"orderNo", "订单号"},
            {"refund", "退款订单"},
            {"unit", "张"},
            {"brand", "Tessary收银"},
            {"imageUil", "assets/images/zh/"}};
    s.en = {{"cancel", "Cancel"},
            {"items", "%s items, %s yuan"},
            {"first", "Page %1"},
            {"order", "Order"},
            {"orderNo", "Order No."},
            {"refund", "Refund order"},
            {"unit", ""},
            {"brand", "Tessary Cashier"},
            {"imageUil", "assets/images/en/"}};
    s.tables = {{name, std::move(table)}};
    s.exceptions[name] = std::move(allowed);
    if (glossary)
        s.glossaries[name] = std::move(*glossary);
    return s;
}

// A sound German table for the set above, and each fault planted into a copy of it.
Messages::Table soundGerman()
{
    return {{"cancel", "Abbrechen"},
            {"items", "%s Artikel, %s Yuan"},
            {"first", "Seite %1"},
            {"order", "Bestellung"},
            {"orderNo", "Bestellungsnr."},
            {"refund", "Bestellung erstatten"},
            {"unit", "Stk."},
            {"brand", "Tessary Kasse"},
            {"imageUil", "assets/images/en/"}};
}

Glossary germanGlossary() { return parseGlossary(QStringLiteral("zh_CN\ten_US\tde_DE\n订单\torder\tBestellung\n")); }

struct PlantedFault {
    const char *name;
    TableProblems (*check)(const TableSet &);
    QString table;
    Messages::Table texts;     // the table under check
    TableExceptionList allowed; // its exception block
    QStringList expectedKeys;  // the keys the rule names, in any order
};

Messages::Table with(Messages::Table table, std::initializer_list<std::pair<const char *, QString>> changes)
{
    for (const auto &[key, text] : changes)
        table.insert(QString::fromUtf8(key), text);
    return table;
}
Messages::Table without(Messages::Table table, const char *key)
{
    table.remove(QString::fromUtf8(key));
    return table;
}

const QList<PlantedFault> &plantedFaults()
{
    static const QList<PlantedFault> faults = {
        // Sound tables break no rule.
        {"SoundKeys", keyProblems, "de_DE", soundGerman(), {}, {}},
        {"SoundEmpty", emptyTextProblems, "de_DE", soundGerman(), {}, {}},
        {"SoundArguments", argumentProblems, "de_DE", soundGerman(), {}, {}},
        {"SoundScript", scriptProblems, "de_DE", soundGerman(), {}, {}},
        {"SoundSame", sameAsEnglishProblems, "de_DE", soundGerman(), {}, {}},
        {"SoundBrand", brandProblems, "de_DE", soundGerman(), {}, {}},
        {"SoundImage", imageFolderProblems, "de_DE", soundGerman(), {}, {}},
        {"SoundGlossary", glossaryProblems, "de_DE", soundGerman(), {}, {}},
        // Keys.
        {"MissingKey", keyProblems, "de_DE", without(soundGerman(), "order"), {}, {"order"}},
        {"ExtraKey", keyProblems, "de_DE", with(soundGerman(), {{"stray", "Irr"}}), {}, {"stray"}},
        // Empty texts: only listed keys may be empty.
        {"EmptyText", emptyTextProblems, "de_DE", with(soundGerman(), {{"unit", ""}, {"cancel", ""}}),
         {.mayBeEmpty = {"unit"}}, {"cancel"}},
        // Arguments: equal counts of both kinds; a listed key may drop trailing ones, never add.
        {"ArgumentDropped", argumentProblems, "de_DE", with(soundGerman(), {{"items", "%s Artikel"}}), {}, {"items"}},
        {"ArgumentAdded", argumentProblems, "de_DE", with(soundGerman(), {{"cancel", "%s Abbrechen"}}), {}, {"cancel"}},
        {"PageArgumentLost", argumentProblems, "de_DE", with(soundGerman(), {{"first", "Seite %s"}}), {}, {"first"}},
        {"ListedMayDrop", argumentProblems, "de_DE", with(soundGerman(), {{"items", "%s Artikel"}}),
         {.mayDropArguments = {"items"}}, {}},
        {"ListedNeverAdds", argumentProblems, "de_DE", with(soundGerman(), {{"items", "%s Artikel, %s Yuan, %s"}}),
         {.mayDropArguments = {"items"}}, {"items"}},
        // Script.
        {"HanInLatin", scriptProblems, "de_DE", with(soundGerman(), {{"order", "Bestellung（neu）"}, {"cancel", "取消"}}), {},
         {"order", "cancel"}},
        {"HanInEnglish", scriptProblems, "en_US", {{"cancel", "取消"}, {"order", "Order"}}, {}, {"cancel"}},
        {"ThaiWithoutThai", scriptProblems, "th_TH", {{"cancel", "Cancel"}, {"order", "คำสั่งซื้อ"}, {"items", "%s รายการ %s หยวน"}}, {},
         {"cancel"}},
        {"ThaiListed", scriptProblems, "th_TH", {{"cancel", "Cancel"}}, {.mayEqualEnUS = {"cancel"}}, {}},
        {"ArabicWithoutArabic", scriptProblems, "ar_SA", {{"cancel", "Cancel"}, {"order", "طلب"}}, {}, {"cancel"}},
        {"UyghurWithoutArabic", scriptProblems, "ug_CN", {{"cancel", "Бекар"}, {"order", "زاكاز"}}, {}, {"cancel"}},
        {"KoreanWithoutHangul", scriptProblems, "ko_KR", {{"cancel", "取消"}, {"order", "주문"}}, {}, {"cancel"}},
        {"JapaneseWithoutKana", scriptProblems, "ja_JP", {{"cancel", "Cancel"}, {"order", "注文"}, {"refund", "キャンセル"}}, {},
         {"cancel"}},
        // The same text as en_US in a Latin-script table.
        {"SameAsEnglish", sameAsEnglishProblems, "de_DE", with(soundGerman(), {{"order", "Order"}, {"orderNo", "Order No."}}),
         {.mayEqualEnUS = {"orderNo"}}, {"order"}},
        {"SameAsEnglishNotLatin", sameAsEnglishProblems, "ja_JP", {{"order", "Order"}}, {}, {}},
        // Brand.
        {"BrandLost", brandProblems, "de_DE", with(soundGerman(), {{"brand", "Kasse"}}), {}, {"brand"}},
        // Picture folder.
        {"ImageFolderChanged", imageFolderProblems, "de_DE", with(soundGerman(), {{"imageUil", "assets/images/de/"}}), {},
         {"imageUil"}},
        {"UyghurImageFolder", imageFolderProblems, "ug_CN", {{"imageUil", "assets/images/en/"}}, {}, {"imageUil"}},
        // Glossary: the term is used wherever zh_CN and en_US both hold it.
        {"GlossaryTermNotUsed", glossaryProblems, "de_DE", with(soundGerman(), {{"refund", "Auftrag erstatten"}}), {},
         {"refund"}},
    };
    return faults;
}

void PrintTo(const PlantedFault &fault, std::ostream *os) { *os << fault.name; }

class InterfaceTableRules : public ::testing::TestWithParam<PlantedFault> {};

TEST_P(InterfaceTableRules, NameThePlantedFault)
{
    const PlantedFault &c = GetParam();
    const bool glossaryCase = c.check == glossaryProblems;
    const TableSet set = plantedSet(c.table, c.texts, c.allowed, glossaryCase ? std::optional(germanGlossary()) : std::nullopt);
    QStringList named;
    for (const TableProblem &p : c.check(set)) {
        EXPECT_EQ(p.table, c.table);
        named << p.key;
    }
    named.sort();
    QStringList expected = c.expectedKeys;
    expected.sort();
    EXPECT_EQ(named.join(u", ").toStdString(), expected.join(u", ").toStdString()) << problemReport(c.check(set));
}

INSTANTIATE_TEST_SUITE_P(Planted, InterfaceTableRules, ::testing::ValuesIn(plantedFaults()),
                         [](const ::testing::TestParamInfo<PlantedFault> &info) { return std::string(info.param.name); });

// A glossary file's form: its header, three terms a row; a table without one is named.
TEST(InterfaceTableGlossary, FormAndPresence)
{
    struct Case {
        const char *name;
        std::optional<QString> file;
        QStringList expected; // the rule's "what" texts
    };
    const QList<Case> cases = {
        {"sound", QStringLiteral("zh_CN\ten_US\tde_DE\r\n\n订单\torder\tBestellung\n"), {}},
        {"noFile", std::nullopt, {"no glossary/de_DE.tsv"}},
        {"badHeader", QStringLiteral("zh\ten\tde\n订单\torder\tBestellung\n"), {"glossary header must be zh_CN, en_US, de_DE"}},
        {"shortRow", QStringLiteral("zh_CN\ten_US\tde_DE\n订单\torder\n"), {"glossary row needs three terms"}},
        {"blankTerm", QStringLiteral("zh_CN\ten_US\tde_DE\n订单\torder\t \n"), {"glossary row needs three terms"}},
    };
    for (const Case &c : cases) {
        const TableSet set = plantedSet("de_DE", soundGerman(), {}, c.file ? std::optional(parseGlossary(*c.file)) : std::nullopt);
        QStringList what;
        for (const TableProblem &p : glossaryProblems(set))
            what << p.what;
        EXPECT_EQ(what.join(u"; ").toStdString(), c.expected.join(u"; ").toStdString()) << c.name;
    }
    // zh_CN, en_US and zh_HK need none.
    for (const char *name : {"zh_CN", "en_US", "zh_HK"})
        EXPECT_TRUE(glossaryProblems(plantedSet(QString::fromLatin1(name), {}, {}, std::nullopt)).isEmpty()) << name;
}

// The exception list is read in its committed form: a block per table, three lists each.
TEST(InterfaceTableExceptions, TheListIsReadPerTable)
{
    QString error;
    const TableExceptionLists lists = parseExceptions(
        R"({"about": "text", "en_US": {"may_be_empty": ["vip_ge"], "may_drop_arguments": ["xLeft"], "may_equal_en_US": []},
            "th_TH": {"may_equal_en_US": ["kg", "VIP"]}})",
        &error);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists.at("en_US").mayBeEmpty, QSet<QString>{"vip_ge"});
    EXPECT_EQ(lists.at("en_US").mayDropArguments, QSet<QString>{"xLeft"});
    EXPECT_EQ(lists.at("th_TH").mayEqualEnUS, (QSet<QString>{"kg", "VIP"}));
    EXPECT_TRUE(parseExceptions("{broken", &error).empty());
    EXPECT_FALSE(error.isEmpty());
    // The committed list names only keys of zh_CN and tables of the program.
    const TableSet &set = programTables();
    QStringList stray;
    for (const auto &[table, list] : set.exceptions) {
        if (std::none_of(Messages::languages().cbegin(), Messages::languages().cend(),
                         [&table](const Messages::Language &l) { return l.table == table; }))
            stray << table;
        for (const QSet<QString> *keys : {&list.mayBeEmpty, &list.mayDropArguments, &list.mayEqualEnUS})
            for (const QString &key : *keys)
                if (!set.zh.contains(key))
                    stray << table + u':' + key;
    }
    EXPECT_TRUE(stray.isEmpty()) << stray.join(u", ").toStdString();
}

} // namespace

CASHIER_CASES_SHARE_A_PROCESS(InterfaceTables);
CASHIER_CASES_SHARE_A_PROCESS(InterfaceTableRules);
