import QtQuick
import Cashier.Kit

// The phone-country picker of the receive form: the server's countries in rows 42 units apart,
// the current dial code in blue and centred once, and under the list a bar of 69 units whose
// halves page up and down by 294 units, each dark only while that way can scroll.
Item {
    id: view
    objectName: "receiveEarnestMoneyAreaSelectView"
    property string selectedDialCode: ""
    signal selected(var country)

    readonly property real pitch: ScreenScale.w(42)
    readonly property real pageHeight: ScreenScale.w(294)
    readonly property real maxY: Math.max(0, list.contentHeight - list.height)
    readonly property bool canScrollUp: list.contentHeight > pageHeight && list.contentY > 0
    readonly property bool canScrollDown: (logic.countries.length > 7 && !hasScrolled)
                                          || (list.contentHeight > pageHeight && list.contentY < maxY)
    property bool hasScrolled: false

    width: ScreenScale.w(200)
    height: ScreenScale.w(363)

    AreaSelectLogic {
        id: logic
        selectedDialCode: view.selectedDialCode
        onCountriesChanged: Qt.callLater(view.centreSelection)
    }
    Component.onCompleted: {
        logic.load()
        Qt.callLater(view.centreSelection)
    }

    function centreSelection() {
        if (view.hasScrolled || view.selectedDialCode === "")
            return
        const rows = logic.countries
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].highlighted) {
                const offset = i * view.pitch - list.height / 2 + view.pitch / 2
                list.contentY = Math.max(0, Math.min(view.maxY, offset))
                view.hasScrolled = true
                return
            }
        }
    }

    ListView {
        id: list
        objectName: "receiveEarnestMoneyAreaList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: logic.countries
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "receiveEarnestMoneyArea_" + index
            width: list.width
            height: view.pitch
            AppText {
                anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: mark.left; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                text: row.modelData.dialText + "(" + row.modelData.countryName + ")"
                size: AppText.Body
                color: row.modelData.highlighted ? Theme.accent : Theme.textDark
            }
            AppIcon {
                id: mark
                anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                name: "printer_choice_check_icon"
                size: 16
                tint: row.modelData.highlighted ? Theme.accent : Theme.borderLight
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
            MouseArea {
                anchors.fill: parent
                onClicked: view.selected(logic.countryAt(row.index))
            }
        }
        AppText {
            objectName: "receiveEarnestMoneyAreaEmpty"
            anchors.centerIn: parent
            visible: logic.countries.length === 0
            text: qsTrId("noData")
            size: AppText.Body
            color: Theme.textHint
        }
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(69)
        color: Theme.white
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            anchors.fill: parent
            Repeater {
                model: [
                    { key: "earnest_money_scroll_up", icon: "access_label_up_icon", up: true },
                    { key: "earnest_money_scroll_down", icon: "access_label_down_icon", up: false }
                ]
                delegate: Item {
                    id: half
                    required property var modelData
                    readonly property bool active: modelData.up ? view.canScrollUp : view.canScrollDown
                    objectName: modelData.up ? "receiveEarnestMoneyScrollUp" : "receiveEarnestMoneyScrollDown"
                    width: bar.width / 2
                    height: bar.height
                    Column {
                        anchors.centerIn: parent
                        spacing: ScreenScale.w(2)
                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: half.modelData.icon
                            size: 18
                            tint: half.active ? Theme.textDark : Theme.textHint
                        }
                        AppText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId(half.modelData.key)
                            size: AppText.Caption
                            color: half.active ? Theme.textDark : Theme.textHint
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (half.modelData.up) {
                                if (list.contentY > 0)
                                    list.contentY = Math.max(0, list.contentY - view.pageHeight)
                            } else if (list.contentY < view.maxY) {
                                list.contentY = Math.min(view.maxY, list.contentY + view.pageHeight)
                            }
                        }
                    }
                }
            }
        }
    }
}
