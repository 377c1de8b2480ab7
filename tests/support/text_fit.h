#pragma once

// The texts a screen draws that do not fit their place: every visible Text item on the window
// (a field's placeholder included) that is elided or cut at its line count, whose content is wider
// than its box or than the button or tile holding it, that the screen's edge cuts, whose lines
// break inside a word, or whose font is smaller than `smallestPixelSize`.
// A finding reads "<item>: <fault>", the item named by its objectName or, without one, by its
// nearest named ancestor and its text. A text fits by layout (a second line, a box that grows),
// never by eliding, shrinking or cutting.
//
// Lines are laid out again with the item's own font, width and wrap mode (Qt offers no way to read
// where a Text item broke its lines). A break is inside a word where the line-break rules of the
// script allow none, and inside a run of at most kShortIdeographRun Chinese or Japanese
// characters: such a run is a caption ("扫码支付"), which reads broken when it is split, while
// longer runs are sentences that may wrap between any two characters, but for the kanji of one
// Japanese word (a run of at most kShortIdeographRun kanji between kana).

#include <QMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <utility>

#include <QFont>
#include <QJSValue>
#include <QTextBoundaryFinder>
#include <QTextLayout>

struct UnfitText {
    QString item;  // its objectName, or its nearest named ancestor's and its text
    QString fault; // "cut short", "wider than its box (...)", ...
};

namespace text_fit_detail {

inline constexpr int kShortIdeographRun = 6;

inline bool isIdeograph(QChar c)
{
    // The prolonged sound mark (Japanese) belongs to the word it lengthens.
    if (c.unicode() == 0x30FC)
        return true;
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
}

inline bool isKana(QChar c)
{
    const QChar::Script script = c.script();
    return c.unicode() == 0x30FC || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
}

// The pixel size the item draws at; 0 when it has not been laid out.
inline int fittedPixelSize(QQuickItem *item)
{
    return qRound(item->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toNumber());
}

// The line starts (after the first) of `text` laid out as `item` lays it out.
inline QList<int> lineBreaks(QQuickItem *item, const QString &text, qreal width)
{
    QFont font = item->property("font").value<QFont>();
    // A text fitted to its space (fontSizeMode) is drawn at the size it was fitted to.
    if (const int fitted = fittedPixelSize(item); fitted > 0)
        font.setPixelSize(fitted);
    QTextOption option;
    switch (item->property("wrapMode").toInt()) {
    case 1: option.setWrapMode(QTextOption::WordWrap); break;
    case 3: option.setWrapMode(QTextOption::WrapAnywhere); break;
    case 4: option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); break;
    default: return {};
    }
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, font);
    layout.setTextOption(option);
    QList<int> breaks;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (line.textStart() > 0)
            breaks << line.textStart();
    }
    layout.endLayout();
    return breaks;
}

// Whether a line that starts at `pos` of `text` splits a word.
inline bool breaksAWord(const QString &text, int pos)
{
    if (pos <= 0 || pos >= text.size())
        return false;
    const QChar before = text.at(pos - 1);
    const QChar after = text.at(pos);
    if (!before.isLetterOrNumber() || !after.isLetterOrNumber())
        return false;
    // Kana spell a word phonetically: a break between two of them splits it ("キャンセ / ル"),
    // however long the run.
    if (isKana(before) && isKana(after))
        return true;
    if (isIdeograph(before) && isIdeograph(after)) {
        // The letters of the run around the break that `inRun` holds; a word joiner (U+2060) draws
        // nothing: the run goes on across it.
        const auto runAround = [&](auto inRun) {
            const auto held = [&](QChar c) { return inRun(c) || c.unicode() == 0x2060; };
            int start = pos - 1;
            while (start > 0 && held(text.at(start - 1)))
                --start;
            int end = pos;
            while (end + 1 < text.size() && held(text.at(end + 1)))
                ++end;
            return text.mid(start, end - start + 1).remove(QChar(0x2060)).size();
        };
        if (runAround(isIdeograph) <= kShortIdeographRun)
            return true;
        // In Japanese the kanji between two kana make one word ("調理票を再印刷": "再印 / 刷"
        // splits the word "reprint"), however long the sentence they stand in.
        const auto isKanji = [](QChar c) { return c.script() == QChar::Script_Han; };
        if (std::any_of(text.begin(), text.end(), isKana) && isKanji(before) && isKanji(after))
            return runAround(isKanji) <= kShortIdeographRun;
        return false;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(pos);
    if (!finder.isAtBoundary())
        return true;
    // A line may start where the script's line rules allow, yet inside a word (Thai, which writes
    // no spaces, breaks only between the words of its dictionary).
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(pos);
    return !words.isAtBoundary();
}

// The nearest ancestor of `item` (up to the first list or flickable around it, whose content may
// lie beyond it) whose box the painted text runs out of at the left or the right: a text that
// sizes itself to its content (no width of its own) but is wider than the button or tile holding
// it. Nullptr when it stays inside every one.
inline QQuickItem *boxRunOutOf(QQuickItem *item)
{
    const qreal painted = item->property("contentWidth").toReal();
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // Where the painted line lies in the item's box, by its horizontal alignment.
    qreal left = box.left();
    const int align = item->property("effectiveHorizontalAlignment").toInt();
    if (align & Qt::AlignHCenter)
        left += (box.width() - painted) / 2;
    else if (align & Qt::AlignRight)
        left += box.width() - painted;
    const qreal right = left + painted;
    for (QQuickItem *a = item->parentItem(); a && a->parentItem(); a = a->parentItem()) {
        if (a->inherits("QQuickFlickable"))
            break;
        if (a->width() > 0 && a->height() > 0) {
            QRectF own(0, 0, a->width(), a->height());
            // A flickable's content starts at its origin, left of the content item's own 0 in a
            // list laid out right to left.
            if (QQuickItem *flick = a->parentItem(); flick->inherits("QQuickFlickable")
                && flick->property("contentItem").value<QQuickItem *>() == a)
                own = QRectF(flick->property("originX").toReal(), 0,
                             std::max(a->width(), flick->property("contentWidth").toReal()), a->height());
            const QRectF outer = a->mapRectToScene(own);
            if (left < outer.left() - 1 || right > outer.right() + 1)
                return a;
        }
    }
    return nullptr;
}

// Whether the text's box lies partly outside the window, with no list or flickable around it that
// could bring the rest into view: the screen cuts it.
inline bool runsOffTheScreen(QQuickItem *item)
{
    for (QQuickItem *a = item->parentItem(); a; a = a->parentItem())
        if (a->inherits("QQuickFlickable"))
            return false;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF screen(QPointF(), item->window()->size());
    return box.left() < screen.left() - 1 || box.top() < screen.top() - 1 || box.right() > screen.right() + 1
           || box.bottom() > screen.bottom() + 1;
}

inline QString itemName(QQuickItem *item, const QString &text)
{
    QQuickItem *named = item->objectName().isEmpty() ? item->parentItem() : item;
    while (named && named->objectName().isEmpty())
        named = named->parentItem();
    // The text on one line, its start only: enough to tell the item, short enough for a list.
    QString shown = text.simplified().remove(QChar(0x2060));
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("...");
    const QString name = named ? named->objectName() : QStringLiteral("?");
    return shown.isEmpty() ? name : name + QStringLiteral(" \"") + shown + QLatin1Char('"');
}

inline void collect(QQuickItem *item, int smallestPixelSize, QList<UnfitText> &out)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return;
    // An icon drawn as a glyph of the icon font is a picture, not a text.
    const bool glyph = item->objectName() == QStringLiteral("appIconGlyph") || item->objectName() == QStringLiteral("appIconTileGlyph");
    // The name drawn on a tile icon is part of the picture, scaled with it however small the
    // icon is drawn: its size is not a text size, but it still must not be cut or broken.
    const bool pictureLabel = item->objectName() == QStringLiteral("appIconTileLabel");
    if (item->inherits("QQuickText") && !glyph) {
        const QRectF onScene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const bool onWindow = item->window() && onScene.intersects(QRectF(QPointF(), item->window()->size()));
        const QString text = item->property("text").toString();
        const bool plain = item->property("textFormat").toInt() == 0 /* PlainText */
                           || (item->property("textFormat").toInt() == 2 /* AutoText */ && !Qt::mightBeRichText(text));
        if (onWindow && !text.trimmed().isEmpty()) {
            const QString name = itemName(item, text);
            const qreal box = item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
            const auto add = [&](const QString &fault) { out << UnfitText{name, fault}; };
            const qreal painted = item->property("contentWidth").toReal();
            if (item->property("truncated").toBool()) {
                add(QStringLiteral("cut short"));
            } else if (painted > box + 1) {
                add(QStringLiteral("wider than its box (%1 > %2)").arg(qRound(painted)).arg(qRound(box)));
            } else if (QQuickItem *outer = boxRunOutOf(item)) {
                const QString outerName = outer->objectName().isEmpty() ? QString::fromLatin1(outer->metaObject()->className())
                                                                        : outer->objectName();
                add(QStringLiteral("runs out of ") + outerName);
            } else if (runsOffTheScreen(item)) {
                add(QStringLiteral("runs off the screen"));
            } else if (plain && item->property("lineCount").toInt() > 1) {
                QString laid = text;
                laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
                for (int pos : lineBreaks(item, text, box))
                    if (breaksAWord(laid, pos)) {
                        add(QStringLiteral("breaks inside a word (\"%1 / %2\")").arg(laid.left(pos), laid.mid(pos)));
                        break;
                    }
            }
            if (const int pixels = fittedPixelSize(item); !pictureLabel && pixels > 0 && pixels < smallestPixelSize)
                add(QStringLiteral("font of %1 px").arg(pixels));
        }
    }
    for (QQuickItem *child : item->childItems())
        collect(child, smallestPixelSize, out);
}

} // namespace text_fit_detail

#include "layout_inventory.h"
#include "scene_layout.h"

inline QList<UnfitText> unfitTexts(QQuickItem *root, int smallestPixelSize)
{
    QList<UnfitText> out;
    text_fit_detail::collect(root, smallestPixelSize, out);
    for (const UnfitText &seen : scene_layout::layoutFaults(root)) {
        bool known = false;
        for (const UnfitText &before : out)
            known = known || (before.item == seen.item && before.fault == seen.fault);
        if (!known)
            out << seen;
    }
    return out;
}

// The findings of a check over many views and languages, each "<view> | <item> | <text> |
// <language> | <fault>", listed once however many times a view shows it. A finding the layout
// inventory lists is a known fault still to mend, not counted here; a listed one no longer found
// in a view and language the check looked at is told, so that the list is trimmed.
class TextFitCheck {
public:
    void look(const QString &view, const QString &language, QQuickItem *root, int smallestPixelSize)
    {
        QSet<QString> &listed = _looked[{view, language}];
        for (const UnfitText &finding : unfitTexts(root, smallestPixelSize)) {
            const QString line = layout_inventory::line(view, finding.item, language, finding.fault);
            if (layout_inventory::isListed(line))
                listed << line;
            else if (!_found.contains(line))
                _found << line;
        }
    }
    // The findings, one a line; empty when every text fits.
    std::string findings() const
    {
        for (auto it = _looked.cbegin(); it != _looked.cend(); ++it)
            layout_inventory::tellMended(it.key().first, it.key().second, it.value());
        return _found.join(u'\n').toStdString();
    }

private:
    QStringList _found;
    QMap<std::pair<QString, QString>, QSet<QString>> _looked;
};

// The findings of `root` shown as `view` in `language` that the layout inventory does not list,
// each a line as the inventory writes it; listed ones no longer found are told.
inline QStringList unlistedUnfitTexts(const QString &view, const QString &language, QQuickItem *root, int smallestPixelSize)
{
    QStringList out;
    QSet<QString> listed;
    for (const UnfitText &finding : unfitTexts(root, smallestPixelSize)) {
        const QString line = layout_inventory::line(view, finding.item, language, finding.fault);
        if (layout_inventory::isListed(line))
            listed << line;
        else
            out << line;
    }
    layout_inventory::tellMended(view, language, listed);
    return out;
}
