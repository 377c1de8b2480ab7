#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

// The views take their colours and font families from the kit's theme (cashier/pub/res/theme.h):
// a QML file of cashier/ that writes a colour or a font family of its own, or names a theme entry
// the theme lacks, is named here with its file and line. No file of cashier/ is exempt: the theme
// itself is C++. QML under tests/ is outside the program and not read.
namespace {

// One colour row of the theme's tables: its name and its value as written (an ARGB number, or the
// four fractions of a fractional colour).
struct ThemeRow {
    QString name;
    QString value;
};

// The X(name, ...) rows of the theme's tables, in their order; none when the header cannot be read.
// `error` says why there are none (a header without a table gives an empty list).
std::optional<QList<ThemeRow>> themeRowsOf(const QString &themeHeader, QString *error)
{
    QFile file(themeHeader);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = themeHeader + QStringLiteral(": cannot be read");
        return std::nullopt;
    }
    const QRegularExpression row(QStringLiteral(R"(^\s*X\((\w+),\s*([^)]*)\))"), QRegularExpression::MultilineOption);
    QList<ThemeRow> rows;
    for (QRegularExpressionMatchIterator it = row.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        rows.append({m.captured(1), m.captured(2).simplified()});
    }
    if (rows.isEmpty())
        *error = themeHeader + QStringLiteral(": no theme table found");
    return rows;
}

// The names a view may read as Theme.<name>: the X(name, ...) rows of the theme's tables and its
// families and functions.
QSet<QString> themeNamesOf(const QString &themeHeader, QString *error)
{
    const std::optional<QList<ThemeRow>> rows = themeRowsOf(themeHeader, error);
    if (!rows)
        return {};
    QSet<QString> names{QStringLiteral("fontFamily"), QStringLiteral("monoFontFamily"), QStringLiteral("designFontFamilies"), QStringLiteral("withAlpha"),
                         QStringLiteral("smallestTextSize")};
    for (const ThemeRow &row : *rows)
        names.insert(row.name);
    return names;
}

// The families a colour of the theme belongs to: the first word of its name.
const QStringList &themeRoleFamilies()
{
    static const QStringList families{
        QStringLiteral("white"),    QStringLiteral("black"),    QStringLiteral("transparent"), QStringLiteral("surface"),
        QStringLiteral("text"),     QStringLiteral("border"),   QStringLiteral("divider"),     QStringLiteral("accent"),
        QStringLiteral("selected"), QStringLiteral("positive"), QStringLiteral("negative"),    QStringLiteral("warning"),
        QStringLiteral("disabled"), QStringLiteral("tag")};
    return families;
}

// The colour rows of the theme that are no role, as "<name>: …": a name outside the families
// (named after a feature, as "orderStatusPaidText"), or a value another row already has (two rows of
// one value drift apart).
QStringList themeRowsThatAreNoRole(const QString &themeHeader)
{
    QString error;
    const std::optional<QList<ThemeRow>> rows = themeRowsOf(themeHeader, &error);
    if (!rows)
        return {error};
    const QRegularExpression family(QStringLiteral("^(%1)(?![a-z])").arg(themeRoleFamilies().join(u'|')));
    QHash<QString, QString> roleOfValue;
    QStringList out;
    for (const ThemeRow &row : *rows) {
        if (!family.match(row.name).hasMatch())
            out << row.name + QStringLiteral(": no role family");
        const auto same = roleOfValue.constFind(row.value);
        if (same != roleOfValue.constEnd())
            out << row.name + QStringLiteral(": the value of ") + *same;
        else
            roleOfValue.insert(row.value, row.name);
    }
    return out;
}

// `line` without its comments; `inBlock` carries a /* … */ comment over lines.
QString codeOfThemeCheckedLine(const QString &line, bool *inBlock)
{
    QString code;
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
        if (*inBlock) {
            if (c == u'*' && next == u'/') {
                *inBlock = false;
                ++i;
            }
            continue;
        }
        if (!quote.isNull()) {
            code += c;
            if (c == u'\\' && i + 1 < line.size())
                code += line.at(++i);
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'/' && next == u'/')
            break;
        if (c == u'/' && next == u'*') {
            *inBlock = true;
            ++i;
            continue;
        }
        if (c == u'"' || c == u'\'' || c == u'`')
            quote = c;
        code += c;
    }
    return code;
}

// Every literal colour, colour function and font family of the QML files of <root>/cashier, and
// every Theme.<name> the theme lacks, as "cashier/<path>:<line>: …".
QStringList themeLiteralsOutsideTheTheme(const QString &root, const QSet<QString> &themeNames)
{
    const QDir base(root + QStringLiteral("/cashier"));
    QStringList files;
    QDirIterator it(base.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();

    // The colour properties: Qt's own end in "color" (color, border.color, placeholderTextColor …);
    // the views' own are declared "property color <name>".
    const QRegularExpression colourDeclaration(QStringLiteral(R"(\bproperty\s+color\s+(\w+))"));
    QSet<QString> colourProperties;
    QList<QStringList> contents;
    for (const QString &path : files) {
        QFile file(path);
        contents << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n') : QStringList());
        for (const QString &line : contents.last()) {
            QRegularExpressionMatchIterator d = colourDeclaration.globalMatch(line);
            while (d.hasNext())
                colourProperties.insert(d.next().captured(1));
        }
    }
    QSet<QString> colourNames{QStringLiteral("transparent")};
    for (const QString &name : QColor::colorNames())
        colourNames.insert(name.toLower());

    const QRegularExpression hexColour(QStringLiteral(R"re((["'])#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})\1)re"));
    const QRegularExpression colourFunction(QStringLiteral(R"(\bQt\.(rgba|rgb|hsla|hsl|hsva|hsv)\s*\()"));
    const QRegularExpression family(QStringLiteral(R"re(\bfamily\s*:\s*["'`])re"));
    // The family of a text is its kit type's (AppText and its siblings in cashier/pub/res): a view
    // sets no family of its own, not even the theme's.
    const QRegularExpression familyBinding(QStringLiteral(R"(\bfont\.family\s*:)"));
    const QRegularExpression kitTextType(QStringLiteral(R"(^pub/res/App\w+\.qml$)"));
    const QRegularExpression stringLiteral(QStringLiteral(R"re((["'])([A-Za-z]+)\1)re"));
    const QRegularExpression binding(QStringLiteral(R"(([A-Za-z_][\w.]*)\s*:)"));
    const QRegularExpression themeUse(QStringLiteral(R"(\bTheme\.(\w+))"));

    QStringList found;
    for (qsizetype f = 0; f < files.size(); ++f) {
        const QString where = QStringLiteral("cashier/") + base.relativeFilePath(files.at(f)) + u':';
        const bool kitText = kitTextType.match(base.relativeFilePath(files.at(f))).hasMatch();
        bool inBlock = false;
        const QStringList &lines = contents.at(f);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString code = codeOfThemeCheckedLine(lines.at(i), &inBlock);
            const QString at = where + QString::number(i + 1) + QStringLiteral(": ");
            QRegularExpressionMatchIterator m = hexColour.globalMatch(code);
            while (m.hasNext())
                found << at + QStringLiteral("colour literal ") + m.next().captured(0);
            m = colourFunction.globalMatch(code);
            while (m.hasNext())
                found << at + QStringLiteral("colour made by Qt.") + m.next().captured(1) + QStringLiteral("()");
            if (family.match(code).hasMatch())
                found << at + QStringLiteral("font family literal");
            if (!kitText && familyBinding.match(code).hasMatch())
                found << at + QStringLiteral("font family outside the kit's text types");
            m = stringLiteral.globalMatch(code);
            while (m.hasNext()) {
                const QRegularExpressionMatch literal = m.next();
                if (!colourNames.contains(literal.captured(2).toLower()))
                    continue;
                // The property the literal is bound to: the last "name:" before it.
                QString property;
                QRegularExpressionMatchIterator b = binding.globalMatch(code.left(literal.capturedStart()));
                while (b.hasNext())
                    property = b.next().captured(1).section(u'.', -1);
                if (property.endsWith(QLatin1String("color"), Qt::CaseInsensitive)
                    || property.endsWith(QLatin1String("colour"), Qt::CaseInsensitive) || colourProperties.contains(property))
                    found << at + QStringLiteral("named colour ") + literal.captured(0) + QStringLiteral(" for ") + property;
            }
            m = themeUse.globalMatch(code);
            while (m.hasNext()) {
                const QString name = m.next().captured(1);
                if (!themeNames.contains(name))
                    found << at + QStringLiteral("Theme.") + name + QStringLiteral(" is not in the theme");
            }
        }
    }
    return found;
}

void writeThemeCheckFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

// The fitted texts of the QML files of <root>/cashier that may shrink below the theme's smallest
// text size, as "cashier/<path>: …": a file with a text that fits itself to its space
// (fontSizeMode Fit, HorizontalFit or VerticalFit) needs as many `minimumPixelSize` bounds that
// read Theme.smallestTextSize (a text without one would follow Qt's own bound, not the theme's), and
// no bound that does not. The pictures of cashier/pub/image are not texts.
QStringList textsShrinkingBelowTheSmallestSize(const QString &root)
{
    const QDir base(root + QStringLiteral("/cashier"));
    QStringList files;
    QDirIterator it(base.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    const QRegularExpression fitted(QStringLiteral(R"(\bfontSizeMode\s*:\s*Text\.(Fit|HorizontalFit|VerticalFit)\b)"));
    const QRegularExpression bound(QStringLiteral(R"(\bminimumPixelSize\s*:([^;\n]*))"));
    QStringList out;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const QString name = base.relativeFilePath(path).prepend(QStringLiteral("cashier/"));
        // The pictures (AppIcon): the words of a tile are drawn as part of the picture and scale
        // with it, like the rest of the picture.
        if (name.startsWith(QLatin1String("cashier/pub/image/")))
            continue;
        qsizetype fits = 0;
        for (QRegularExpressionMatchIterator f = fitted.globalMatch(text); f.hasNext(); f.next())
            ++fits;
        qsizetype themed = 0;
        for (QRegularExpressionMatchIterator b = bound.globalMatch(text); b.hasNext();) {
            if (b.next().captured(1).contains(QLatin1String("Theme.smallestTextSize")))
                ++themed;
            else
                out << name + QStringLiteral(": a minimumPixelSize that does not read Theme.smallestTextSize");
        }
        if (themed < fits)
            out << name + QStringLiteral(": %1 fitted texts, %2 bounded by Theme.smallestTextSize").arg(fits).arg(themed);
    }
    return out;
}

QString themeCheckProjectRoot() { return QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../..")); }

} // namespace

TEST(ThemeLiterals, NoViewWritesAColourOrFontFamilyOfItsOwn)
{
    const QString root = themeCheckProjectRoot();
    QString error;
    const QSet<QString> names = themeNamesOf(root + QStringLiteral("/cashier/pub/res/theme.h"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("accent")));
    const QStringList found = themeLiteralsOutsideTheTheme(root, names);
    EXPECT_TRUE(found.isEmpty()) << "colours and font families belong in the theme (cashier/pub/res/theme.h, "
                                    "read as Theme.<name>):\n"
                                 << found.join(u'\n').toStdString();
}

// Every colour of the theme is a role of one family, and each value has one role.
TEST(ThemeLiterals, TheThemeHoldsRolesOnly)
{
    const QStringList found = themeRowsThatAreNoRole(themeCheckProjectRoot() + QStringLiteral("/cashier/pub/res/theme.h"));
    EXPECT_TRUE(found.isEmpty()) << "the theme's colours are roles (a family, then the shade), one a value:\n"
                                 << found.join(u'\n').toStdString();
}

TEST(ThemeLiterals, ThePlantedRowsThatAreNoRoleAreNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString theme = dir.path() + QStringLiteral("/theme.h");
    writeThemeCheckFile(theme, "#define CASHIER_THEME_COLOURS(X) \\\n    X(accent, 0xFF1678F2) \\\n"
                               "    X(accentTint, 0xFFE8F2FF) \\\n    X(orderStatusPaidText, 0xFF05CDAA) \\\n"
                               "    X(textual, 0xFF333333) \\\n    X(printHeader, 0xFF1678F2)\n"
                               "#define CASHIER_THEME_FRACTIONAL_COLOURS(X) \\\n    X(white70, 1, 1, 1, 0.7) \\\n"
                               "    X(whiteSeventy, 1,  1, 1, 0.7)\n");
    EXPECT_EQ(themeRowsThatAreNoRole(theme),
              (QStringList{QStringLiteral("orderStatusPaidText: no role family"), QStringLiteral("textual: no role family"),
                           QStringLiteral("printHeader: no role family"), QStringLiteral("printHeader: the value of accent"),
                           QStringLiteral("whiteSeventy: the value of white70")}));
}

// The check itself, on a small tree of its own: every kind of literal is named with its file and
// line, and what a view may write is not (theme names, comments, texts that are no colour, a
// colour name bound to a property that is no colour).
TEST(ThemeLiterals, ThePlantedLiteralsAreNamedWithFileAndLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    writeThemeCheckFile(root + QStringLiteral("/cashier/pub/res/theme.h"),
                        "#define CASHIER_THEME_COLOURS(X) \\\n    X(brandBlue, 0xFF1678F2) \\\n    X(white, 0xFFFFFFFF)\n"
                        "#define CASHIER_THEME_FRACTIONAL_COLOURS(X) \\\n    X(white70, 1, 1, 1, 0.7)\n");
    writeThemeCheckFile(root + QStringLiteral("/cashier/screens/Card.qml"),
                        "import QtQuick\n"
                        "import Cashier.Kit\n"
                        "// A card: \"#FFFFFF\" in a comment is no colour\n"
                        "Rectangle {\n"
                        "    property color ink: 'white'\n"
                        "    property string state: \"red\"\n"
                        "    color: selected ? \"#1678F2\" : Theme.white /* \"#000\" */\n"
                        "    border.color: Qt.rgba(0, 0, 0, 0.5)\n"
                        "    Text { text: \"#12\"; font.family: \"Noto Sans CJK SC\"; color: Theme.white70 }\n"
                        "    Text { color: Theme.brandBlu; font: Qt.font({ family: 'Serif' }) }\n"
                        "    Text { font.family: Theme.fontFamily }\n"
                        "}\n");
    writeThemeCheckFile(root + QStringLiteral("/cashier/pub/res/AppText.qml"),
                        "import QtQuick\nText { font.family: Theme.fontFamily }\n");
    writeThemeCheckFile(root + QStringLiteral("/cashier/screens/Row.qml"),
                        "import QtQuick\nItem { property var look: ({ tint: \"#80FFFFFF\" }); Rectangle { color: \"transparent\" } }\n");
    writeThemeCheckFile(root + QStringLiteral("/tests/qml/Fixture.qml"), "import QtQuick\nRectangle { color: \"#FF0000\" }\n");

    QString error;
    const QSet<QString> names = themeNamesOf(root + QStringLiteral("/cashier/pub/res/theme.h"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("white70")));
    EXPECT_EQ(themeLiteralsOutsideTheTheme(root, names),
              (QStringList{QStringLiteral("cashier/screens/Card.qml:5: named colour 'white' for ink"),
                           QStringLiteral("cashier/screens/Card.qml:7: colour literal \"#1678F2\""),
                           QStringLiteral("cashier/screens/Card.qml:8: colour made by Qt.rgba()"),
                           QStringLiteral("cashier/screens/Card.qml:9: font family literal"),
                           QStringLiteral("cashier/screens/Card.qml:9: font family outside the kit's text types"),
                           QStringLiteral("cashier/screens/Card.qml:10: font family literal"),
                           QStringLiteral("cashier/screens/Card.qml:10: Theme.brandBlu is not in the theme"),
                           QStringLiteral("cashier/screens/Card.qml:11: font family outside the kit's text types"),
                           QStringLiteral("cashier/screens/Row.qml:2: colour literal \"#80FFFFFF\""),
                           QStringLiteral("cashier/screens/Row.qml:2: named colour \"transparent\" for color")}));

    EXPECT_TRUE(themeNamesOf(root + QStringLiteral("/cashier/pub/res/missing.h"), &error).isEmpty());
    EXPECT_EQ(error.section(u':', 1).trimmed(), QStringLiteral("cannot be read"));
    writeThemeCheckFile(root + QStringLiteral("/cashier/pub/res/theme.h"), "#pragma once\n");
    error.clear();
    themeNamesOf(root + QStringLiteral("/cashier/pub/res/theme.h"), &error);
    EXPECT_EQ(error.section(u':', 1).trimmed(), QStringLiteral("no theme table found"));
}

TEST(ThemeLiterals, NoFittedTextShrinksBelowTheThemesSmallestSize)
{
    const QStringList found = textsShrinkingBelowTheSmallestSize(themeCheckProjectRoot());
    EXPECT_TRUE(found.isEmpty()) << "a text gets its space by layout, never by shrinking below Theme.smallestTextSize:\n"
                                 << found.join(u'\n').toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeThemeCheckFile(dir.path() + QStringLiteral("/cashier/screens/Tile.qml"),
                        "import QtQuick\nItem {\n"
                        "    Text { fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.smallestTextSize }\n"
                        "    Text { fontSizeMode: Text.Fit }\n"
                        "    Text { fontSizeMode: Text.FixedSize; minimumPixelSize: 8 }\n"
                        "}\n");
    EXPECT_EQ(textsShrinkingBelowTheSmallestSize(dir.path()),
              (QStringList{QStringLiteral("cashier/screens/Tile.qml: a minimumPixelSize that does not read Theme.smallestTextSize"),
                           QStringLiteral("cashier/screens/Tile.qml: 2 fitted texts, 1 bounded by Theme.smallestTextSize")}));
}
