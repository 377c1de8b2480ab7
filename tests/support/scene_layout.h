#pragma once

// What a person sees wrong in a drawn scene, beyond a single text's fit: the scene is walked in
// the order it is painted (children by z, a negative z under its parent), and each visible text
// and control is placed where it is painted on the window, cut by the areas its ancestors clip.
// A text or control that an opaque fill painted later covers whole is not seen and not judged;
// two things that overlap are judged only where no opaque fill painted between them covers the
// overlap. A finding reads "<item>: <fault>" (see UnfitText), for
// - a text whose painted lines reach past its own box (above or below), past a clipping ancestor,
//   past the card or button holding it, or off the window;
// - two texts that overlap, or a text over a control (a button, a switch, an icon, a field) that
//   is not its own;
// - a control lying wholly or partly outside the window, or outside the panel it sits on;
// - a text fitted to its space (fontSizeMode) below 0.8 of its own size;
// - two labels of one line whose painted extents touch.
// A text's painted lines are its content box placed by its alignment; the line's leading above and
// below the glyphs is left out, since no ink is drawn there.

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <algorithm>
#include <limits>

namespace scene_layout {

// A text's glyphs fill about the middle of its line; this much of the font's size above and below
// is leading, drawn empty.
inline constexpr qreal kLeading = 0.2;
// Less than this many pixels of overlap or gap is not seen.
inline constexpr qreal kSlack = 1.5;
// A fit mode may shrink a text to this share of its own size, no further.
inline constexpr qreal kSmallestFit = 0.8;

struct Seen {
    QQuickItem *item = nullptr;
    QRectF rect;    // where it paints, on the window
    QRectF visible; // that, cut by the clipping ancestors
    QRectF cutBy;   // the area the clipping ancestors below the nearest list or flickable show
    int order = 0;  // paint order
    bool scrolls = false; // inside a list or flickable, whose content may lie beyond it
};

struct Scene {
    QList<Seen> texts;
    QList<Seen> controls;
    QList<Seen> covers; // opaque fills
};

inline QRectF sceneBox(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

inline bool isGlyph(QQuickItem *item)
{
    return item->objectName().startsWith(QStringLiteral("appIcon"));
}

inline bool isIcon(QQuickItem *item)
{
    return QString::fromLatin1(item->metaObject()->className()).startsWith(QStringLiteral("AppIcon_QMLTYPE"))
           || item->inherits("QQuickImage");
}

inline bool isField(QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

inline bool isRectangleFill(QQuickItem *item, qreal opacity, bool opaqueOnly)
{
    if (!item->inherits("QQuickRectangle"))
        return false;
    const QColor color = item->property("color").value<QColor>();
    // A fill of four fifths or more hides what lies under it (a toast's dark box).
    if (opaqueOnly)
        return color.alphaF() * opacity >= 0.8;
    QObject *border = item->property("border").value<QObject *>();
    return color.alpha() > 0 || (border && border->property("width").toReal() > 0
                                 && border->property("color").value<QColor>().alpha() > 0);
}

// A tap target: a Qt Quick control button, or an item with an enabled mouse area or tap handler
// of its own.
inline bool isTapTarget(QQuickItem *item)
{
    if (item->inherits("QQuickAbstractButton"))
        return true;
    for (QQuickItem *child : item->childItems())
        if (child->inherits("QQuickMouseArea") && child->isEnabled() && child->isVisible())
            return true;
    for (QObject *child : item->children())
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    return false;
}

// What a text must not be painted over: a tap target, a field or an icon.
inline bool isControl(QQuickItem *item)
{
    return isTapTarget(item) || isField(item) || isIcon(item);
}

// Where an item paints: its box if it paints itself, else the union of what its visible
// descendants paint (a plain Item holding an icon paints only the icon).
inline QRectF paintedExtent(QQuickItem *item)
{
    if (!item->isVisible() || item->opacity() == 0)
        return {};
    if (item->inherits("QQuickText") || isField(item) || isIcon(item) || item->inherits("QQuickAbstractButton")
        || isRectangleFill(item, 1, false) || item->inherits("QQuickShape") || item->inherits("QQuickCanvasItem"))
        return sceneBox(item);
    QRectF out;
    for (QQuickItem *child : item->childItems())
        if (child->width() > 0 && child->height() > 0)
            out |= paintedExtent(child);
        else if (!child->childItems().isEmpty())
            out |= paintedExtent(child);
    return out;
}

// A text's painted lines on the window.
inline QRectF paintedLines(QQuickItem *text)
{
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const qreal l = text->property("leftPadding").toReal(), r = text->property("rightPadding").toReal();
    const qreal t = text->property("topPadding").toReal(), b = text->property("bottomPadding").toReal();
    qreal x = l;
    const int h = text->property("effectiveHorizontalAlignment").toInt();
    if (h & Qt::AlignHCenter)
        x = l + (text->width() - l - r - width) / 2;
    else if (h & Qt::AlignRight)
        x = text->width() - r - width;
    qreal y = t;
    const int v = text->property("verticalAlignment").toInt();
    if (v & Qt::AlignVCenter)
        y = t + (text->height() - t - b - height) / 2;
    else if (v & Qt::AlignBottom)
        y = text->height() - b - height;
    qreal pixels = text->property("font").value<QFont>().pixelSize();
    if (pixels <= 0)
        pixels = height;
    const qreal leading = std::min(kLeading * pixels, height / 4);
    return text->mapRectToScene(QRectF(x, y + leading, width, height - 2 * leading));
}

inline void walk(QQuickItem *item, qreal opacity, QRectF clip, QRectF cutBy, bool scrolls, int &order, Scene &scene)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    opacity *= item->opacity();
    const bool flickable = item->inherits("QQuickFlickable");
    if (item->clip())
        clip &= sceneBox(item);
    if (flickable)
        cutBy = QRectF(-1e6, -1e6, 2e6, 2e6);
    else if (item->clip())
        cutBy &= sceneBox(item);
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    auto it = children.begin();
    for (; it != children.end() && (*it)->z() < 0; ++it)
        walk(*it, opacity, clip, cutBy, scrolls || flickable, order, scene);
    ++order;
    if (item->inherits("QQuickText") && !isGlyph(item) && !item->property("text").toString().trimmed().isEmpty()) {
        const QRectF rect = paintedLines(item);
        scene.texts << Seen{item, rect, rect & clip, cutBy, order, scrolls};
    } else if (isControl(item) && !isGlyph(item)) {
        const QRectF rect = paintedExtent(item);
        if (!rect.isEmpty())
            scene.controls << Seen{item, rect, rect & clip, cutBy, order, scrolls};
    }
    if (isRectangleFill(item, opacity, true)) {
        // A rounded fill covers all but its corners.
        const qreal radius = std::min(item->property("radius").toReal(), std::min(item->width(), item->height()) / 2);
        const QRectF fill = sceneBox(item).adjusted(radius / 3, radius / 3, -radius / 3, -radius / 3);
        scene.covers << Seen{item, fill, fill & clip, cutBy, order, scrolls};
    }
    for (; it != children.end(); ++it)
        walk(*it, opacity, clip, cutBy, scrolls || flickable, order, scene);
}

inline bool isAncestor(QQuickItem *ancestor, QQuickItem *item)
{
    for (QQuickItem *a = item ? item->parentItem() : nullptr; a; a = a->parentItem())
        if (a == ancestor)
            return true;
    return false;
}

// The tap target an item belongs to: itself or its nearest ancestor that is one.
inline QQuickItem *tapTargetOf(QQuickItem *item)
{
    for (QQuickItem *a = item; a; a = a->parentItem())
        if (isTapTarget(a))
            return a;
    return nullptr;
}

// Whether a control is the text's own: the text lies on it, or both belong to one tap target (the
// text drawn on a switch's picture).
inline bool ownControl(QQuickItem *control, QQuickItem *text)
{
    if (control == text || isAncestor(control, text) || isAncestor(text, control))
        return true;
    QQuickItem *target = tapTargetOf(control);
    return target && (target == text || isAncestor(target, text));
}

// A full-width bracket or punctuation mark carries its own space beside its glyph.
inline bool spacedByItsGlyph(QChar c)
{
    return c.unicode() == 0x30FB || (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) || (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF0F)
           || (c.unicode() >= 0xFF1A && c.unicode() <= 0xFF20);
}

// Whether an opaque fill painted after `from` and before `to` covers all of `area`.
inline bool coveredBetween(const Scene &scene, int from, int to, const QRectF &area)
{
    for (const Seen &cover : scene.covers)
        if (cover.order > from && cover.order < to && cover.visible.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(area))
            return true;
    return false;
}

inline bool hidden(const Scene &scene, const Seen &seen)
{
    return seen.visible.width() < kSlack || seen.visible.height() < kSlack
           || coveredBetween(scene, seen.order, std::numeric_limits<int>::max(), seen.visible);
}

inline bool hasLetters(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

inline QString nameOf(QQuickItem *item)
{
    QString text = item->property("text").toString();
    if (text.isEmpty() || !item->inherits("QQuickText")) {
        // A control by the first text it holds.
        QList<QQuickItem *> queue = item->childItems();
        while (!queue.isEmpty() && text.isEmpty()) {
            QQuickItem *child = queue.takeFirst();
            if (!child->isVisible())
                continue;
            if (child->inherits("QQuickText") && !isGlyph(child))
                text = child->property("text").toString();
            queue << child->childItems();
        }
    }
    return text_fit_detail::itemName(item, text);
}

inline QString ancestorName(QQuickItem *item)
{
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0)
                                        : item->objectName();
}

// The card, button or cell an item sits on: its nearest ancestor that paints a fill or a frame or
// clips, up to the first list or flickable (whose content may lie beyond it).
inline QQuickItem *panelOf(QQuickItem *item, const QRectF &window)
{
    for (QQuickItem *a = item->parentItem(); a && a->parentItem(); a = a->parentItem()) {
        if (a->inherits("QQuickFlickable"))
            return nullptr;
        const QRectF box = sceneBox(a);
        if (box.contains(window))
            return nullptr;
        if (a->width() > 0 && a->height() > 0 && (a->clip() || isRectangleFill(a, 1, false) || isTapTarget(a)))
            return a;
    }
    return nullptr;
}

// Whether an ancestor of the item lies wholly off the window: a panel parked beside the screen
// until it slides in, not seen.
inline bool parkedOffTheWindow(QQuickItem *item, const QRectF &window)
{
    for (QQuickItem *a = item->parentItem(); a && a->parentItem(); a = a->parentItem())
        if (a->width() > 0 && a->height() > 0 && !sceneBox(a).intersects(window))
            return true;
    return false;
}

inline bool inside(const QRectF &inner, const QRectF &outer)
{
    return outer.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inner);
}

inline bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF both = a & b;
    return both.width() > kSlack && both.height() > kSlack;
}

inline QList<UnfitText> layoutFaults(QQuickItem *root)
{
    QList<UnfitText> out;
    if (!root || !root->window())
        return out;
    const QRectF window(QPointF(), root->window()->size());
    Scene scene;
    int order = 0;
    walk(root, 1, window, QRectF(-1e6, -1e6, 2e6, 2e6), false, order, scene);
    const auto add = [&](QQuickItem *item, const QString &fault) { out << UnfitText{nameOf(item), fault}; };
    QList<const Seen *> texts;
    for (const Seen &text : scene.texts)
        if (!hidden(scene, text))
            texts << &text;
    QList<const Seen *> controls;
    for (const Seen &control : scene.controls)
        if (!hidden(scene, control) && control.rect.width() * control.rect.height() < window.width() * window.height() / 8)
            controls << &control;

    for (const Seen *text : texts) {
        QQuickItem *item = text->item;
        const QRectF box = sceneBox(item);
        if (text->rect.top() < box.top() - kSlack || text->rect.bottom() > box.bottom() + kSlack)
            add(item, QStringLiteral("taller than its box (%1 > %2)").arg(qRound(text->rect.height())).arg(qRound(box.height())));
        else if (!inside(text->rect, text->cutBy))
            add(item, QStringLiteral("cut by a clipping ancestor"));
        else if (!text->scrolls && !inside(text->rect, window))
            add(item, QStringLiteral("painted off the screen"));
        else if (QQuickItem *panel = panelOf(item, window); panel && !inside(text->rect, sceneBox(panel)))
            add(item, QStringLiteral("runs out of ") + ancestorName(panel));
        const int fitMode = item->property("fontSizeMode").toInt();
        const qreal own = item->property("font").value<QFont>().pixelSize();
        const qreal fitted = text_fit_detail::fittedPixelSize(item);
        if (fitMode != 0 && own > 0 && fitted > 0 && fitted < kSmallestFit * own)
            add(item, QStringLiteral("fitted down to %1 of %2 px").arg(qRound(fitted)).arg(qRound(own)));
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const Seen &a = *texts[i], &b = *texts[j];
            if (overlap(a.visible, b.visible)) {
                if (!coveredBetween(scene, a.order, b.order, a.visible & b.visible))
                    add(a.item, QStringLiteral("overlaps ") + nameOf(b.item));
                continue;
            }
            // Two labels on one line: their painted extents must leave a gap.
            const bool aFirst = a.visible.left() <= b.visible.left();
            const QRectF &l = aFirst ? a.visible : b.visible;
            const QRectF &r = aFirst ? b.visible : a.visible;
            const QString lText = (aFirst ? a : b).item->property("text").toString().trimmed();
            const QString rText = (aFirst ? b : a).item->property("text").toString().trimmed();
            const qreal shared = std::min(l.bottom(), r.bottom()) - std::max(l.top(), r.top());
            const qreal gap = r.left() - l.right();
            if (shared > std::min(l.height(), r.height()) / 2 && gap < kSlack && gap > -kSlack && hasLetters(lText)
                && hasLetters(rText) && !spacedByItsGlyph(lText.back()) && !spacedByItsGlyph(rText.front()))
                add(a.item, QStringLiteral("touches ") + nameOf(b.item));
        }
    for (const Seen *text : texts)
        for (const Seen *control : controls) {
            if (ownControl(control->item, text->item))
                continue;
            // A field's placeholder lies beside it, in the field's box.
            if (isField(control->item) && control->item->property("text").toString().isEmpty()
                && text->item->parentItem() == control->item->parentItem())
                continue;
            if (overlap(text->visible, control->visible)
                && !coveredBetween(scene, std::min(text->order, control->order), std::max(text->order, control->order),
                                   text->visible & control->visible))
                add(text->item, QStringLiteral("overlaps the control ") + nameOf(control->item));
        }
    for (const Seen *control : controls) {
        QQuickItem *item = control->item;
        if (!isTapTarget(item))
            continue;
        if (!control->scrolls && !inside(control->rect, window) && !parkedOffTheWindow(item, window))
            add(item, QStringLiteral("control outside the window"));
        else if (QQuickItem *panel = panelOf(item, window); panel && !inside(control->rect, sceneBox(panel)))
            add(item, QStringLiteral("control leaves its panel ") + ancestorName(panel));
    }
    return out;
}

} // namespace scene_layout
