/*
 * Turns a picture name into the map of drawing properties that QML reads. describe() reduces the
 * name to its key, looks it up in a hash built once over the static table, and fills in the common
 * values first and then those of the entry's kind. The icon font is loaded separately, on the
 * first request for its family. One instance serves both C++ and QML, and its only changing state
 * is the set of names already logged as missing.
 */
#include "pub/image/image_assets.h"

#include "pub/log/log_work.h"
#include "pub/res/theme.h"

#include <QColor>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QRegularExpression>

namespace {
// The icon font is bundled at build time from the Debian package fonts-material-design-icons-iconfont.
constexpr auto kIconFont = ":/Cashier/assets/fonts/MaterialIcons-Regular.ttf";

// The hash holds pointers into entries(), so that table must stay in place for the life of the
// process. If two entries share a name, the later one wins.
const QHash<QString, const ImageAssets::Entry *> &index()
{
    static const QHash<QString, const ImageAssets::Entry *> byName = [] {
        QHash<QString, const ImageAssets::Entry *> map;
        for (const ImageAssets::Entry &entry : ImageAssets::entries())
            map.insert(QString::fromLatin1(entry.name), &entry);
        return map;
    }();
    return byName;
}

// Keeps the alpha and writes it first: 0xFF336699 becomes "#ff336699".
QString argb(quint32 value) { return QColor::fromRgba(value).name(QColor::HexArgb); }

// A tile this light takes dark text and a thin frame (it would vanish on a white screen).
bool isLight(quint32 tile)
{
    // Weighted brightness from 0 to 1, alpha ignored. Pure yellow gives 0.299 + 0.587 = 0.886 and
    // is light; pure red gives 0.299 and is not.
    const QColor c = QColor::fromRgba(tile);
    return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF() > 0.62;
}

const char *kindName(ImageAssets::Kind kind)
{
    switch (kind) {
    case ImageAssets::Kind::Glyph: return "glyph";
    case ImageAssets::Kind::Drawing: return "drawing";
    case ImageAssets::Kind::Tile: return "tile";
    case ImageAssets::Kind::Fill: return "fill";
    }
    // Reached only by a value outside the enum; for unknown names describe() writes "missing"
    // itself.
    return "missing";
}
} // namespace

ImageAssets &ImageAssets::instance()
{
    static ImageAssets *assets = new ImageAssets;
    return *assets;
}

ImageAssets *ImageAssets::create(QQmlEngine *, QJSEngine *)
{
    // Without this the QML engine would own the object returned here and delete it on shutdown,
    // while C++ callers still use the same instance.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QString ImageAssets::keyOf(const QString &name)
{
    QString key = name.trimmed();
    // The folder goes first, then one known extension at the end: "
    // assets/images/zh/return_icon.PNG " becomes "return_icon". The extension matches in either
    // case, but the rest of the name keeps its case and must match the table exactly.
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        key = key.mid(slash + 1);
    static const QRegularExpression extension(QStringLiteral("\\.(png|jpe?g|svg|gif|webp)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    key.remove(extension);
    return key;
}

const ImageAssets::Entry *ImageAssets::find(const QString &name)
{
    return index().value(keyOf(name), nullptr);
}

QUrl ImageAssets::drawingUrl(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Cashier/assets/images/") + QString::fromLatin1(file));
}

QString ImageAssets::iconFontFamily()
{
    static const QString family = [] {
        // Fonts can be loaded only with a GUI application. The first call fixes the result for the
        // process, an empty one included, so the application object must exist before anyone asks
        // for the family.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QString();
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kIconFont));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            LogWork::writeLog(QStringLiteral("image: the icon font cannot be loaded"), LogErrorType::logic);
            return QString();
        }
        return families.first();
    }();
    return family;
}

QVariantMap ImageAssets::describe(const QString &name)
{
    // No name yet (a binding not settled, a caller without a picture): nothing to draw.
    if (name.trimmed().isEmpty())
        return {{QStringLiteral("kind"), QStringLiteral("none")}, {QStringLiteral("size"), 0.0}};
    const Entry *entry = find(name);
    if (!entry) {
        // The set holds names as passed in, not their keys, so "x.png" and "x" are logged once
        // each. Bindings may ask again and again, and the set keeps them from flooding the log.
        if (!_missingLogged.contains(name)) {
            _missingLogged.insert(name);
            LogWork::writeLog(QStringLiteral("image: no picture named \"%1\"").arg(name), LogErrorType::logic);
        }
        return {{QStringLiteral("kind"), QStringLiteral("missing")}, {QStringLiteral("size"), 24.0}};
    }
    // These four keys are present for every entry found, and a glyph needs no more. A code point
    // of 0 gives an empty text, so a tile without a glyph shows its label only.
    QVariantMap map{
        {QStringLiteral("kind"), QString::fromLatin1(kindName(entry->kind))},
        {QStringLiteral("size"), entry->size},
        {QStringLiteral("color"), argb(entry->color)},
        {QStringLiteral("text"), entry->codePoint ? QString::fromUcs4(&entry->codePoint, 1) : QString()},
    };
    switch (entry->kind) {
    case Kind::Glyph:
        break;
    case Kind::Drawing:
        map.insert(QStringLiteral("source"), drawingUrl(entry->drawing));
        break;
    case Kind::Tile:
        map.insert(QStringLiteral("label"), QString::fromLatin1(entry->label));
        // One brightness test decides both text and frame: a light tile gets dark text and a
        // border, another gets white text and an empty border string.
        map.insert(QStringLiteral("labelColor"), argb((isLight(entry->color) ? Theme::textPrimary() : Theme::white()).rgba()));
        map.insert(QStringLiteral("border"), isLight(entry->color) ? argb(Theme::borderLightTile().rgba()) : QString());
        break;
    case Kind::Fill:
        // A plain fill repeats its colour as the second one, so the drawing side can treat it as a
        // gradient with equal ends.
        map.insert(QStringLiteral("color2"), argb(entry->color2 ? entry->color2 : entry->color));
        map.insert(QStringLiteral("border"), entry->border ? argb(entry->border) : QString());
        map.insert(QStringLiteral("radius"), entry->radius);
        break;
    }
    return map;
}

QStringList ImageAssets::names() const
{
    QStringList list;
    for (const Entry &entry : entries())
        list.append(QString::fromLatin1(entry.name));
    return list;
}

#include "moc_image_assets.cpp"
