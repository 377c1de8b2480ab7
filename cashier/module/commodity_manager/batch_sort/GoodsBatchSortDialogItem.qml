import QtQuick
import Cashier.Kit

// One row of the sort dialog: the entry's name and its move-to-top link; rows at odd positions
// are shaded.
Rectangle {
    id: item
    property string name
    property bool isEven: true
    signal topping()

    color: isEven ? Theme.white : Theme.surfaceLight

    AppText {
        objectName: "goodsBatchSortName" + item.objectName.replace("goodsBatchSortRow", "")
        anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: top.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        text: item.name
        elide: Text.ElideRight
        size: AppText.Body
        color: Theme.textPrimary
    }
    AppText {
        id: top
        objectName: "goodsBatchSortTopping" + item.objectName.replace("goodsBatchSortRow", "")
        anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
        text: qsTrId("commodity_topping")
        size: AppText.Body
        color: Theme.accent
        MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: item.topping() }
    }
}
