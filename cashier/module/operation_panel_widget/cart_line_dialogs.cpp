#include "module/operation_panel_widget/cart_line_dialogs.h"

#include "module/config/cart_dialog_calls.h"
#include "pub/widget/dialog/dialog_utils.h"

LinePriceQuestion linePriceQuestionOf(const GoodsInfo &line)
{
    LinePriceQuestion question;
    question.name = line.languageSkuName.value_or(QString());
    if (question.name.isEmpty())
        question.name = line.skuName.value_or(QString());
    question.price = QString::number(line.price.value_or(0));
    question.skuId = line.skuId.value_or(QString());
    question.spuId = line.spuId.value_or(QString());
    return question;
}

QCoro::Task<std::optional<QString>> showLinePriceDialog(QString name, QString price, QString skuId, QString spuId)
{
    CartDialogCalls::PriceQuestion question;
    question.name = std::move(name);
    question.price = price.toLongLong();
    question.skuId = std::move(skuId);
    question.spuId = std::move(spuId);
    co_return co_await CartDialogCalls::linePrice(std::move(question));
}

QCoro::Task<std::optional<qint64>> showLineCountDialog(GoodsInfo line)
{
    co_return co_await CartDialogCalls::lineCount(std::move(line));
}
