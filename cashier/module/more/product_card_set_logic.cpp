#include "module/more/product_card_set_logic.h"

#include "module/more/more_tasks.h"
#include "intl/messages.h"
#include "module/more/set_up_main_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
using more_tasks::detach;
struct CardTexts {
    const char *title;
    const char *content;
    const char *chosen;
    const char *normal;
};
const CardTexts cards[CardStyle::count] = {
    {"set_big_no_image", "set_card_show4", "card_noImage_4_select_icon.png", "card_noImage_4_normal_icon.png"},
    {"set_medium_no_image", "set_card_show5", "card_noImage_5_select_icon.png", "card_noImage_5_normal_icon.png"},
    {"set_small_no_image", "set_card_show6", "card_noImage_6_select_icon.png", "card_noImage_6_normal_icon.png"},
    {"set_card_image", "set_card_image_desc", "card_Image_4_select_icon.png", "card_Image_4_normal_icon.png"},
};
const CardTexts &card(int style) { return cards[style >= 0 && style < CardStyle::count ? style : 0]; }

QCoro::Task<bool> granted()
{
    const auto type = StaffPermissionType::settingGoodsCardUpdate;
    const QString title = Messages::text(StaffPermissionTypes::titleKey(type));
    co_return co_await StaffPermissionHelper::staffPermissionQuery(title, type);
}
} // namespace

QString CardItem::getTitle(int style) { return QString::fromLatin1(card(style).title); }
QString CardItem::getContent(int style) { return QString::fromLatin1(card(style).content); }
QString CardItem::getImage(int style, bool chosen)
{
    const CardTexts &c = card(style);
    return QStringLiteral("assets/images/") + QString::fromLatin1(chosen ? c.chosen : c.normal);
}

void ProductCardSetLogic::choose(int style)
{
    if (SetUpMainLogic *logic = SetUpMainLogic::to())
        logic->changeCardStyle(style);
}

void ProductCardSetLogic::save() { detach(saveTask()); }
void ProductCardSetLogic::setDefault() { detach(setDefaultTask()); }

QCoro::Task<> ProductCardSetLogic::saveTask()
{
    if (!co_await granted())
        co_return;
    QPointer<SetUpMainLogic> logic = SetUpMainLogic::to();
    if (logic)
        co_await logic->saveTask(true);
}

QCoro::Task<> ProductCardSetLogic::setDefaultTask()
{
    if (!co_await granted())
        co_return;
    QPointer<SetUpMainLogic> logic = SetUpMainLogic::to();
    if (!logic)
        co_return;
    logic->changeCardStyle(0);
    AppToast::showToast(Messages::text("set_default_toast"));
    co_await logic->saveTask(false);
}

#include "moc_product_card_set_logic.cpp"
