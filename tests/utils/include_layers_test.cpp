#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

// Every #include "…" of the sources under <root>/cashier and <root>/tests that names a file of
// cashier/ in a layer above the including file's own, as "<file>:<line>: …". A test source's layer
// is the one of the folder it mirrors; test support code and sources outside every layer (the
// launcher, the program's entry) are not checked.
QStringList upwardIncludes(const QString &root, const Layers &layers)
{
    const QDir code(root + QStringLiteral("/cashier"));
    const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    QStringList found;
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
            const std::optional<int> own = layers.of(folder);
            if (!own)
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
                // Only headers of cashier/ have a layer; a name beside the file or a generated one
                // is the file's own business.
                if (!QFile::exists(code.filePath(target)) || QFile::exists(QFileInfo(path).dir().filePath(target)))
                    continue;
                const std::optional<int> theirs = layers.of(QFileInfo(target).path());
                if (theirs && *theirs > *own)
                    found << tree + u'/' + relative + u':' + QString::number(i + 1) + QStringLiteral(": includes ") + target
                              + QStringLiteral(" (layer ") + layers.order.at(*theirs) + QStringLiteral(" above ")
                              + layers.order.at(*own) + u')';
            }
        }
    }
    found.sort();
    return found;
}

void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text);
}

} // namespace

// A layer uses only the layers below it: an include of a higher layer's header (in the program or
// in a test of a lower layer) fails, with its file and line.
TEST(IncludeLayers, NoSourceIncludesAHigherLayer)
{
    const QString root = QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../.."));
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
