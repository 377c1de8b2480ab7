import QtQuick
import Cashier.FastFood
import Cashier.GoodsBrowser

// The picture card of the fast-food browser (four per line): the goods browsers' shared picture
// card, its stock mark drawn as on picture cards.
GoodsSpuImageItemWidget {
    objectName: "quickMealGoodsSpuImageItemWidget"
    stockCardMode: 1
}
