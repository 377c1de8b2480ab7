/*
 * Computes what the drop-down buttons show and which choice a tap means, from the arguments alone
 * and without stored state. The views pass in their items and get back indexes, heights, titles or
 * ready menu rows.
 */
#include "menu_button_state.h"

#include "intl/messages.h"

#include <algorithm>

QList<int> MenuButtonState::entries(int count, bool separatorOnTop)
{
    // Three items with a separator on top give -1, 0, -1, 1, -1, 2, without it 0, -1, 1, -1, 2; no
    // items give an empty list, not a lone separator.
    QList<int> out;
    if (separatorOnTop && count > 0)
        out.append(-1);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out.append(-1);
        out.append(i);
    }
    return out;
}

bool MenuButtonState::isTakenPort(const QString &text)
{
    return text.contains(QStringLiteral("(已被"));
}

int MenuButtonState::scrollMenuChoice(const QStringList &items, const QString &text)
{
    // Asked before the search, because a taken port's text stands in the list too and would yield
    // a valid index.
    if (isTakenPort(text))
        return -1;
    return int(items.indexOf(text));
}

int MenuButtonState::selectedMenuChoice(const QStringList &items, const QString &text)
{
    return int(items.indexOf(text));
}

qreal MenuButtonState::dropListHeight(qreal rowHeight, int itemCount, qreal cap)
{
    // With rows of 40 and a cap of 200, three items give 160 and five give 200 instead of 240. A
    // negative count is taken as 0, which leaves the button's row.
    return std::min(rowHeight * (std::max(itemCount, 0) + 1), cap);
}

QString MenuButtonState::languageTitle(const QVariantList &items, const QVariant &currentValue,
                                       const QString &previousTitle)
{
    if (items.isEmpty())
        return previousTitle;
    const bool hasValue = currentValue.isValid() && !currentValue.isNull()
        && !currentValue.toString().isEmpty();
    if (hasValue) {
        for (const QVariant &item : items) {
            const QVariantMap map = item.toMap();
            // Compared as text, so a number 1 matches a stored "1".
            if (map.value(QStringLiteral("value")).toString() == currentValue.toString())
                return map.value(QStringLiteral("name")).toString();
        }
    }
    return items.first().toMap().value(QStringLiteral("name")).toString();
}

QVariantList MenuButtonState::printCopies()
{
    const char *keys[] = {"print_copy_zero", "print_copy_one", "print_copy_two", "print_copy_three"};
    QVariantList out;
    // The index serves both as the place of the text key and as the number of copies, so the order
    // of the keys matters.
    for (int i = 0; i < 4; ++i)
        out.append(QVariantMap{{QStringLiteral("text"), Messages::text(QString::fromLatin1(keys[i]))},
                               {QStringLiteral("copies"), i}});
    return out;
}

#include "moc_menu_button_state.cpp"
