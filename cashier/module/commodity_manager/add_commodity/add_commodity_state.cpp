#include "module/commodity_manager/add_commodity/add_commodity_state.h"

namespace {
TextEditingController *textModel(QObject *owner, const QString &text = QString())
{
    auto *c = new TextEditingController(owner);
    if (!text.isEmpty())
        c->setText(text);
    return c;
}
} // namespace

AddCommodityState::AddCommodityState(QObject *owner)
    : nameController(textModel(owner)), salePriceController(textModel(owner)), vipPriceController(textModel(owner)),
      crossedPriceController(textModel(owner)), saleMinNumController(textModel(owner)),
      spuBoxNumController(textModel(owner, QStringLiteral("1"))), descriptionController(textModel(owner)),
      spuPinyinCodeController(textModel(owner)), saleMaxNumController(textModel(owner)),
      barcodeController(textModel(owner)), nameFocusNode(new FocusNode(owner)),
      salePriceFocusNode(new FocusNode(owner)), vipPriceFocusNode(new FocusNode(owner)),
      crossedPriceFocusNode(new FocusNode(owner)), saleMinNumFocusNode(new FocusNode(owner)),
      spuBoxNumFocusNode(new FocusNode(owner)), descriptionFocusNode(new FocusNode(owner)),
      spuPinyinCodeFocusNode(new FocusNode(owner)), saleMaxNumFocusNode(new FocusNode(owner)),
      barcodeFocusNode(new FocusNode(owner))
{
}

std::array<TextEditingController *, 10> AddCommodityState::controllers() const
{
    return {nameController,         salePriceController,   vipPriceController,     crossedPriceController,
            saleMinNumController,   spuBoxNumController,   descriptionController, spuPinyinCodeController,
            saleMaxNumController,   barcodeController};
}

std::array<FocusNode *, 10> AddCommodityState::focusNodes() const
{
    return {nameFocusNode,        salePriceFocusNode,  vipPriceFocusNode,     crossedPriceFocusNode,
            saleMinNumFocusNode,  spuBoxNumFocusNode,  descriptionFocusNode,  spuPinyinCodeFocusNode,
            saleMaxNumFocusNode,  barcodeFocusNode};
}

void AddCommodityState::close()
{
    if (_closed)
        return;
    _closed = true;
    for (FocusNode *node : focusNodes())
        node->unfocus();
    for (FocusNode *node : focusNodes())
        node->dispose();
    // The text models are deleted with their owner; from here on nobody writes to them.
    for (TextEditingController *c : controllers())
        c->disconnect();
}

#include "moc_focus_node.cpp"
