#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The server's codes (pay types, statuses, reply codes, ...) are named once, in their code tables;
// the program compares against the names. This check reads the sources of cashier/ (and of the
// plugin) and fails on a comparison with a bare code: a text of digits or a reply code ("EB…",
// "NEB…") compared with == or != (as QLatin1String("…"), QStringLiteral("…"), u"…"_s or "…"), used
// as a `case` label, or compared in QML with ===, !==, == or !=.
namespace {

// What may still compare a bare code, each with its reason. Folders hold code tables only.
const QStringList codeTableFolders = {
    QStringLiteral("cashier/pub/entity/codes/"), // the records' code tables
};
struct AllowedComparison {
    const char *file;
    const char *text; // the comparison as it stands in the line
    const char *reason;
};
const AllowedComparison allowedComparisons[] = {
    {"cashier/utils/decimal_utils.cpp", "text != QStringLiteral(\"0\")",
     "a decimal's own text: no minus sign is written before zero; not a code"},
};

// A line without its comments; `inBlock` carries an open /* … */ from line to line. Texts and
// character literals are kept whole, so that "//" in a text is not taken for a comment.
QString withoutComments(const QString &line, bool &inBlock)
{
    QString out;
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
        if (inBlock) {
            if (c == u'*' && next == u'/') {
                inBlock = false;
                ++i;
            }
            continue;
        }
        if (!quote.isNull()) {
            out += c;
            if (c == u'\\' && !next.isNull()) {
                out += next;
                ++i;
            } else if (c == quote) {
                quote = QChar();
            }
            continue;
        }
        if (c == u'/' && next == u'/')
            break;
        if (c == u'/' && next == u'*') {
            inBlock = true;
            ++i;
            continue;
        }
        // A character literal ('"') holds no text; in QML a text may stand in single quotes.
        // A quote after a digit is a digit separator (30'000).
        if (c == u'"' || (c == u'\'' && (i == 0 || !line.at(i - 1).isDigit())))
            quote = c;
        out += c;
    }
    return out;
}

const QString codeText = QStringLiteral(R"((?:[0-9]+|N?EB[A-Z0-9]+))");

const QList<QRegularExpression> &cppComparisons()
{
    static const QString literal =
        QStringLiteral(R"((?:(?:QLatin1String|QLatin1StringView|QStringLiteral|QString|QStringView)\s*\(\s*u?"%1"\s*\)|u?"%1"(?:_s|_L1)?))")
            .arg(codeText);
    static const QList<QRegularExpression> patterns = {
        QRegularExpression(QStringLiteral(R"((?:==|!=)\s*)") + literal),
        QRegularExpression(literal + QStringLiteral(R"(\s*(?:==|!=))")),
        QRegularExpression(QStringLiteral(R"(\bcase\s+)") + literal),
    };
    return patterns;
}

const QList<QRegularExpression> &qmlComparisons()
{
    static const QString literal = QStringLiteral(R"((?:"%1"|'%1'))").arg(codeText);
    static const QList<QRegularExpression> patterns = {
        QRegularExpression(QStringLiteral(R"((?:===|!==|==|!=)\s*)") + literal),
        QRegularExpression(literal + QStringLiteral(R"(\s*(?:===|!==|==|!=))")),
        QRegularExpression(QStringLiteral(R"(\bcase\s+)") + literal),
    };
    return patterns;
}

bool allowed(const QString &file, const QString &line)
{
    for (const QString &folder : codeTableFolders)
        if (file.startsWith(folder))
            return true;
    for (const AllowedComparison &a : allowedComparisons)
        if (file == QLatin1String(a.file) && line.contains(QLatin1String(a.text)))
            return true;
    return false;
}

// Every comparison with a bare code in the sources under <root>/cashier and
// <root>/weighing_bridge_plugin, as "<file>:<line>: <the line>".
QStringList bareCodeComparisons(const QString &root)
{
    QStringList found;
    const QDir base(root);
    for (const QString &tree : {QStringLiteral("cashier"), QStringLiteral("weighing_bridge_plugin")}) {
        QDirIterator it(root + u'/' + tree, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString file = base.relativeFilePath(path);
            const bool qml = path.endsWith(QLatin1String(".qml")) || path.endsWith(QLatin1String(".js"));
            const QList<QRegularExpression> &patterns = qml ? qmlComparisons() : cppComparisons();
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
            bool inBlock = false;
            for (int i = 0; i < lines.size(); ++i) {
                const QString code = withoutComments(lines.at(i), inBlock);
                const bool bare = std::any_of(patterns.cbegin(), patterns.cend(),
                                              [&](const QRegularExpression &p) { return p.match(code).hasMatch(); });
                if (bare && !allowed(file, code))
                    found << file + u':' + QString::number(i + 1) + QStringLiteral(": ") + lines.at(i).trimmed();
            }
        }
    }
    found.sort();
    return found;
}

void writeCodeCheckFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

QString codeCheckRoot() { return QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../..")); }

} // namespace

// The program compares server codes only through their code tables.
TEST(CodeTables, NoSourceComparesABareServerCode)
{
    const QStringList found = bareCodeComparisons(codeCheckRoot());
    EXPECT_TRUE(found.isEmpty()) << "comparisons with a bare code (name it in its code table):\n"
                                 << found.join(u'\n').toStdString();
}

// The check itself, on a small tree of its own: every planted form is named with its file and
// line (in the order of the sorted list); names from a code table, comments, texts that are no
// codes, character literals, a code table's folder and the listed exception are not.
TEST(CodeTables, ThePlantedBareCodesAreNamedWithFileAndLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    writeCodeCheckFile(root + QStringLiteral("/cashier/module/pay.cpp"),
                       "bool a(const QString &s) { return s == QLatin1String(\"3\"); }\n"   // 1
                       "bool b(const QString &s) { return s != QStringLiteral(\"12\"); }\n"  // 2
                       "bool c(const QString &s) { return s == u\"2\"_s; }\n"                // 3
                       "bool d(const QString &s) { return \"1\" == s; }\n"                   // 4
                       "bool e(const Error &x) { return x.retCode == \"NEB7003\"; }\n"       // 5
                       "bool f(const QString &s) { return s == PayStatus::paid; }\n"
                       "// s == QLatin1String(\"3\") in a comment\n"
                       "/* s == \"4\"\n   s == \"5\" */\n"
                       "bool g(const QString &s) { return s == QLatin1String(\"POS_FAST\"); }\n"
                       "bool h(QChar c) { return c == u'\"' || c == u'1'; }\n"
                       "const char *url = \"https://x//y\"; bool i(const QString &s) { return s == QLatin1String(\"EBO004\"); }\n" // 12
                       "switch (n) { case 3: break; }\n"
                       "#define X(s) (s == \"7\")\n"); // 14
    writeCodeCheckFile(root + QStringLiteral("/cashier/module/View.qml"),
                       "Item {\n"
                       "    visible: card.tableStatus === \"0\"\n"  // 2
                       "    enabled: '2' !== state\n"               // 3
                       "    color: mode == \"dark\" ? \"black\" : \"white\"\n"
                       "    function f(x) { switch (x) { case \"5\": return 1 } }\n" // 5
                       "    property bool on: card.free\n"
                       "}\n");
    writeCodeCheckFile(root + QStringLiteral("/weighing_bridge_plugin/plugin.cpp"), "bool p(const QString &s) { return s == \"1\"; }\n");
    writeCodeCheckFile(root + QStringLiteral("/cashier/pub/entity/codes/pay_status.h"),
                       "inline bool isWaiting(const QString &s) { return s == QLatin1StringView(\"0\"); }\n");
    writeCodeCheckFile(root + QStringLiteral("/cashier/utils/decimal_utils.cpp"),
                       "    if (d.negative && text != QStringLiteral(\"0\"))\n    if (text == QStringLiteral(\"1\"))\n");

    const QStringList expected{
        QStringLiteral("cashier/module/View.qml:2: visible: card.tableStatus === \"0\""),
        QStringLiteral("cashier/module/View.qml:3: enabled: '2' !== state"),
        QStringLiteral("cashier/module/View.qml:5: function f(x) { switch (x) { case \"5\": return 1 } }"),
        QStringLiteral("cashier/module/pay.cpp:12: const char *url = \"https://x//y\"; bool i(const QString &s) { return s == "
                       "QLatin1String(\"EBO004\"); }"),
        QStringLiteral("cashier/module/pay.cpp:14: #define X(s) (s == \"7\")"),
        QStringLiteral("cashier/module/pay.cpp:1: bool a(const QString &s) { return s == QLatin1String(\"3\"); }"),
        QStringLiteral("cashier/module/pay.cpp:2: bool b(const QString &s) { return s != QStringLiteral(\"12\"); }"),
        QStringLiteral("cashier/module/pay.cpp:3: bool c(const QString &s) { return s == u\"2\"_s; }"),
        QStringLiteral("cashier/module/pay.cpp:4: bool d(const QString &s) { return \"1\" == s; }"),
        QStringLiteral("cashier/module/pay.cpp:5: bool e(const Error &x) { return x.retCode == \"NEB7003\"; }"),
        QStringLiteral("cashier/utils/decimal_utils.cpp:2: if (text == QStringLiteral(\"1\"))"),
        QStringLiteral("weighing_bridge_plugin/plugin.cpp:1: bool p(const QString &s) { return s == \"1\"; }"),
    };
    EXPECT_EQ(bareCodeComparisons(root).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}
