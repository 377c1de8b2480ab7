/*
 * Builds the labels and key events of the discount keypad's preset rates from one table of paid
 * shares.
 */
#include "my_discount_keyboard_stat.h"

#include "intl/messages.h"

namespace {
// In the order of the keys, top to bottom; onPreset() indexes this table.
constexpr int presets[] = {70, 80, 85, 90};

int shown(int paidShare)
{
    return MyDiscountKeyboardStat::isEnglish() ? 100 - paidShare : paidShare;
}
} // namespace

bool MyDiscountKeyboardStat::isEnglish()
{
    return Messages::instance().languageCode() == QLatin1String("en");
}

QStringList MyDiscountKeyboardStat::presetLabels() const
{
    QStringList labels;
    for (int share : presets)
        labels.append(QString::number(shown(share)) + QLatin1Char('%'));
    return labels;
}

void MyDiscountKeyboardStat::onPreset(int index)
{
    if (index >= 0 && index < int(std::size(presets)))
        preset(presets[index]);
}

void MyDiscountKeyboardStat::preset(int paidShare)
{
    // The key has no percent sign: 70 is sent as "30" in English, else as "70".
    Q_EMIT keyDown({QString::number(shown(paidShare)), true, false});
}

#include "moc_my_discount_keyboard_stat.cpp"

// customize_key_event.h has no source of its own.
#include "moc_customize_key_event.cpp"
