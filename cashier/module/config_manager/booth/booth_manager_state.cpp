#include "module/config_manager/booth/booth_manager_state.h"

#include "module/config_manager/booth/booth_cashier_logic.h"
#include "module/config_manager/booth/booth_kitchen_logic.h"
#include "module/config_manager/booth/booth_tag_logic.h"
#include "pub/constants/app_edition.h"

#include <QVariantMap>

BoothManagerState::BoothManagerState(QObject *parent)
    : QObject(parent)
{
}

QVariantList BoothManagerState::kinds() const
{
    struct Kind {
        const char *title;
        const char *description;
    };
    static constexpr Kind all[] = {{"print_cashierSlot", "dangKou_cashierSlotDes"},
                                   {"print_kitchenSlot", "dangKou_kitchenSlotDes"},
                                   {"print_labelSlot", "dangKou_labelSlotDes"}};
    QVariantList out;
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && AppEdition::isPelkan)
            continue;
        out << QVariantMap{{QStringLiteral("position"), i},
                           {QStringLiteral("titleKey"), QString::fromLatin1(all[i].title)},
                           {QStringLiteral("descriptionKey"), QString::fromLatin1(all[i].description)}};
    }
    return out;
}

void BoothManagerState::changePage(bool reported, int position)
{
    if (!reported || position < 0 || position > 2)
        return;
    if (_currentIndex == position)
        return;
    _currentIndex = position;
    Q_EMIT currentIndexChanged();
}

void BoothManagerState::selectorTapped(bool reported, int position)
{
    changePage(reported, position);
    switch (position) {
    case 0:
        BoothCashierLogic::to()->fetchApi();
        break;
    case 1:
        BoothKitchenLogic::to()->fetchApi();
        break;
    case 2:
        BoothTagLogic::to()->fetchApi();
        break;
    default:
        break;
    }
}

#include "moc_booth_manager_state.cpp"
