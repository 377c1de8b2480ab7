#include "golden_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

// The layers of cmake/CashierLayers.cmake as the build reads them: their order, bottom first, and
// the folder prefixes that put a folder of cashier/ (and its mirror in tests/) into one of them.
namespace {

struct Layers {
    QStringList order;
    QList<std::pair<QString, QString>> folders; // prefix, layer

    // The layer of a folder (relative to cashier/ or tests/): the one of its longest listed prefix.
    std::optional<int> of(const QString &folder) const
    {
        int best = -1;
        qsizetype bestLength = -1;
        for (const auto &[prefix, layer] : folders) {
            if ((folder + u'/').startsWith(prefix + u'/') && prefix.size() > bestLength) {
                best = int(order.indexOf(layer));
                bestLength = prefix.size();
            }
        }
        if (best < 0)
            return std::nullopt;
        return best;
    }
};

std::optional<Layers> readLayers(const QString &cmakeFile, QString *error)
{
    QFile file(cmakeFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = cmakeFile + QStringLiteral(": cannot be read");
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(file.readAll());
    Layers layers;
    const QRegularExpressionMatch order = QRegularExpression(QStringLiteral(R"(set\(CASHIER_LAYERS\s+([^)]*)\))")).match(text);
    const QRegularExpressionMatch map =
        QRegularExpression(QStringLiteral(R"(set\(CASHIER_LAYER_MAP\s+([^)]*)\))")).match(text);
    if (!order.hasMatch() || !map.hasMatch()) {
        *error = cmakeFile + QStringLiteral(": CASHIER_LAYERS or CASHIER_LAYER_MAP not found");
        return std::nullopt;
    }
    layers.order = order.captured(1).simplified().split(u' ', Qt::SkipEmptyParts);
    QRegularExpressionMatchIterator entries = QRegularExpression(QStringLiteral(R"re("([^"=]+)=([^"]+)")re")).globalMatch(map.captured(1));
    while (entries.hasNext()) {
        const QRegularExpressionMatch entry = entries.next();
        if (!layers.order.contains(entry.captured(2))) {
            *error = cmakeFile + QStringLiteral(": folder ") + entry.captured(1) + QStringLiteral(" maps to an unknown layer ")
                + entry.captured(2);
            return std::nullopt;
        }
        layers.folders.push_back({entry.captured(1), entry.captured(2)});
    }
    return layers;
}

// Calls `visit(file, line, folder, target)` for every #include "…" of the sources under <root>/cashier
// and <root>/tests that names a header of cashier/: `file` is "<tree>/<path>", `folder` the including
// file's folder relative to its tree (a test mirrors the folder of cashier/ it tests). Test support
// code is skipped; a name beside the including file or a generated header is the file's own business.
void forEachProgramInclude(const QString &root,
                           const std::function<void(const QString &file, int line, const QString &folder, const QString &target)> &visit)
{
    const QDir code(root + QStringLiteral("/cashier"));
    const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    for (const QString &tree : {QStringLiteral("cashier"), QStringLiteral("tests")}) {
        const QDir base(root + u'/' + tree);
        QDirIterator it(base.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = base.relativeFilePath(path);
            const QString folder = QFileInfo(relative).path() == QLatin1String(".") ? QString() : QFileInfo(relative).path();
            if (tree == QLatin1String("tests") && (folder == QLatin1String("support") || folder.startsWith(QLatin1String("support/"))))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (int i = 0; i < lines.size(); ++i) {
                const QRegularExpressionMatch m = include.match(lines.at(i));
                if (!m.hasMatch())
                    continue;
                const QString target = m.captured(1);
                if (!QFile::exists(code.filePath(target)) || QFile::exists(QFileInfo(path).dir().filePath(target)))
                    continue;
                visit(tree + u'/' + relative, i + 1, folder, target);
            }
        }
    }
}

// Every include of a header of cashier/ in a layer above the including file's own, as
// "<file>:<line>: …". Sources outside every layer (the launcher, the program's entry) are not checked.
QStringList upwardIncludes(const QString &root, const Layers &layers)
{
    QStringList found;
    forEachProgramInclude(root, [&](const QString &file, int line, const QString &folder, const QString &target) {
        const std::optional<int> own = layers.of(folder);
        const std::optional<int> theirs = layers.of(QFileInfo(target).path());
        if (own && theirs && *theirs > *own)
            found << file + u':' + QString::number(line) + QStringLiteral(": includes ") + target + QStringLiteral(" (layer ")
                      + layers.order.at(*theirs) + QStringLiteral(" above ") + layers.order.at(*own) + u')';
    });
    found.sort();
    return found;
}

// The features of cmake/CashierFeatures.cmake as the build reads them: each with its QML module,
// its folders and the features it may use, bottom first.
struct Feature {
    QString name;
    QString uri;
    QStringList folders;
    QStringList uses;
    QString summary;
};

struct Features {
    QList<Feature> list;

    // The feature of a folder (relative to cashier/ or tests/): the one of its longest listed folder.
    const Feature *of(const QString &folder) const
    {
        const Feature *best = nullptr;
        qsizetype bestLength = -1;
        for (const Feature &feature : list)
            for (const QString &prefix : feature.folders)
                if ((folder + u'/').startsWith(prefix + u'/') && prefix.size() > bestLength) {
                    best = &feature;
                    bestLength = prefix.size();
                }
        return best;
    }

    // The features a test of `feature` finds on its stage: the feature and what it uses, and what
    // those use (tests/support/feature_stage.h stands them all up).
    QSet<QString> underneath(const Feature &feature) const
    {
        QSet<QString> found;
        QStringList pending{feature.name};
        while (!pending.isEmpty()) {
            const QString name = pending.takeLast();
            if (found.contains(name))
                continue;
            found.insert(name);
            for (const Feature &f : list)
                if (f.name == name)
                    pending += f.uses;
        }
        return found;
    }
};

// The words of a CMake argument list, quoted arguments kept whole (without their quotes).
QStringList cmakeWords(const QString &arguments)
{
    QStringList words;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral(R"re("((?:[^"\\]|\\.)*)"|([^\s"]+))re")).globalMatch(arguments);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        words << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return words;
}

// Reads every `cashier_feature(...)` call; fails like the configure step does on a feature used
// before it is declared, declared twice, or with no URI or folder.
std::optional<Features> readFeatures(const QString &cmakeFile, QString *error)
{
    QFile file(cmakeFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = cmakeFile + QStringLiteral(": cannot be read");
        return std::nullopt;
    }
    QString text;
    // Comments out, so that examples in them are not read as declarations.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
        text += line.section(u'#', 0, 0) + u'\n';
    Features features;
    QRegularExpressionMatchIterator calls =
        QRegularExpression(QStringLiteral(R"(^\s*cashier_feature\(([^)]*)\))"), QRegularExpression::MultilineOption)
            .globalMatch(text);
    while (calls.hasNext()) {
        const QStringList words = cmakeWords(calls.next().captured(1));
        if (words.isEmpty())
            continue;
        Feature feature;
        feature.name = words.first();
        QString key;
        for (const QString &word : words.mid(1)) {
            // QT_LIBS (the optional Qt modules a feature links) is the build's business, not the graph's.
            if (word == QLatin1String("URI") || word == QLatin1String("FOLDERS") || word == QLatin1String("USES")
                || word == QLatin1String("SUMMARY") || word == QLatin1String("QT_LIBS")) {
                key = word;
            } else if (key == QLatin1String("URI")) {
                feature.uri = word;
            } else if (key == QLatin1String("FOLDERS")) {
                feature.folders << word;
            } else if (key == QLatin1String("USES")) {
                feature.uses << word;
            } else if (key == QLatin1String("SUMMARY")) {
                feature.summary = word;
            }
        }
        const auto declared = [&](const QString &name) {
            return std::any_of(features.list.cbegin(), features.list.cend(), [&](const Feature &f) { return f.name == name; });
        };
        if (declared(feature.name)) {
            *error = cmakeFile + QStringLiteral(": feature ") + feature.name + QStringLiteral(" is declared twice");
            return std::nullopt;
        }
        if (feature.uri.isEmpty() || feature.folders.isEmpty()) {
            *error = cmakeFile + QStringLiteral(": feature ") + feature.name + QStringLiteral(" has no URI or no folder");
            return std::nullopt;
        }
        for (const QString &used : feature.uses)
            if (!declared(used)) {
                *error = cmakeFile + QStringLiteral(": feature ") + feature.name + QStringLiteral(" uses ") + used
                    + QStringLiteral(", which is not declared above it");
                return std::nullopt;
            }
        features.list << feature;
    }
    if (features.list.isEmpty()) {
        *error = cmakeFile + QStringLiteral(": no cashier_feature declaration found");
        return std::nullopt;
    }
    return features;
}

// Every include of a header of another feature than the including file's own which that feature
// does not declare it uses, as "<file>:<line>: …"; a test may also include what the features its
// feature uses use, as its stage stands them up. Files outside every feature are not checked here
// (the layer check covers them).
QStringList undeclaredFeatureIncludes(const QString &root, const Features &features)
{
    QStringList found;
    forEachProgramInclude(root, [&](const QString &file, int line, const QString &folder, const QString &target) {
        const Feature *own = features.of(folder);
        const Feature *theirs = features.of(QFileInfo(target).path());
        if (!own || !theirs || theirs == own)
            return;
        const bool allowed = file.startsWith(QLatin1String("tests/")) ? features.underneath(*own).contains(theirs->name)
                                                                     : own->uses.contains(theirs->name);
        if (!allowed)
            found << file + u':' + QString::number(line) + QStringLiteral(": includes ") + target + QStringLiteral(" (feature ")
                      + theirs->name + QStringLiteral(", not used by ") + own->name + u')';
    });
    found.sort();
    return found;
}

// Calls `visit(file, line, own, theirs)` for every `import <URI>` of a QML file of <root>/cashier in a
// feature's folder that names the module of a feature: `file` is "cashier/<path>", `own` the file's
// feature and `theirs` the imported one (which may be `own`).
void forEachFeatureQmlImport(const QString &root, const Features &features,
                             const std::function<void(const QString &file, int line, const Feature &own, const Feature &theirs)> &visit)
{
    const QDir base(root + QStringLiteral("/cashier"));
    const QRegularExpression import(QStringLiteral(R"(^\s*import\s+([A-Za-z_][\w.]*))"));
    QDirIterator it(base.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = base.relativeFilePath(path);
        const Feature *own = features.of(QFileInfo(relative).path());
        QFile file(path);
        if (!own || !file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = import.match(lines.at(i));
            if (!m.hasMatch())
                continue;
            const auto theirs = std::find_if(features.list.cbegin(), features.list.cend(),
                                             [&](const Feature &f) { return f.uri == m.captured(1); });
            if (theirs != features.list.cend())
                visit(QStringLiteral("cashier/") + relative, i + 1, *own, *theirs);
        }
    }
}

// Every `import <URI>` of a QML file of cashier/ that names the module of another feature than the
// file's own which that feature does not declare it uses, as "<file>:<line>: …".
QStringList undeclaredQmlImports(const QString &root, const Features &features)
{
    QStringList found;
    forEachFeatureQmlImport(root, features, [&](const QString &file, int line, const Feature &own, const Feature &theirs) {
        if (theirs.name != own.name && !own.uses.contains(theirs.name))
            found << file + u':' + QString::number(line) + QStringLiteral(": imports ") + theirs.uri + QStringLiteral(" (feature ")
                      + theirs.name + QStringLiteral(", not used by ") + own.name + u')';
    });
    found.sort();
    return found;
}

// Every use a feature declares under USES that none of its own program files needs:
// no include of the program (cashier/) from one of its folders names a header of the used feature,
// and no QML file of it imports the used feature's module. As "cmake/CashierFeatures.cmake: …". A
// feature's test stage stands up what its feature uses, so such an edge stands up features the one
// under test does not need. The feature's tests do not count: they may use only what it declares.
QStringList unusedFeatureEdges(const QString &root, const Features &features)
{
    QHash<QString, QSet<QString>> needed; // feature -> the features its program files use
    forEachProgramInclude(root, [&](const QString &file, int, const QString &folder, const QString &target) {
        const Feature *own = features.of(folder);
        const Feature *theirs = features.of(QFileInfo(target).path());
        if (file.startsWith(QLatin1String("cashier/")) && own && theirs && theirs != own)
            needed[own->name].insert(theirs->name);
    });
    forEachFeatureQmlImport(root, features, [&](const QString &, int, const Feature &own, const Feature &theirs) {
        if (theirs.name != own.name)
            needed[own.name].insert(theirs.name);
    });
    QStringList found;
    for (const Feature &feature : features.list)
        for (const QString &used : feature.uses)
            if (!needed.value(feature.name).contains(used))
                found << QStringLiteral("cmake/CashierFeatures.cmake: ") + feature.name + QStringLiteral(" uses ") + used
                          + QStringLiteral(", which no include or QML import of ") + feature.name + QStringLiteral(" needs");
    found.sort();
    return found;
}

// The selling roads of cmake/CashierFeatures.cmake: CASHIER_SELLING_ROADS, the road a road may stand
// on (CASHIER_ROAD_BASES, "road=base") and the features above the roads that may reach into them
// (CASHIER_ROAD_FILLERS).
struct Roads {
    QStringList roads;
    QHash<QString, QString> bases;
    QStringList fillers;

    // Whether `own` may use the road `theirs`.
    bool allows(const QString &own, const QString &theirs) const
    {
        if (own == theirs || !roads.contains(theirs))
            return true;
        if (roads.contains(own))
            return bases.value(own) == theirs;
        return fillers.contains(own);
    }
};

std::optional<Roads> readRoads(const QString &cmakeFile, QString *error)
{
    QFile file(cmakeFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = cmakeFile + QStringLiteral(": cannot be read");
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const auto list = [&](const char *name) -> std::optional<QStringList> {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral(R"(set\(%1\s+([^)]*)\))").arg(QString::fromLatin1(name))).match(text);
        if (!m.hasMatch())
            return std::nullopt;
        QStringList words = m.captured(1).simplified().split(u' ', Qt::SkipEmptyParts);
        for (QString &word : words)
            word.remove(u'"');
        return words;
    };
    const std::optional<QStringList> roads = list("CASHIER_SELLING_ROADS");
    const std::optional<QStringList> bases = list("CASHIER_ROAD_BASES");
    const std::optional<QStringList> fillers = list("CASHIER_ROAD_FILLERS");
    if (!roads || !bases || !fillers) {
        *error = cmakeFile + QStringLiteral(": CASHIER_SELLING_ROADS, CASHIER_ROAD_BASES or CASHIER_ROAD_FILLERS not found");
        return std::nullopt;
    }
    Roads out{*roads, {}, *fillers};
    for (const QString &pair : *bases) {
        const QStringList sides = pair.split(u'=');
        if (sides.size() != 2 || !roads->contains(sides.at(0)) || !roads->contains(sides.at(1))) {
            *error = cmakeFile + QStringLiteral(": road base ") + pair + QStringLiteral(" is not \"road=road\"");
            return std::nullopt;
        }
        out.bases.insert(sides.at(0), sides.at(1));
    }
    return out;
}

// Every include, QML import and USES entry that joins a road to a sibling road, or a feature above
// the roads (other than the fillers) to a road, as "<file>[:<line>]: …".
QStringList roadJoins(const QString &root, const Features &features, const Roads &roads)
{
    QStringList found;
    const auto why = [&](const QString &own, const QString &theirs) {
        return roads.roads.contains(own) ? QStringLiteral(" (road ") + theirs + QStringLiteral(", a sibling of road ") + own + u')'
                                         : QStringLiteral(" (road ") + theirs + QStringLiteral(", used by ") + own + u')';
    };
    forEachProgramInclude(root, [&](const QString &file, int line, const QString &folder, const QString &target) {
        const Feature *own = features.of(folder);
        const Feature *theirs = features.of(QFileInfo(target).path());
        if (own && theirs && !roads.allows(own->name, theirs->name))
            found << file + u':' + QString::number(line) + QStringLiteral(": includes ") + target + why(own->name, theirs->name);
    });
    forEachFeatureQmlImport(root, features, [&](const QString &file, int line, const Feature &own, const Feature &theirs) {
        if (!roads.allows(own.name, theirs.name))
            found << file + u':' + QString::number(line) + QStringLiteral(": imports ") + theirs.uri + why(own.name, theirs.name);
    });
    for (const Feature &feature : features.list)
        for (const QString &used : feature.uses)
            if (!roads.allows(feature.name, used))
                found << QStringLiteral("cmake/CashierFeatures.cmake: ") + feature.name + QStringLiteral(" uses ") + used
                          + why(feature.name, used);
    found.sort();
    return found;
}

// docs/feature-graph.md: the declaration as a newcomer reads it.
QString featureGraphText(const Features &features)
{
    QString text = QStringLiteral(
        "# The feature graph\n\n"
        "Written from `cmake/CashierFeatures.cmake` by the structure check (`IncludeFeatures.*`, "
        "`tests/utils/include_layers_test.cpp`), which fails when this file and the declaration differ: "
        "run it with `CASHIER_UPDATE_GOLDEN=1` after changing the declaration. Bottom first; a feature uses only "
        "the features it lists, all of them above it in this table.\n\n"
        "| feature | QML module | folders of `cashier/` | uses | what it holds |\n"
        "|---|---|---|---|---|\n");
    for (const Feature &f : features.list) {
        QStringList folders;
        for (const QString &folder : f.folders)
            folders << u'`' + folder + QStringLiteral("/`");
        text += QStringLiteral("| %1 | `%2` | %3 | %4 | %5 |\n")
                    .arg(f.name, f.uri, folders.join(QStringLiteral(", ")),
                         f.uses.isEmpty() ? QStringLiteral("—") : f.uses.join(QStringLiteral(", ")), f.summary);
    }
    text += QStringLiteral("\n```mermaid\ngraph BT\n");
    for (const Feature &f : features.list)
        for (const QString &used : f.uses)
            text += QStringLiteral("  %1 --> %2\n").arg(f.name, used);
    text += QStringLiteral("```\n");
    return text;
}

void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

QString projectRoot() { return QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../..")); }

} // namespace

// A layer uses only the layers below it: an include of a higher layer's header (in the program or
// in a test of a lower layer) fails, with its file and line.
TEST(IncludeLayers, NoSourceIncludesAHigherLayer)
{
    const QString root = projectRoot();
    QString error;
    const std::optional<Layers> layers = readLayers(root + QStringLiteral("/cmake/CashierLayers.cmake"), &error);
    ASSERT_TRUE(layers) << error.toStdString();
    EXPECT_GE(layers->order.size(), 7);
    EXPECT_GE(layers->folders.size(), 20);
    const QStringList found = upwardIncludes(root, *layers);
    EXPECT_TRUE(found.isEmpty()) << "includes into a higher layer:\n" << found.join(u'\n').toStdString();
}

// The check itself, on a small tree of its own: the planted upward includes are found (program and
// test side), an include downwards, a file beside the includer and a generated header are not.
TEST(IncludeLayers, ThePlantedUpwardIncludesAreNamedWithFileAndLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    write(root + QStringLiteral("/cmake/CashierLayers.cmake"),
          "set(CASHIER_LAYERS low high)\nset(CASHIER_LAYER_MAP\n  \"base=low\"\n  \"base/screens=high\"\n  \"top=high\"\n)\n");
    write(root + QStringLiteral("/cashier/base/a.h"), "#pragma once\n#include \"base/b.h\"\n#include \"top/view.h\"\n");
    write(root + QStringLiteral("/cashier/base/b.h"), "#pragma once\n#include \"c.h\"\n#include \"generated.h\"\n");
    write(root + QStringLiteral("/cashier/base/c.h"), "#pragma once\n");
    write(root + QStringLiteral("/cashier/base/screens/s.h"), "#pragma once\n#include \"base/a.h\"\n");
    write(root + QStringLiteral("/cashier/top/view.h"), "#pragma once\n#include \"base/b.h\"\n");
    write(root + QStringLiteral("/tests/base/a_test.cpp"), "#include \"base/a.h\"\n\n#include \"base/screens/s.h\"\n");
    write(root + QStringLiteral("/tests/support/helper.h"), "#include \"top/view.h\"\n");

    QString error;
    const std::optional<Layers> layers = readLayers(root + QStringLiteral("/cmake/CashierLayers.cmake"), &error);
    ASSERT_TRUE(layers) << error.toStdString();
    EXPECT_EQ(upwardIncludes(root, *layers),
              (QStringList{QStringLiteral("cashier/base/a.h:3: includes top/view.h (layer high above low)"),
                           QStringLiteral("tests/base/a_test.cpp:3: includes base/screens/s.h (layer high above low)")}));

    write(root + QStringLiteral("/cmake/CashierLayers.cmake"), "set(CASHIER_LAYERS low)\nset(CASHIER_LAYER_MAP\n  \"base=lower\"\n)\n");
    EXPECT_FALSE(readLayers(root + QStringLiteral("/cmake/CashierLayers.cmake"), &error));
    EXPECT_EQ(error.section(u':', 1).trimmed(), QStringLiteral("folder base maps to an unknown layer lower"));
}


// A feature includes and imports only itself and the features it declares; the graph document says
// what the declaration says.
TEST(IncludeFeatures, NoSourceIncludesAFeatureItDoesNotDeclare)
{
    const QString root = projectRoot();
    QString error;
    const std::optional<Features> features = readFeatures(root + QStringLiteral("/cmake/CashierFeatures.cmake"), &error);
    ASSERT_TRUE(features) << error.toStdString();
    EXPECT_GE(features->list.size(), 3);
    const QStringList found = undeclaredFeatureIncludes(root, *features);
    EXPECT_TRUE(found.isEmpty()) << "includes of features not declared as used:\n" << found.join(u'\n').toStdString();
    const QStringList imports = undeclaredQmlImports(root, *features);
    EXPECT_TRUE(imports.isEmpty()) << "QML imports of features not declared as used:\n" << imports.join(u'\n').toStdString();
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("../../docs/feature-graph.md"), featureGraphText(*features)));
}

// A feature declares only the features its program files include or import: a feature's test
// stands up what its feature declares, so a declared edge that nothing uses stands up more.
TEST(IncludeFeatures, NoFeatureDeclaresAFeatureItDoesNotUse)
{
    const QString root = projectRoot();
    QString error;
    const std::optional<Features> features = readFeatures(root + QStringLiteral("/cmake/CashierFeatures.cmake"), &error);
    ASSERT_TRUE(features) << error.toStdString();
    const QStringList found = unusedFeatureEdges(root, *features);
    EXPECT_TRUE(found.isEmpty()) << "declared uses that no include or QML import needs:\n" << found.join(u'\n').toStdString();
}

// The check itself, on a small tree of its own: an edge used by an include, by a QML import, or
// by both is kept; a planted edge used by neither is named with its feature, and so is one used
// only by the feature's tests.
TEST(IncludeFeatures, ThePlantedUnusedEdgesAreNamedWithTheirFeature)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const QString declaration = root + QStringLiteral("/cmake/CashierFeatures.cmake");
    write(declaration,
          "cashier_feature(kit URI App.Kit FOLDERS widgets)\n"
          "cashier_feature(texts URI App.Texts FOLDERS texts)\n"
          "cashier_feature(scale URI App.Scale FOLDERS devices/scale USES kit)\n"
          "cashier_feature(members URI App.Members FOLDERS screens/members USES kit texts scale)\n"
          "cashier_feature(orders URI App.Orders FOLDERS screens/orders USES kit texts members scale)\n");
    write(root + QStringLiteral("/cashier/widgets/button.h"), "#pragma once\n");
    write(root + QStringLiteral("/cashier/texts/text.h"), "#pragma once\n");
    write(root + QStringLiteral("/cashier/devices/scale/scale.h"), "#pragma once\n#include \"widgets/button.h\"\n");
    write(root + QStringLiteral("/cashier/screens/members/card.h"),
          "#pragma once\n#include \"widgets/button.h\"\n#include \"screens/members/list.h\"\n");
    write(root + QStringLiteral("/cashier/screens/members/list.h"), "#pragma once\n");
    write(root + QStringLiteral("/cashier/screens/members/Card.qml"), "import QtQuick\nimport App.Texts\nItem {}\n");
    write(root + QStringLiteral("/cashier/screens/orders/cart.cpp"), "#include \"screens/members/card.h\"\n");
    write(root + QStringLiteral("/cashier/screens/orders/Cart.qml"), "import QtQuick\nimport App.Kit\nimport App.Orders\nItem {}\n");
    // The orders' test includes the scale and the texts, which the orders' program files do not.
    write(root + QStringLiteral("/tests/screens/orders/cart_test.cpp"),
          "#include \"devices/scale/scale.h\"\n#include \"texts/text.h\"\n");

    QString error;
    const std::optional<Features> features = readFeatures(declaration, &error);
    ASSERT_TRUE(features) << error.toStdString();
    EXPECT_EQ(unusedFeatureEdges(root, *features),
              (QStringList{
                  QStringLiteral("cmake/CashierFeatures.cmake: members uses scale, which no include or QML import of members needs"),
                  QStringLiteral("cmake/CashierFeatures.cmake: orders uses scale, which no include or QML import of orders needs"),
                  QStringLiteral("cmake/CashierFeatures.cmake: orders uses texts, which no include or QML import of orders needs")}));

    // Without those edges the orders' test still includes the scale and the texts, which its stage
    // stands up under the members; a program file is held to its own feature's uses, and a test
    // including a feature off its stage is named.
    write(declaration,
          "cashier_feature(kit URI App.Kit FOLDERS widgets)\n"
          "cashier_feature(texts URI App.Texts FOLDERS texts)\n"
          "cashier_feature(scale URI App.Scale FOLDERS devices/scale USES kit)\n"
          "cashier_feature(members URI App.Members FOLDERS screens/members USES kit texts scale)\n"
          "cashier_feature(orders URI App.Orders FOLDERS screens/orders USES kit members)\n");
    write(root + QStringLiteral("/cashier/screens/members/card.h"),
          "#pragma once\n#include \"widgets/button.h\"\n#include \"screens/members/list.h\"\n#include \"devices/scale/scale.h\"\n");
    const std::optional<Features> exact = readFeatures(declaration, &error);
    ASSERT_TRUE(exact) << error.toStdString();
    EXPECT_EQ(unusedFeatureEdges(root, *exact), QStringList{});
    EXPECT_EQ(undeclaredFeatureIncludes(root, *exact), QStringList{});
    write(root + QStringLiteral("/cashier/screens/orders/cart.h"), "#pragma once\n#include \"texts/text.h\"\n");
    write(root + QStringLiteral("/tests/screens/members/card_test.cpp"), "#include \"screens/orders/cart.h\"\n");
    EXPECT_EQ(undeclaredFeatureIncludes(root, *exact),
              (QStringList{
                  QStringLiteral("cashier/screens/orders/cart.h:2: includes texts/text.h (feature texts, not used by orders)"),
                  QStringLiteral("tests/screens/members/card_test.cpp:1: includes screens/orders/cart.h (feature orders, not used by members)")}));
}

// The selling roads stand side by side on the selling core: no road reaches into a sibling road
// (the dine-in checkout stands on dine-in), and nothing above the roads reaches into one but the
// shell and the deposits, which fill the roads' deposit seams from above.
TEST(IncludeFeatures, NoRoadReachesIntoASiblingAndNoBackOfficeFeatureIntoARoad)
{
    const QString root = projectRoot();
    QString error;
    const std::optional<Features> features = readFeatures(root + QStringLiteral("/cmake/CashierFeatures.cmake"), &error);
    ASSERT_TRUE(features) << error.toStdString();
    const std::optional<Roads> roads = readRoads(root + QStringLiteral("/cmake/CashierFeatures.cmake"), &error);
    ASSERT_TRUE(roads) << error.toStdString();
    EXPECT_EQ(roads->roads.size(), 4);
    const QStringList found = roadJoins(root, *features, *roads);
    EXPECT_TRUE(found.isEmpty()) << "joins between roads, or into a road:\n" << found.join(u'\n').toStdString();
}

// The check itself, on a small tree of its own: a road's include, QML import and USES entry of a
// sibling road are named with file and line, and so is a back-office feature's; the road a road
// stands on, the filler's joins and a road's own files are not.
TEST(IncludeFeatures, ThePlantedJoinsBetweenRoadsAreNamedWithFileAndLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const QString declaration = root + QStringLiteral("/cmake/CashierFeatures.cmake");
    write(declaration,
          "cashier_feature(core URI App.Core FOLDERS core)\n"
          "cashier_feature(tables URI App.Tables FOLDERS tables USES core)\n"
          "cashier_feature(checkout URI App.Checkout FOLDERS checkout USES core tables)\n"
          "cashier_feature(counter URI App.Counter FOLDERS counter USES core tables)\n"
          "cashier_feature(records URI App.Records FOLDERS records USES core counter)\n"
          "cashier_feature(deposits URI App.Deposits FOLDERS deposits USES core counter)\n"
          "set(CASHIER_SELLING_ROADS tables checkout counter)\n"
          "set(CASHIER_ROAD_BASES \"checkout=tables\")\n"
          "set(CASHIER_ROAD_FILLERS deposits)\n");
    write(root + QStringLiteral("/cashier/core/port.h"), "#pragma once\n");
    write(root + QStringLiteral("/cashier/tables/table.h"), "#pragma once\n#include \"core/port.h\"\n");
    write(root + QStringLiteral("/cashier/checkout/pay.cpp"), "#include \"tables/table.h\"\n#include \"checkout/pay.h\"\n");
    write(root + QStringLiteral("/cashier/checkout/pay.h"), "#pragma once\n");
    write(root + QStringLiteral("/cashier/counter/bill.cpp"), "#include \"core/port.h\"\n\n#include \"tables/table.h\"\n");
    write(root + QStringLiteral("/cashier/records/list.cpp"), "#include \"counter/bill.h\"\n");
    write(root + QStringLiteral("/cashier/counter/bill.h"), "#pragma once\n");
    write(root + QStringLiteral("/cashier/deposits/fill.cpp"), "#include \"counter/bill.h\"\n");
    write(root + QStringLiteral("/tests/counter/bill_test.cpp"), "#include \"checkout/pay.h\"\n");
    write(root + QStringLiteral("/cashier/counter/Bill.qml"), "import QtQuick\nimport App.Core\nimport App.Tables\nItem {}\n");
    write(root + QStringLiteral("/cashier/checkout/Pay.qml"), "import QtQuick\nimport App.Tables\nItem {}\n");

    QString error;
    const std::optional<Features> features = readFeatures(declaration, &error);
    ASSERT_TRUE(features) << error.toStdString();
    const std::optional<Roads> roads = readRoads(declaration, &error);
    ASSERT_TRUE(roads) << error.toStdString();
    EXPECT_EQ(roadJoins(root, *features, *roads),
              (QStringList{
                  QStringLiteral("cashier/counter/Bill.qml:3: imports App.Tables (road tables, a sibling of road counter)"),
                  QStringLiteral("cashier/counter/bill.cpp:3: includes tables/table.h (road tables, a sibling of road counter)"),
                  QStringLiteral("cashier/records/list.cpp:1: includes counter/bill.h (road counter, used by records)"),
                  QStringLiteral("cmake/CashierFeatures.cmake: counter uses tables (road tables, a sibling of road counter)"),
                  QStringLiteral("cmake/CashierFeatures.cmake: records uses counter (road counter, used by records)"),
                  QStringLiteral("tests/counter/bill_test.cpp:1: includes checkout/pay.h (road checkout, a sibling of road counter)")}));

    write(declaration, "cashier_feature(core URI App.Core FOLDERS core)\nset(CASHIER_SELLING_ROADS a b)\n"
                       "set(CASHIER_ROAD_BASES \"a=c\")\nset(CASHIER_ROAD_FILLERS none)\n");
    EXPECT_FALSE(readRoads(declaration, &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("road base a=c is not \"road=road\""))) << error.toStdString();
}

// The check itself, on a small tree of its own: includes and QML imports of an undeclared feature
// are named with file and line (program and test side), declared ones and a feature's own are not; a declaration
// that uses a feature declared after it is refused, which is what keeps the graph without cycles.
TEST(IncludeFeatures, ThePlantedUndeclaredIncludesAreNamedAndCyclesCannotBeDeclared)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const QString declaration = root + QStringLiteral("/cmake/CashierFeatures.cmake");
    write(declaration,
          "# cashier_feature(example URI X FOLDERS nowhere)\n"
          "cashier_feature(kit URI App.Kit FOLDERS widgets SUMMARY \"shared controls\")\n"
          "cashier_feature(members URI App.Members\n  FOLDERS screens/members\n  USES kit\n  QT_LIBS Multimedia\n  SUMMARY \"members\")\n"
          "cashier_feature(orders URI App.Orders FOLDERS screens/orders screens/orders_extra USES kit)\n");
    write(root + QStringLiteral("/cashier/widgets/button.h"), "#pragma once\n#include \"screens/members/card.h\"\n");
    write(root + QStringLiteral("/cashier/screens/members/card.h"), "#pragma once\n#include \"widgets/button.h\"\n#include \"screens/members/list.h\"\n");
    write(root + QStringLiteral("/cashier/screens/members/list.h"), "#pragma once\n");
    write(root + QStringLiteral("/cashier/screens/orders/cart.cpp"),
          "#include \"widgets/button.h\"\n#include \"screens/members/card.h\"\n#include \"screens/orders_extra/x.h\"\n");
    write(root + QStringLiteral("/cashier/screens/orders_extra/x.h"), "#pragma once\n");
    write(root + QStringLiteral("/cashier/core/log.h"), "#pragma once\n#include \"screens/orders/cart.h\"\n");
    write(root + QStringLiteral("/tests/screens/members/card_test.cpp"), "#include \"screens/members/card.h\"\n\n#include \"screens/orders_extra/x.h\"\n");
    write(root + QStringLiteral("/tests/support/fixture.h"), "#include \"screens/orders_extra/x.h\"\n");
    write(root + QStringLiteral("/cashier/widgets/Button.qml"), "import QtQuick\nimport App.Kit\nimport App.Members\nItem {}\n");
    write(root + QStringLiteral("/cashier/screens/orders/Cart.qml"), "import QtQuick\nimport App.Kit\nimport App.Orders\nItem {}\n");

    QString error;
    const std::optional<Features> features = readFeatures(declaration, &error);
    ASSERT_TRUE(features) << error.toStdString();
    ASSERT_EQ(features->list.size(), 3) << "the commented example is not a declaration";
    // The Qt modules a feature links are no features it uses.
    EXPECT_EQ(features->list.at(1).uses, QStringList{QStringLiteral("kit")});
    EXPECT_EQ(features->list.at(1).summary, QStringLiteral("members"));
    EXPECT_EQ(undeclaredFeatureIncludes(root, *features),
              (QStringList{
                  QStringLiteral("cashier/screens/orders/cart.cpp:2: includes screens/members/card.h (feature members, not used by orders)"),
                  QStringLiteral("cashier/widgets/button.h:2: includes screens/members/card.h (feature members, not used by kit)"),
                  QStringLiteral("tests/screens/members/card_test.cpp:3: includes screens/orders_extra/x.h (feature orders, not used by members)")}));
    EXPECT_EQ(undeclaredQmlImports(root, *features),
              QStringList{QStringLiteral("cashier/widgets/Button.qml:3: imports App.Members (feature members, not used by kit)")});
    EXPECT_TRUE(featureGraphText(*features).contains(QStringLiteral("| members | `App.Members` | `screens/members/` | kit | members |")));
    EXPECT_TRUE(featureGraphText(*features).contains(QStringLiteral("  orders --> kit\n")));

    const struct {
        const char *declaration;
        const char *error;
    } refused[] = {
        {"cashier_feature(a URI A FOLDERS a USES b)\ncashier_feature(b URI B FOLDERS b USES a)\n",
         "feature a uses b, which is not declared above it"},
        {"cashier_feature(a URI A FOLDERS a USES a)\n", "feature a uses a, which is not declared above it"},
        {"cashier_feature(a URI A FOLDERS a)\ncashier_feature(a URI A2 FOLDERS a2)\n", "feature a is declared twice"},
        {"cashier_feature(a FOLDERS a)\n", "feature a has no URI or no folder"},
        {"set(X 1)\n", "no cashier_feature declaration found"},
    };
    for (const auto &row : refused) {
        write(declaration, row.declaration);
        EXPECT_FALSE(readFeatures(declaration, &error)) << row.declaration;
        EXPECT_EQ(error.section(u':', 1).trimmed(), QString::fromLatin1(row.error)) << row.declaration;
    }
}

namespace {

// The kit files that may still name features' views and controllers, with the names they may use
// (none listed: the whole file): the route table's two routes of the navigator itself and its page
// for a route whose page has not landed.
const QHash<QString, QStringList> kKitNamesAllowed{
    {QStringLiteral("cashier/pub/widget/navigation/routers.cpp"),
     {QStringLiteral("SplashPage"), QStringLiteral("UnKnowPage"), QStringLiteral("RoutePendingPage")}},
};

// Every mention, in a source of the kit (its C++ and its QML, comments aside), of a QML view or a
// controller type (a class with Q_OBJECT) of a feature above it, as "<file>:<line>: names <Name>
// (feature <f>)". The kit knows the features only through what they register with it.
QStringList kitMentionsOfFeatures(const QString &root, const Features &features,
                                  const QHash<QString, QStringList> &allowed = {})
{
    const Feature *kit = nullptr;
    for (const Feature &f : features.list)
        if (f.name == QLatin1String("kit"))
            kit = &f;
    if (!kit)
        return {QStringLiteral("no feature named kit")};
    const QDir base(root + QStringLiteral("/cashier"));
    const QRegularExpression controller(QStringLiteral(R"(class\s+(\w+)\b[^;{]*\{\s*Q_OBJECT)"));
    // The names each feature's folders declare: QML files by their name, controllers by their class.
    QHash<QString, QString> owner; // name -> feature
    QSet<QString> kitOwn;
    for (const Feature &feature : features.list) {
        for (const QString &folder : feature.folders) {
            QDirIterator it(base.filePath(folder), {QStringLiteral("*.qml"), QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString rel = base.relativeFilePath(path);
                if (features.of(QFileInfo(rel).path()) != &feature)
                    continue;
                QStringList names;
                if (path.endsWith(QLatin1String(".qml"))) {
                    names << QFileInfo(path).completeBaseName();
                } else {
                    QFile file(path);
                    if (!file.open(QIODevice::ReadOnly))
                        continue;
                    for (auto m = controller.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();)
                        names << m.next().captured(1);
                }
                for (const QString &name : names) {
                    if (&feature == kit || feature.name == QLatin1String("intl"))
                        kitOwn.insert(name);
                    else if (!owner.contains(name))
                        owner.insert(name, feature.name);
                }
            }
        }
    }
    const QRegularExpression word(QStringLiteral(R"(\b([A-Z][A-Za-z0-9_]+)\b)"));
    QStringList found;
    for (const QString &folder : kit->folders) {
        QDirIterator it(base.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = QStringLiteral("cashier/") + base.relativeFilePath(path);
            if (features.of(QFileInfo(base.relativeFilePath(path)).path()) != kit)
                continue;
            const auto allowance = allowed.constFind(rel);
            if (allowance != allowed.cend() && allowance->isEmpty())
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
                for (auto m = word.globalMatch(code); m.hasNext();) {
                    const QString name = m.next().captured(1);
                    if (owner.contains(name) && !kitOwn.contains(name)
                        && (allowance == allowed.cend() || !allowance->contains(name)))
                        found << rel + u':' + QString::number(i + 1) + QStringLiteral(": names ") + name
                                  + QStringLiteral(" (feature ") + owner.value(name) + u')';
                }
            }
        }
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

// The kit holds no feature's knowledge: no kit source names a feature's view or controller; each
// feature adds its dialogs, routes and controllers itself.
TEST(KitNames, NoKitSourceNamesAFeaturesViewOrController)
{
    const QString root = projectRoot();
    QString error;
    const std::optional<Features> features = readFeatures(root + QStringLiteral("/cmake/CashierFeatures.cmake"), &error);
    ASSERT_TRUE(features) << error.toStdString();
    const QStringList found = kitMentionsOfFeatures(root, *features, kKitNamesAllowed);
    EXPECT_TRUE(found.isEmpty()) << "kit sources naming a feature's view or controller:\n" << found.join(u'\n').toStdString();
}

// The check on a small tree: a kit source naming a feature's view (in C++ or QML) or controller is
// named with file and line; a comment, the kit's own types and a feature naming the kit are not.
TEST(KitNames, ThePlantedMentionsAreNamedWithFileAndLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const QString declaration = root + QStringLiteral("/cmake/CashierFeatures.cmake");
    write(declaration, "cashier_feature(kit URI App.Kit FOLDERS widgets)\n"
                       "cashier_feature(orders URI App.Orders FOLDERS screens/orders USES kit)\n");
    write(root + QStringLiteral("/cashier/widgets/Button.qml"), "import QtQuick\nItem {}\n");
    write(root + QStringLiteral("/cashier/widgets/table.h"),
          "#pragma once\nclass Table : public QObject {\n    Q_OBJECT\n};\n");
    write(root + QStringLiteral("/cashier/widgets/table.cpp"),
          "#include \"widgets/table.h\"\n// RefundDialog used to be listed here\nconst char *v = \"RefundDialog\";\n"
          "Table t; Button b;\nQObject *l = find(\"RefundLogic\");\n");
    write(root + QStringLiteral("/cashier/widgets/Host.qml"), "import QtQuick\nItem {\n    RefundDialog {}\n}\n");
    write(root + QStringLiteral("/cashier/screens/orders/RefundDialog.qml"), "import QtQuick\nButton {}\n");
    write(root + QStringLiteral("/cashier/screens/orders/refund_logic.h"),
          "#pragma once\nclass RefundLogic final : public QObject {\n    Q_OBJECT\n};\nclass Plain {};\n");
    write(root + QStringLiteral("/cashier/screens/orders/refund.cpp"), "Table t; Button b;\n");

    QString error;
    const std::optional<Features> features = readFeatures(declaration, &error);
    ASSERT_TRUE(features) << error.toStdString();
    EXPECT_EQ(kitMentionsOfFeatures(root, *features),
              (QStringList{QStringLiteral("cashier/widgets/Host.qml:3: names RefundDialog (feature orders)"),
                           QStringLiteral("cashier/widgets/table.cpp:3: names RefundDialog (feature orders)"),
                           QStringLiteral("cashier/widgets/table.cpp:5: names RefundLogic (feature orders)")}));
    EXPECT_EQ(kitMentionsOfFeatures(root, *features, {{QStringLiteral("cashier/widgets/table.cpp"), {}}}),
              QStringList{QStringLiteral("cashier/widgets/Host.qml:3: names RefundDialog (feature orders)")});
    EXPECT_EQ(kitMentionsOfFeatures(root, *features, {{QStringLiteral("cashier/widgets/table.cpp"), {QStringLiteral("RefundDialog")}}}),
              (QStringList{QStringLiteral("cashier/widgets/Host.qml:3: names RefundDialog (feature orders)"),
                           QStringLiteral("cashier/widgets/table.cpp:5: names RefundLogic (feature orders)")}));
}

namespace {

// Every header of the program or of the tests that declares a meta-object (Q_OBJECT, Q_GADGET,
// Q_NAMESPACE) and whose "moc_<header>.cpp" no source includes, as "<tree>/<path>". A moc file no
// source includes is compiled in the target's own extra unit, which reads the header and all it
// includes again, outside the unity batch that has read them already (some 5 s of CPU a target).
QStringList headersWithoutTheirMocIncluded(const QString &root)
{
    const QRegularExpression declares(QStringLiteral(R"re(^\s*Q_(OBJECT|GADGET|NAMESPACE)(_EXPORT\(.*\))?\s*$)re"),
                                      QRegularExpression::MultilineOption);
    const QRegularExpression includesMoc(QStringLiteral(R"re(^\s*#\s*include\s+"moc_([A-Za-z0-9_]+)\.cpp")re"),
                                         QRegularExpression::MultilineOption);
    QStringList headers; // "<tree>/<path>"
    QSet<QString> included;
    for (const QString &tree : {QStringLiteral("cashier"), QStringLiteral("tests")}) {
        const QDir base(root + u'/' + tree);
        QDirIterator it(base.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            if (path.endsWith(QLatin1String(".h"))) {
                if (declares.match(text).hasMatch())
                    headers << tree + u'/' + base.relativeFilePath(path);
            } else {
                for (auto m = includesMoc.globalMatch(text); m.hasNext();)
                    included.insert(m.next().captured(1));
            }
        }
    }
    QStringList missing;
    for (const QString &header : std::as_const(headers))
        if (!included.contains(QFileInfo(header).completeBaseName()))
            missing << header;
    std::sort(missing.begin(), missing.end());
    return missing;
}

} // namespace

// A header that declares a meta-object has its moc file included at the end of a source (its own,
// or, for a header without one, the source of its target that uses it most), so the meta-object
// code compiles in the unity batch that has read the header already.
TEST(IncludeMoc, EveryMetaObjectHeaderHasItsMocIncludedByASource)
{
    const QStringList missing = headersWithoutTheirMocIncluded(projectRoot());
    EXPECT_TRUE(missing.isEmpty()) << "headers whose moc file no source includes (end their source with "
                                      "#include \"moc_<header>.cpp\"):\n"
                                   << missing.join(u'\n').toStdString();
}

// The check on a small tree: a header with Q_OBJECT or Q_GADGET whose moc no source includes is
// named; one whose moc a source includes, a macro only named in a comment, and a source's own
// Q_OBJECT (moc'd as "<source>.moc") are not.
TEST(IncludeMoc, ThePlantedHeadersWithoutAnIncludedMocAreNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    write(root + QStringLiteral("/cashier/a/logic.h"), "#pragma once\nclass Logic : public QObject {\n    Q_OBJECT\n};\n");
    write(root + QStringLiteral("/cashier/a/logic.cpp"), "#include \"a/logic.h\"\n\n#include \"moc_logic.cpp\"\n");
    write(root + QStringLiteral("/cashier/a/state.h"), "#pragma once\nclass State : public QObject {\n    Q_OBJECT\n};\n");
    write(root + QStringLiteral("/cashier/a/state.cpp"), "#include \"a/state.h\"\n");
    write(root + QStringLiteral("/cashier/b/row.h"), "#pragma once\nstruct Row {\n    Q_GADGET\n};\n");
    write(root + QStringLiteral("/cashier/b/note.h"), "#pragma once\n// Unlike Q_OBJECT classes, a note has no signals.\n");
    write(root + QStringLiteral("/tests/b/local_test.cpp"), "class Probe : public QObject {\n    Q_OBJECT\n};\n#include \"local_test.moc\"\n");
    EXPECT_EQ(headersWithoutTheirMocIncluded(root),
              (QStringList{QStringLiteral("cashier/a/state.h"), QStringLiteral("cashier/b/row.h")}));
}
