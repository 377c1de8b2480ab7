#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <span>

// The one table of the program's pictures. Screens and controllers name a picture as a file of the
// folder "assets/images/" ("assets/images/return_icon.png"); the folder, a language folder ("zh/",
// "en/") and the extension do not matter, so "return_icon.png" and "return_icon" are the same
// picture. Each name is drawn as one of:
// - a glyph of the Material Design icon font (bundled with the program), with its colour;
// - a drawing of the program's own (an SVG file under "assets/images/");
// - a tile in a colour with a translated name on it (payment methods, delivery platforms), with an
//   optional glyph above the name;
// - a fill (backgrounds and faces that are stretched over a box): a colour or a vertical gradient,
//   an optional border and corner radius.
// Sizes are design units (the side of a square). QML draws an entry with AppIcon; a name the table
// lacks draws a neutral placeholder and is logged once.
class ImageAssets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString iconFontFamily READ iconFontFamily CONSTANT)
public:
    enum class Kind { Glyph, Drawing, Tile, Fill };
    struct Entry {
        const char *name = "";
        Kind kind = Kind::Glyph;
        const char *glyph = "";  // Glyph, Tile: the glyph's name in the icon font
        char32_t codePoint = 0;  // its code point
        quint32 color = 0;       // ARGB: the glyph's colour, the tile's or the fill's
        quint32 color2 = 0;      // Fill: the gradient's bottom colour (0: a plain colour)
        quint32 border = 0;      // Fill: the border colour (0: none)
        qreal radius = 0;        // Fill: corner radius in design units; below 0 a pill
        qreal size = 24;         // the side in design units
        const char *drawing = ""; // Drawing: the SVG file under assets/images/
        const char *label = "";   // Tile: translation key of the name on the tile ("" none)
    };

    static ImageAssets &instance();
    static ImageAssets *create(QQmlEngine *, QJSEngine *);

    static std::span<const Entry> entries();
    // The table key of a picture name: without folders and extension.
    static QString keyOf(const QString &name);
    static const Entry *find(const QString &name);
    // The resource URL of a drawing file.
    static QUrl drawingUrl(const char *file);
    // The family of the bundled icon font, loaded on first use ("" when it cannot be loaded).
    static QString iconFontFamily();

    // What AppIcon draws for `name`: "kind" ("glyph", "drawing", "tile", "fill", "missing", or
    // "none" for an empty name),
    // "text" (the glyph as text), "color", "color2", "border", "radius", "size", "source" (a
    // drawing's URL), "label" (a tile's translation key) and "labelColor". A name the table lacks
    // gives "missing" and is logged the first time.
    Q_INVOKABLE QVariantMap describe(const QString &name);
    Q_INVOKABLE QStringList names() const;

private:
    ImageAssets() = default;
    QSet<QString> _missingLogged;
};
