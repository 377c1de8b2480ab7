/*
 * Connects the cart dialogs to CartDialogCalls, a table of functions through which they can be
 * opened. Each function moves its arguments into the inputs of one dialog, awaits
 * DialogUtils::open and passes on the result, if there is one. Parameters are taken by value
 * because a coroutine can outlive the caller's own variables.
 */
#include "module/cart_dialogs/cart_dialogs_wiring.h"

#include "module/cart_dialogs/cart_dialogs_dialogs.h"
#include "module/config/cart_dialog_calls.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {

QCoro::Task<std::optional<qint64>> openLabelRows(int lineCount)
{
    CartDialogsDialogs::LabelRowsInputs inputs;
    inputs.lineCount = lineCount;
    co_return co_await DialogUtils::open(CartDialogsDialogs::labelRows, std::move(inputs));
}

QCoro::Task<std::optional<QString>> openRemark(CartDialogCalls::RemarkQuestion question)
{
    // Hint and title are not set from the question, so the hint keeps its default key and the
    // title stays empty.
    CartDialogsDialogs::RemarkInputs inputs;
    inputs.textLenth = question.textLenth;
    // Anchor and alignment come from the question, so they can differ with each opening.
    DialogPlacement placement;
    placement.context = question.anchor;
    placement.alignment = question.alignment;
    co_return co_await DialogUtils::open(CartDialogsDialogs::remark, std::move(inputs), std::move(placement));
}

QCoro::Task<std::optional<QString>> openCommonRemark(QString title, int textLenth)
{
    CartDialogsDialogs::CommonRemarkInputs inputs;
    inputs.title = std::move(title);
    // Replaces the preset limit of 50: a caller that passes 20 gets 20. The preset hint stays.
    inputs.textLenth = textLenth;
    co_return co_await DialogUtils::open(CartDialogsDialogs::commonRemark, std::move(inputs));
}

QCoro::Task<> openUnitRule(QString unitId, QString unitName)
{
    CartDialogsDialogs::UnitRuleInputs inputs;
    inputs.unitId = std::move(unitId);
    inputs.unitName = std::move(unitName);
    // The dialog's number is dropped; the caller learns only that the dialog has ended.
    co_await DialogUtils::open(CartDialogsDialogs::unitRule, std::move(inputs));
}

QCoro::Task<std::optional<QString>> openLinePrice(CartDialogCalls::PriceQuestion question)
{
    CartDialogsDialogs::EditPriceInputs inputs;
    inputs.name = std::move(question.name);
    inputs.price = question.price;
    inputs.skuId = std::move(question.skuId);
    inputs.spuId = std::move(question.spuId);
    co_return co_await DialogUtils::open(CartDialogsDialogs::editPrice, std::move(inputs));
}

QCoro::Task<std::optional<qint64>> openLineCount(GoodsInfo line)
{
    CartDialogsDialogs::UpdateDishesInputs inputs;
    // This dialog takes its line as JSON text, unlike returnDishes, which takes the GoodsInfo
    // itself.
    inputs.goodsInfo = QString::fromStdString(line.toJson().dump());
    const std::optional<DialogResult> chosen = co_await DialogUtils::open(CartDialogsDialogs::updateDishes, std::move(inputs));
    // Without a result there is no DialogResult to read, so the caller gets no count, which
    // differs from a count of 0.
    if (!chosen)
        co_return std::nullopt;
    co_return chosen->value;
}

QCoro::Task<> openChangedGoods(QList<PlaceOrderResult::ErrSkuList> goods)
{
    CartDialogsDialogs::ChangedGoodsInputs inputs;
    inputs.goods = std::move(goods);
    co_await DialogUtils::open(CartDialogsDialogs::changedGoods, std::move(inputs));
}

} // namespace

void CartDialogsWiring::install()
{
    // Registration comes first, so the kinds are in the registry before the table makes them
    // reachable.
    CartDialogsDialogs::add();
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // entry goes in at its field's place.
    CartDialogCalls::install({.labelRows = openLabelRows,
                              .remark = openRemark,
                              .commonRemark = openCommonRemark,
                              .unitRule = openUnitRule,
                              .linePrice = openLinePrice,
                              .lineCount = openLineCount,
                              .changedGoods = openChangedGoods});
}
