import QtQuick
import Cashier.Kit

// The set meals that sell out together with this goods: on pale red, the warning, then the set
// meals' names joined by "、".
Rectangle {
    id: box
    property var names: []
    function getPackageGoodsList(list) {
        var text = ""
        for (var i = 0; i < list.length; ++i)
            text = text === "" ? list[i] : text + qsTrId("list_separator") + list[i]
        return text
    }
    objectName: "associationPackageView"
    width: ScreenScale.w(500)
    height: label.implicitHeight + ScreenScale.w(12)
    radius: ScreenScale.w(4)
    color: Theme.negativeTint
    AppText {
        id: label
        objectName: "associationPackageText"
        x: ScreenScale.w(8)
        y: ScreenScale.w(6)
        width: parent.width - ScreenScale.w(16)
        text: qsTrId("sellClear_packageSellCTips") + ":\n" + box.getPackageGoodsList(box.names)
        wrapMode: Text.Wrap
        size: 11
        color: Theme.negative
    }
}
