import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The filter bar of the records, in the proportions 250 : 258 : 131 : 131 : 60 : 60: the name or
// code search, the date range, the voucher type, the operation type, "query" and "reset".
Rectangle {
    id: bar
    objectName: "vouchesVerifyDetailTopView"
    required property var logic
    color: Theme.white
    readonly property real gap: ScreenScale.w(10)
    readonly property real part: (width - 7 * gap) / (250 + 258 + 131 + 131 + 60 + 60)
    readonly property real boxHeight: ScreenScale.w(40)

    function closeKeyboard() { bar.forceActiveFocus() }

    Row {
        x: bar.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: bar.gap

        Rectangle {
            width: bar.part * 250
            height: bar.boxHeight
            radius: ScreenScale.w(4)
            border.color: Theme.borderLight
            color: Theme.white
            SelectedMenu {
                id: nameCode
                objectName: "vouchesDetailNameCodeMenu"
                x: 1
                anchors.verticalCenter: parent.verticalCenter
                fieldWidth: ScreenScale.w(70)
                fieldHeight: bar.boxHeight - 2
                fieldBorderWidth: 0
                fontSize: ScreenScale.w(14)
                initialText: qsTrId("quanBu")
                menuItems: bar.logic ? bar.logic.nameCodeMenuItems : []
                controller: bar.logic ? bar.logic.nameCodeMenu : null
                indexAction: function(index) { bar.logic.changeVouchersNameCodeType(index) }
            }
            Rectangle {
                id: divider
                x: nameCode.x + nameCode.width
                width: 1
                height: parent.height * 0.5
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.divider
            }
            AppTextInput {
                id: search
                objectName: "vouchesDetailSearchField"
                anchors.left: divider.right
                anchors.leftMargin: ScreenScale.w(8)
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(8)
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                size: AppText.Body
                color: Theme.textPrimary
                onTextEdited: bar.logic.searchText = search.text
                Connections {
                    target: bar.logic
                    function onSearchTextChanged() {
                        if (search.text !== bar.logic.searchText)
                            search.text = bar.logic.searchText
                    }
                }
                AppText {
                    objectName: "vouchesDetailSearchHint"
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: search.text.length === 0
                    elide: Text.ElideRight
                    text: bar.logic ? bar.logic.nameCodeHint : ""
                    size: AppText.Body
                    color: Theme.textInputHint
                }
            }
        }

        Rectangle {
            objectName: "vouchesDetailDateBox"
            width: bar.part * 258
            height: bar.boxHeight
            radius: ScreenScale.w(4)
            border.color: Theme.borderLight
            color: Theme.white
            AppText {
                objectName: "vouchesDetailDateText"
                anchors.left: parent.left
                anchors.leftMargin: ScreenScale.w(8)
                anchors.right: dateArrow.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: bar.logic ? bar.logic.dateText : ""
                size: AppText.Body
                color: Theme.textPrimary
            }
            Text {
                id: dateArrow
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(8)
                anchors.verticalCenter: parent.verticalCenter
                text: "▾"
                font.pixelSize: ScreenScale.w(14)
                color: Theme.textHint
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    bar.closeKeyboard()
                    bar.logic.openDateDialog()
                }
            }
        }

        SelectedMenu {
            objectName: "vouchesDetailTypeMenu"
            fieldWidth: bar.part * 131
            fieldHeight: bar.boxHeight
            fontSize: ScreenScale.w(14)
            initialText: qsTrId("vouchers_search_all_type")
            menuItems: bar.logic ? bar.logic.typeMenuItems : []
            controller: bar.logic ? bar.logic.typeMenu : null
            indexAction: function(index) { bar.logic.changeVouchersType(index) }
        }
        SelectedMenu {
            objectName: "vouchesDetailOperationMenu"
            fieldWidth: bar.part * 131
            fieldHeight: bar.boxHeight
            fontSize: ScreenScale.w(14)
            initialText: qsTrId("vouchers_search_all_operation_type")
            menuItems: bar.logic ? bar.logic.operationMenuItems : []
            controller: bar.logic ? bar.logic.operationMenu : null
            indexAction: function(index) { bar.logic.changeVouchersOperationType(index) }
        }
        DialogButton {
            objectName: "vouchesDetailQuery"
            width: bar.part * 60
            height: bar.boxHeight
            filled: true
            text: qsTrId("query")
            onClicked: {
                bar.closeKeyboard()
                bar.logic.query()
            }
        }
        DialogButton {
            objectName: "vouchesDetailReset"
            width: bar.part * 60
            height: bar.boxHeight
            text: qsTrId("reset")
            onClicked: {
                bar.closeKeyboard()
                bar.logic.resetCondition()
            }
        }
    }
}
