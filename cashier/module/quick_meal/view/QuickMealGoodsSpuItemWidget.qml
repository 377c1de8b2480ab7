import QtQuick
import Cashier.FastFood
import Cashier.GoodsBrowser

// The text card of the fast-food browser: the goods browsers' shared text card, its stock mark
// drawn as on text cards.
GoodsSpuItemWidget {
    objectName: "quickMealGoodsSpuItemWidget"
    stockCardMode: 0
}
