#include "module/more/set_up_main_logic.h"

#include "module/more/more_tasks.h"
#include "intl/messages.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/customer_screen_port.h"
#include "module/login/login_services.h"
#include "module/cashier/goods_browser_layout_notifiers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/constants/app_edition.h"
#include "pub/constants/flag_codes.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/navigation/routers.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QPointer>

#include <exception>
#include <memory>

using more_tasks::detach;

CardStyle::Stored CardStyle::stored(int style)
{
    switch (style) {
    case 1:
        return {5, false};
    case 2:
        return {6, false};
    case 3:
        return {4, true};
    default:
        return {4, false};
    }
}

int CardStyle::fromStored(qint64 cardLine, bool showImage)
{
    switch (cardLine) {
    case 4:
        return showImage ? 3 : 0;
    case 5:
        return 1;
    case 6:
        return 2;
    default:
        return 0;
    }
}

void SetUpMainLogic::registerType()
{
    ControllerRegistry::registerOnce<SetUpMainLogic, ControllerRegistry::Start::withOnInit>();
}

SetUpMainLogic *SetUpMainLogic::to() { return findPageController<SetUpMainLogic>(); }

SetUpMainLogic::SetUpMainLogic(QObject *parent)
    : QObject(parent)
{
}

QList<SetUpMainLogic::Section> SetUpMainLogic::sectionList(bool pelkan)
{
    static const QList<Section> all{
        {0, "set_business_settings", "set_switch_after_first", "StoreOperationSetupView"},
        {1, "pay_setting", "quick_pay_show_setting", "CustonPaySetUpView"},
        {2, "set_peripheral_management", "set_scale_box", "PeripheralManagerView"},
        {3, "set_card_style", "set_card_style_desc", "ProductCardSetView"},
        {4, "set_large_screen", "set_large_screen_desc", "LargeScreenMain"},
        {5, "call_food_pick_up_setup", "call_food_pick_up_setup_desc", "CallFoodPickUpSetupMain"},
        {6, "voice_play_setup", "voice_play_setup_desc", "VoicePlaySetupMain"},
        {7, "table_setup", "table_setup_tips", "TableSetupMain"},
        {8, "blind_scan_setup", "blind_scan_setup_desc", "BlindScanSetupView"},
    };
    if (!pelkan)
        return all;
    QList<Section> out;
    for (const Section &s : all)
        if (s.index < 4 || s.index > 6)
            out << s;
    return out;
}

QVariantList SetUpMainLogic::sections() const
{
    QVariantList out;
    for (const Section &s : sectionList(AppEdition::isPelkan))
        out << QVariantMap{{QStringLiteral("index"), s.index}, {QStringLiteral("titleKey"), QString::fromLatin1(s.titleKey)},
                           {QStringLiteral("descKey"), QString::fromLatin1(s.descKey)}};
    return out;
}

QString SetUpMainLogic::sectionView(int index) const
{
    for (const Section &s : sectionList(AppEdition::isPelkan))
        if (s.index == index)
            return QString::fromLatin1(s.view);
    return QString();
}

QUrl SetUpMainLogic::sectionUrl(int index) const
{
    const QString view = sectionView(index);
    return view.isEmpty() ? QUrl() : Routers::viewUrl(view);
}

void SetUpMainLogic::onInit()
{
    const LocalRepository &repo = LocalRepository::instance();
    _currentIndex = 0;
    _cardStyle = CardStyle::fromStored(repo.readProductCardLine(), repo.readProductCardShow());
    _savedCardStyle = _cardStyle;
    _frontCamera = repo.readFrontCamera();
    _autoPay = repo.readAutoPay();
    _subScreen = repo.readSubScreenType();
    Q_EMIT updated();
}

void SetUpMainLogic::changeCardStyle(int style)
{
    if (style < 0 || style >= CardStyle::count)
        return;
    _cardStyle = style;
    Q_EMIT updated();
}

void SetUpMainLogic::changeIndex(int index)
{
    _currentIndex = index;
    // The TV screens' section shows the call-number configuration: it is loaded each time.
    if (index == 4)
        LoginServices::current().queryCallNumberConfig();
    Q_EMIT updated();
}

void SetUpMainLogic::save(bool showToast) { detach(saveTask(showToast)); }

QCoro::Task<> SetUpMainLogic::saveTask(bool showToast)
{
    QPointer<SetUpMainLogic> self(this);
    const int style = _cardStyle;
    const CardStyle::Stored stored = CardStyle::stored(style);
    const QString lineKey = QString::fromLatin1(SpKeys::productCardLine);
    const QString showKey = QString::fromLatin1(SpKeys::productCardShow);
    co_await SpManager::putInt(lineKey, stored.cardLine);
    co_await SpManager::putBool(showKey, stored.showImage);
    if (self) {
        self->_savedCardStyle = style;
        Q_EMIT self->updated();
    }
    if (CommonUtils::isRegisteredListGoodsSpuController()) {
        if (ListGoodsSpuController *goods = ListGoodsSpuController::to())
            goods->setCardLine();
    } else {
        QuickMealGoodsCardLayoutNotifier::instance().reload();
    }
    if (showToast)
        AppToast::showToast(Messages::text("print_successfullySavedToast"));
}

void SetUpMainLogic::changeAutoPay(const QString &value)
{
    _autoPay = value;
    detach([](QString v) -> QCoro::Task<> {
        co_await SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), v);
    }(value));
    Q_EMIT updated();
}

void SetUpMainLogic::changeSubScreenOpen(const QString &value)
{
    if (value == Flag::yes) {
        customer_screen::openSubScreen();
        if (SellingShellHooks::current().querySecondaryScreenConfig)
            detach(SellingShellHooks::current().querySecondaryScreenConfig());
    } else {
        customer_screen::closeSubScreen();
    }
    _subScreen = value;
    detach([](QString v) -> QCoro::Task<> { co_await SpManager::putString(QString::fromLatin1(SpKeys::subScreen), v); }(value));
    Q_EMIT updated();
}

void SetUpMainLogic::changeFrontOpen(const QString &value)
{
    _frontCamera = value;
    detach([](QString v) -> QCoro::Task<> { co_await SpManager::putString(QString::fromLatin1(SpKeys::frontCamera), v); }(value));
    shopManager()._frontOpen = value;
    try {
        SearchProviderNotifier::instance().setState(value);
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("Provider action failed: ") + QString::fromUtf8(e.what()), LogErrorType::logic);
    }
    Q_EMIT updated();
}

void SetUpMainLogic::back() { detach(leave()); }

QCoro::Task<> SetUpMainLogic::leave()
{
    if (_cardStyle == _savedCardStyle) {
        AppNavigator::instance().pop();
        co_return;
    }
    QPointer<SetUpMainLogic> self(this);
    auto noSave = std::make_shared<bool>(false);
    DialogAlertOptions options;
    options.positiveDes = Messages::text("save");
    options.negativeDes = Messages::text("set_no_save");
    options.negative = DialogAction([noSave] { *noSave = true; });
    // Saving asks the gate first; refused, the question stays open.
    DialogAction confirm([self](const DialogHandle &handle) {
        detach([](QPointer<SetUpMainLogic> logic, DialogHandle h) -> QCoro::Task<> {
            const auto type = StaffPermissionType::settingGoodsCardUpdate;
            const QString title = Messages::text(StaffPermissionTypes::titleKey(type));
            const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, type);
            if (!granted)
                co_return;
            h.close(true);
            if (logic)
                co_await logic->saveTask(false);
        }(self, handle));
    });
    const QString question = Messages::text("set_whether_save");
    co_await DialogUtils::showAlertDialog(question, confirm, options);
    if (*noSave)
        AppNavigator::instance().pop();
}

#include "moc_set_up_main_logic.cpp"
