import QtQuick
import Cashier.FastFood
import Cashier.GoodsBrowser

// The stock mark of one fast-food goods card: the shared stock mark; `pictureCards` picks how it
// draws (the picture card draws its own sold-out layer).
SpuStockInfoWidget {
    objectName: "quickMealGoodsSpuStockInfoWidget"
    property bool pictureCards: false
    cardMode: pictureCards ? 1 : 0
}
