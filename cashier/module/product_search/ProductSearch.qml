import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.ProductSearch

// The table screen's search field: the search icon, a field that takes the focus at once and a
// "clear" button; every change goes to the table screen's search logic.
Rectangle {
    id: box
    objectName: "productSearch"
    property QtObject logic: null
    signal cleared()

    implicitHeight: ScreenScale.w(36)
    radius: height / 2
    color: Theme.white

    Component.onDestruction: field.focus = false

    Row {
        anchors.fill: parent
        anchors.leftMargin: ScreenScale.w(12)
        anchors.rightMargin: ScreenScale.w(8)
        spacing: ScreenScale.w(6)
        AppIcon {
            id: searchIcon
            anchors.verticalCenter: parent.verticalCenter
            name: "assets/images/search_icon.png"
        }
        TextField {
            id: field
            objectName: "productSearchField"
            anchors.verticalCenter: parent.verticalCenter
            // From its neighbours' widths, not its own x: a mirrored row places it from its width.
            width: parent.width - searchIcon.width - parent.spacing - clearButton.width - parent.spacing
            placeholderText: qsTrId("pleaseEnterTheTableNameAndNumberOfDiners")
            font.pixelSize: ScreenScale.w(13)
            background: null
            focus: true
            Component.onCompleted: forceActiveFocus()
            onTextChanged: if (box.logic) box.logic.updateSpuList(text)
        }
        Text {
            id: clearButton
            objectName: "productSearchClear"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("clear")
            color: Theme.accentDeep
            font.pixelSize: ScreenScale.w(13)
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    field.text = ""
                    if (box.logic)
                        box.logic.clear()
                    box.cleared()
                }
            }
        }
    }
}
