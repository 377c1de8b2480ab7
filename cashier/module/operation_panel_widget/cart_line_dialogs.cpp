#include "module/operation_panel_widget/cart_line_dialogs.h"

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
    DialogArgs args;
    args.values = {{QStringLiteral("name"), name},
                   {QStringLiteral("price"), price},
                   {QStringLiteral("skuId"), skuId},
                   {QStringLiteral("spuId"), spuId}};
    co_return co_await DialogUtils::showEditPriceDialog(std::move(args));
}

QCoro::Task<std::optional<qint64>> showLineCountDialog(GoodsInfo line)
{
    DialogArgs args;
    args.values.insert(QStringLiteral("goodsInfo"), QString::fromStdString(line.toJson().dump()));
    const QString entry = QStringLiteral("showUpdateDishesDialog");
    const std::optional<QVariant> result = co_await DialogUtils::openEntry(entry, args);
    if (result && result->canConvert<qint64>())
        co_return result->toLongLong();
    co_return std::nullopt;
}
