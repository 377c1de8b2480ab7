import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.SellingCore

// The account row of the authorisation dialog with its country list: a tap on the row outside
// its input (icon, dial-code prefix) opens the server's countries in a list attached below the
// row; a tap outside the list closes it, a tap on a country chooses it.
Item {
    id: view

    // The row (a StaffPermissionTextField); its leadTapped() opens the list.
    default property alias child: holder.data
    property Item row: null
    readonly property alias countryVoListList: logic.countries
    readonly property alias listOpen: list.visible
    signal selected(var country)

    implicitHeight: holder.implicitHeight
    implicitWidth: holder.implicitWidth

    function openList() {
        if (logic.canOpen)
            list.open()
    }

    AreaSelectLogic {
        id: logic
    }
    // The countries are loaded when the row is first made, unless some are held already.
    Component.onCompleted: logic.load()

    Connections {
        target: view.row
        function onLeadTapped() { view.openList() }
    }

    Item {
        id: holder
        width: parent.width
        implicitHeight: childrenRect.height
        height: implicitHeight
    }

    Popup {
        id: list
        objectName: "countryVoListList"
        y: holder.height
        width: view.width
        height: Math.min(ScreenScale.w(180), column.implicitHeight + 2)
        padding: 1
        modal: false
        dim: false
        // The open list has the keys: its Esc closes it and goes no further (the dialog it lies
        // in would close on it too).
        focus: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        background: Rectangle { color: Theme.white; border.color: Theme.borderLoginField; radius: ScreenScale.w(4) }
        contentItem: Flickable {
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight
            Column {
                id: column
                width: list.availableWidth
                Repeater {
                    model: logic.countries
                    delegate: Item {
                        id: countryRow
                        required property var modelData
                        objectName: "countryRow"
                        width: column.width
                        height: ScreenScale.w(26)
                        Text {
                            objectName: "countryName"
                            anchors.left: parent.left
                            anchors.leftMargin: ScreenScale.w(10)
                            anchors.right: dial.left
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            text: countryRow.modelData.countryName
                            font.pixelSize: ScreenScale.w(9)
                            color: Theme.textPrimary
                        }
                        Text {
                            id: dial
                            objectName: "countryDialCode"
                            anchors.right: parent.right
                            anchors.rightMargin: ScreenScale.w(10)
                            anchors.verticalCenter: parent.verticalCenter
                            text: countryRow.modelData.dialText
                            font.pixelSize: ScreenScale.w(9)
                            color: Theme.textPrimary
                        }
                        Rectangle {
                            visible: countryRow.modelData.index < logic.countries.length - 1
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.divider
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                view.selected(logic.countryAt(countryRow.modelData.index))
                                list.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
