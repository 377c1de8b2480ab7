// Chinese full-width punctuation glued in QML to a translated text reads "Stornogrund：" in German:
// a separator belongs to the translated text (a key with its colon, or a format key "%1：%2"), so
// each language writes its own. The rule names every QML string literal that holds full-width
// punctuation and is joined to something else by "+".

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>
#include "shared_process.h"

namespace qml_punctuation {

// One finding: `line` counts from 1 and `literal` is the text between the quotes. The defaulted
// comparison lets the planted test compare whole lists, order included.
struct GluedPunctuation {
    QString file;
    int line = 0;
    QString literal;
    bool operator==(const GluedPunctuation &) const = default;
};

const QString &fullWidthPunctuation()
{
    static const QString marks = QStringLiteral("：，。；！？（）、【】《》「」");
    return marks;
}

// The line without its comment (a "//" outside a string literal).
QString codeOf(const QString &line)
{
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!quote.isNull()) {
            // Steps over the escaped character, so \" does not end the literal.
            if (c == u'\\')
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'/' && i + 1 < line.size() && line[i + 1] == u'/') {
            return line.left(i);
        }
    }
    return line;
}

// Scans each line by itself: no quote state carries over to the next line, and a "+" counts only
// on the literal's own line.
QList<GluedPunctuation> gluedPunctuation(const QString &file, const QString &qml)
{
    QList<GluedPunctuation> found;
    const QStringList lines = qml.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString code = codeOf(lines[n]);
        qsizetype i = 0;
        while (i < code.size()) {
            const QChar quote = code[i];
            if (quote != u'"' && quote != u'\'') {
                ++i;
                continue;
            }
            // Ends on the closing quote, an escape pair counting as one step. With no closing
            // quote it stops at or just past the line's end, where mid() gives only what is left.
            qsizetype end = i + 1;
            while (end < code.size() && code[end] != quote)
                end += code[end] == u'\\' ? 2 : 1;
            const QString literal = code.mid(i + 1, end - i - 1);
            // One side is enough: in "（" + amount + '）' the first literal has its "+" after it,
            // the second before it.
            const bool glued = code.left(i).trimmed().endsWith(u'+') || code.mid(end + 1).trimmed().startsWith(u'+');
            bool marked = false;
            for (const QChar c : literal)
                marked = marked || fullWidthPunctuation().contains(c);
            if (marked && glued)
                found.append({file, int(n + 1), literal});
            // Goes on after the closing quote, which would otherwise be taken for the opening of
            // another literal.
            i = end + 1;
        }
    }
    return found;
}

QString sourceFolder()
{
    // An unset or empty variable selects the source tree next to the test data.
    const QString other = qEnvironmentVariable("CASHIER_SOURCE_FOLDER");
    return other.isEmpty() ? QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../../cashier")) : other;
}

std::string report(const QList<GluedPunctuation> &found)
{
    QString out = QString::number(found.size()) + QStringLiteral(" literals glued to other text:\n");
    for (const GluedPunctuation &g : found)
        out += QStringLiteral("  %1:%2 \"%3\"\n").arg(g.file).arg(g.line).arg(g.literal);
    return out.toStdString();
}

TEST(QmlPunctuation, NoFullWidthPunctuationIsGluedToAText)
{
    const QString root = sourceFolder();
    QList<GluedPunctuation> found;
    qsizetype files = 0;
    QDirIterator it(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ++files;
        found += gluedPunctuation(QDir(root).relativeFilePath(f.fileName()), QString::fromUtf8(f.readAll()));
    }
    // A wrong root would yield no files and so no findings, and the check below would pass without
    // having read anything.
    ASSERT_GT(files, 300) << root.toStdString();
    EXPECT_TRUE(found.isEmpty()) << report(found);
}

TEST(QmlPunctuation, NamesThePlantedCases)
{
    const QString qml = QStringLiteral(R"(Item {
    // A label ends in "：" + nothing here: a comment is no code.
    AppText { text: qsTrId("reasonForCancellation") + "：" }
    AppText { text: qsTrId("label_value").arg(qsTrId("remark")).arg(note) }
    AppText { text: "（" + amount + '）' }
    AppText { text: "第一步：登录" }
    AppText { text: names.join("、") }
    AppText { text: qsTrId("a") + "，" + qsTrId("b") }
    AppText { text: "a + b：" }
})");
    const QList<GluedPunctuation> expected{{"V.qml", 3, "："}, {"V.qml", 5, "（"}, {"V.qml", 5, "）"}, {"V.qml", 8, "，"}};
    const QList<GluedPunctuation> found = gluedPunctuation(QStringLiteral("V.qml"), qml);
    EXPECT_EQ(found, expected) << report(found);
}

} // namespace qml_punctuation
