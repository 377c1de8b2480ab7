/*
 * Connects the fast-food cart to services that work on a cart only through an interface. One
 * adapter object implements three such interfaces and forwards each call either straight to the
 * cart state or to the operation panel utilities. The install step hands that same object to three
 * registries, then fills the title bar's callbacks and lets the payment and checkout hooks install
 * themselves.
 */
#include "module/quick_meal/quick_meal_hooks.h"
#include "module/quick_meal/checkout/quick_meal_checkout_hooks.h"

#include "module/quick_meal/quick_meal_checkout_pay_hooks.h"

#include "module/app_bar/selling_shell_hooks.h"
#include "module/config/cart_ports.h"
#include "module/options/options_line_session.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "pub/service/check_goods_utils.h"

namespace {

// The fast-food cart as the line builder, the option dialogs and the completeness check see it.
class QuickMealCartPorts final : public FastFoodCartPort, public OptionsLineReceiver, public CheckGoodsCart {
public:
    // Looked up anew on each call, so the adapter keeps no copy of the order and has no state to
    // reset.
    static QuickMealCartState &cart() { return QuickMealCartState::instance(); }

    // FastFoodCartPort
    QList<GoodsInfo> cartLines() const override { return cart().goodsList(); }
    bool isWholePack() const override { return cart().isWholePack(); }
    void addGoodsToTrolley(GoodsInfo line, bool wholePack) override { cart().addGoodsToTrolley(std::move(line), wholePack); }
    QString lastGoodsInfoSkuId() const override { return cart().lastGoodsInfoSkuId(); }
    void setLastGoodsInfoSkuId(QString skuId) override { cart().setLastGoodsInfoSkuId(std::move(skuId)); }
    void goodsCalculate() override { QuickMealOperationPanelUtils::startCalculate(); }
    void selectGoodsInfoIndex(int index) override { cart().changeSelectIndex(index); }
    void setSelectedGoodsInfo(GoodsInfo line) override { cart().setSelectGoodsInfo(std::move(line)); }
    void clearPackageSubGoodsSelectIndex() override { cart().changeSubSelectIndex(std::nullopt); }
    void updateGoodsNum(qint64 amount, bool increase, int index) override
    {
        QuickMealOperationPanelUtils::updateGoodsNum(amount, increase, index);
    }
    void openSpecificationMethod(std::optional<GoodsInfo> line, bool isAdd) override
    {
        QuickMealOperationPanelUtils::openSpecificationMethod(std::move(line), isAdd);
    }
    void updateGoodsSpuTotalItem(const TabBarBadgeEvent &event) override { cart().updateGoodsSpuTotalItem(event); }

    // OptionsLineReceiver
    void updateSelectedLine(GoodsInfo line) override
    {
        QuickMealOperationPanelUtils::writePanelChange(std::move(line));
    }

    // CheckGoodsCart
    QList<GoodsInfo> goodsList() const override { return cart().goodsList(); }
    void selectLine(qsizetype index) override
    {
        cart().changeSelectIndex(int(index));
        // An item index counts within one set meal, so it is cleared when a line is selected as a
        // whole.
        cart().changeSubSelectIndex(std::nullopt);
    }
    void selectSubItem(qsizetype index, qsizetype subIndex) override
    {
        // Line first, then item: the sub index has a meaning only within the line chosen here.
        cart().changeSelectIndex(int(index));
        cart().changeSubSelectIndex(int(subIndex));
    }
    // Makes the same call as the operation panel's specification key, with no line passed.
    void openOptionPanel() override { QuickMealOperationPanelUtils::openSpecificationMethod(std::nullopt, false); }
};

} // namespace

void QuickMealHooks::install()
{
    // A function-local static is initialised once, even when first calls race, so a repeated
    // install leaves the hooks as they are.
    static const bool done = [] {
        // Static because the registries receive only its address, which has to stay valid after
        // this function returns.
        static QuickMealCartPorts ports;
        SellingCartPorts::setFastFood(&ports);
        QuickMealCheckoutPayHooks::installDefaults();
        OptionsCarts::setFastFood(&ports);
        CheckGoodsUtils::setQuickMealCart(&ports);
        SellingShellHooks &shell = SellingShellHooks::current();
        shell.initMustList = [] { QuickMealCartState::instance().initMustList(); };
        // The lambda captures nothing, so its coroutine does not depend on the stored callback
        // staying alive while it is suspended; showError is copied into the coroutine's frame.
        shell.fastFoodCashierActList = [](bool showError) -> QCoro::Task<> {
            co_await QuickMealCartState::instance().loadCashierActList(showError);
        };
        shell.fastFoodActivities = [](QList<CashierActListEntityData> activities) {
            QuickMealCartState::instance().setCashierActList(std::move(activities));
        };
        QuickMealCheckoutHooks::install();
        return true;
    }();
    Q_UNUSED(done)
}
