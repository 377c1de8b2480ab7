import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The first head row of the order records: what the search text means and the search text, the
// phone number, the period with what time it applies to (the date dialog), and the filter button.
// The menus' choices count from the next load.
Item {
    id: head
    objectName: "orderDetailHeadTime"
    required property OrderDetailMainLogic logic
    // One line of boxes when they fit; otherwise the later boxes go on to a second line, so that no
    // hint is cut.
    implicitHeight: boxes.height + ScreenScale.w(20)

    component FieldBox: Rectangle {
        height: ScreenScale.w(36)
        radius: ScreenScale.w(4)
        border.width: 1
        border.color: Theme.borderLight
        color: Theme.white
    }
    component Field: AppTextInput {
        id: input
        property string hint: ""
        // The width the hint needs to show whole; the boxes grow to it.
        readonly property real hintWidth: hintLine.implicitWidth
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        size: AppText.Body
        color: Theme.textPrimary
        selectByMouse: true
        AppText {
            id: hintLine
            objectName: input.objectName + "Hint"
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            text: input.hint
            size: AppText.Caption
            color: Theme.textHint
        }
    }
    component Divider: Rectangle {
        width: 1
        height: ScreenScale.w(18)
        color: Theme.borderLight
    }

    Flow {
        id: boxes
        anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(6)

        // The search box is as wide as its menu and the whole hint of the chosen query type, at
        // least its usual width; the phone box likewise.
        FieldBox {
            objectName: "orderDetailSearchBox"
            width: Math.max(ScreenScale.w(230), queryMenu.width + search.hintWidth + ScreenScale.w(27))
            Row {
                anchors { fill: parent; leftMargin: ScreenScale.w(2); rightMargin: ScreenScale.w(8) }
                spacing: ScreenScale.w(6)
                SelectedMenuDropView {
                    id: queryMenu
                    objectName: "orderDetailQueryType"
                    anchors.verticalCenter: parent.verticalCenter
                    defaultText: qsTrId("quanBu")
                    textStyle: ({ pixelSize: ScreenScale.w(13) })
                    menuItems: head.logic ? head.logic.queryTypeNames : []
                    controller: head.logic ? head.logic.statusController : null
                    selectedAction: function(i) { head.logic.changeQueryType(i) }
                }
                Divider { anchors.verticalCenter: parent.verticalCenter }
                Field {
                    id: search
                    objectName: "orderDetailSearch"
                    width: parent.width - queryMenu.width - ScreenScale.w(13)
                    height: parent.height
                    hint: head.logic ? head.logic.hintText : ""
                    text: head.logic ? head.logic.shortCode : ""
                    onTextEdited: if (head.logic) head.logic.shortCode = text
                }
            }
        }

        FieldBox {
            objectName: "orderDetailPhoneBox"
            width: Math.max(ScreenScale.w(115), phone.hintWidth + ScreenScale.w(24))
            Field {
                id: phone
                objectName: "orderDetailPhone"
                anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
                hint: qsTrId("phoneNumberHint")
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: head.logic ? head.logic.phone : ""
                onTextEdited: if (head.logic) head.logic.phone = text
            }
        }

        FieldBox {
            objectName: "orderDetailPeriodBox"
            width: periodRow.implicitWidth + ScreenScale.w(12)
            Row {
                id: periodRow
                anchors { left: parent.left; leftMargin: ScreenScale.w(2); verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(6)
                // Abroad the other tabs have the order time only: a label instead of a menu.
                readonly property bool withMenu: head.logic && (!head.logic.overseas || head.logic.isDineInTab)
                SelectedMenuDropView {
                    objectName: "orderDetailTimeType"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: periodRow.withMenu
                    defaultText: qsTrId("orderTime")
                    textStyle: ({ pixelSize: ScreenScale.w(13) })
                    menuItems: head.logic ? (head.logic.isDineInTab ? head.logic.dineInTimeTypeNames : head.logic.timeTypeNames) : []
                    controller: head.logic ? head.logic.timeController : null
                    selectedAction: function(i) { head.logic.changequeryTimeType(head.logic.timeTypeCodeAt(i)) }
                }
                AppText {
                    objectName: "orderDetailTimeLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !periodRow.withMenu
                    leftPadding: ScreenScale.w(10)
                    text: qsTrId("orderTime")
                    size: AppText.Body
                    color: Theme.textPrimary
                }
                Divider { anchors.verticalCenter: parent.verticalCenter }
                Row {
                    objectName: "orderRecordRange"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenScale.w(6)
                    AppText {
                        objectName: "orderDetailPeriod"
                        anchors.verticalCenter: parent.verticalCenter
                        text: head.logic ? head.logic.orderTime : ""
                        textFormat: Text.PlainText
                        size: 13
                        color: Theme.textPrimary
                    }
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/report_time_arrow_icon.png"
                        size: 20
                    }
                    TapHandler { onTapped: if (head.logic) head.logic.showSelectDateDialog() }
                }
            }
        }

        Rectangle {
            objectName: "orderRecordMoreScreen"
            width: screenRow.implicitWidth + ScreenScale.w(16)
            height: ScreenScale.w(36)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: Theme.borderLight
            color: Theme.white
            Row {
                id: screenRow
                anchors.centerIn: parent
                spacing: ScreenScale.w(6)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/shaixuan_icon.png"
                    size: 16
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("screen")
                    size: AppText.Body
                    color: Theme.textPrimary
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (head.logic) head.logic.showScreenDialog()
            }
        }
    }
}
