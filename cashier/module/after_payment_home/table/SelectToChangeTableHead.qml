import QtQuick
import Cashier.DineIn

// The area tabs of the change's target dialog: the areas holding a free table.
ChangeCombineTableHead {
    headName: "SelectToChangeTableHead"
}
