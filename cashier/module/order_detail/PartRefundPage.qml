import QtQuick
import QtQuick.Layouts
import Cashier.Kit
import Cashier.OrderDetail

// The partial tab of the refund dialog: a header with the select-all box, one row per goods line
// (followed by its add-ons) and per fee line with a quantity stepper and a box, and the amount of
// the selection. The rows are rebuilt on every update of the controller.
Item {
    id: page
    objectName: "partRefundPage"
    // The refund dialog's controller of this opening.
    required property RefundDialogLogic logic
    readonly property var rows: logic ? logic.pageRows(logic.revision) : []
    readonly property real rowHeight: ScreenScale.w(52)

    component Cell: AppText {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        size: 15
        color: Theme.textPrimary
    }

    RowLayout {
        id: header
        objectName: "partRefundHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20) }
        height: page.rowHeight
        spacing: ScreenScale.w(8)
        Cell { text: qsTrId("itemName"); color: Theme.textSecondary }
        Cell { text: qsTrId("returnableNum"); color: Theme.textSecondary; horizontalAlignment: Text.AlignHCenter }
        Cell { text: qsTrId("returnNum"); color: Theme.textSecondary; horizontalAlignment: Text.AlignHCenter }
        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            RoundCheckBox {
                id: selectAll
                objectName: "partRefundSelectAll"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                value: page.logic ? page.logic.allSelected : false
                selectable: page.logic ? page.logic.hasGoods : false
                onChanged: value => page.logic.selectedAll(value)
            }
        }
    }
    // A tap flips the box itself; every update shows the controller's state again.
    Connections {
        target: page.logic
        function onUpdated() { selectAll.value = page.logic.allSelected }
    }
    Rectangle {
        id: divider
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 1
        color: Theme.divider
    }
    ListView {
        id: list
        objectName: "partRefundList"
        anchors { left: parent.left; right: parent.right; top: divider.bottom; bottom: footer.top }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // A count, not the rows themselves: the rows stay while their content follows each update.
        model: Math.max(page.rows.length, 1)
        delegate: Item {
            id: row
            required property int index
            readonly property var modelData: page.rows.length > 0 ? page.rows[index] : { kind: "none" }
            // A tap flips the box itself; every update shows the row's state again.
            onModelDataChanged: box.value = !!modelData.checked
            objectName: modelData.kind === "none" ? "partRefundNothing" : "partRefundRow" + index
            width: list.width
            height: page.rowHeight
            AppText {
                anchors.centerIn: parent
                visible: row.modelData.kind === "none"
                text: qsTrId("noReturnNum")
                size: 15
                color: Theme.textSecondary
            }
            RowLayout {
                visible: row.modelData.kind !== "none"
                anchors { fill: parent; leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20) }
                spacing: ScreenScale.w(8)
                Cell {
                    objectName: "partRefundName" + row.index
                    text: row.modelData.name || ""
                    leftPadding: row.modelData.kind === "sup" ? ScreenScale.w(20) : 0
                    color: row.modelData.kind === "sup" ? Theme.textSecondary : Theme.textPrimary
                    font.pixelSize: ScreenScale.w(row.modelData.kind === "sup" ? 13 : 15)
                }
                Cell {
                    objectName: "partRefundRefundable" + row.index
                    text: row.modelData.refundable || ""
                    horizontalAlignment: Text.AlignHCenter
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    Row {
                        anchors.centerIn: parent
                        visible: !!row.modelData.offered
                        spacing: ScreenScale.w(8)
                        AppIcon {
                            objectName: "partRefundReduce" + row.index
                            anchors.verticalCenter: parent.verticalCenter
                            name: "assets/images/reduce_button.png"
                            size: 24
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    const r = row.modelData
                                    if (r.kind === "goods") page.logic.reduceGoodsBtn(r.goods)
                                    else if (r.kind === "sup") page.logic.reduceSupBtn(r.goods, r.sup)
                                    else page.logic.reduceFeeItemBtn(r.fee)
                                }
                            }
                        }
                        AppText {
                            objectName: "partRefundCount" + row.index
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenScale.w(32)
                            horizontalAlignment: Text.AlignHCenter
                            text: row.modelData.count || ""
                            size: 15
                            color: Theme.textPrimary
                        }
                        AppIcon {
                            objectName: "partRefundAdd" + row.index
                            anchors.verticalCenter: parent.verticalCenter
                            name: "assets/images/add_button.png"
                            size: 24
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    const r = row.modelData
                                    if (r.kind === "goods") page.logic.addGoodsBtn(r.goods)
                                    else if (r.kind === "sup") page.logic.addSupBtn(r.goods, r.sup)
                                    else page.logic.addFeeItemBtn(r.fee)
                                }
                            }
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    RoundCheckBox {
                        id: box
                        objectName: "partRefundBox" + row.index
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: !!row.modelData.offered
                        value: !!row.modelData.checked
                        onChanged: value => {
                            const r = row.modelData
                            if (r.kind === "goods") page.logic.selectedGoodsItem(value, r.goods)
                            else if (r.kind === "sup") page.logic.selectedSupItem(value, r.goods, r.sup)
                            else page.logic.selectedOrderFeeItem(value, r.fee)
                        }
                    }
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.dividerList
            }
        }
    }
    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: page.rowHeight
        // Said beside the amount when the selection comes to more than is left to refund.
        AppText {
            objectName: "partRefundCapped"
            visible: text !== ""
            anchors {
                left: parent.left; leftMargin: ScreenScale.w(20)
                right: amountText.left; rightMargin: ScreenScale.w(16)
                verticalCenter: parent.verticalCenter
            }
            text: page.logic ? page.logic.cappedText : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            horizontalAlignment: Text.AlignRight
            size: 13
            color: Theme.warning
        }
        AppText {
            id: amountText
            objectName: "partRefundAmount"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("refundAmount") + ":" + (page.logic ? page.logic.amountText : "")
            textFormat: Text.PlainText
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
    }
}
