import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The confirm view of a prepared voucher: its title and prices, how many uses to write off (all of
// them at first, never fewer than one), the deduction, and cancel / confirm. Confirm waits out
// the shared debounce before the write-off goes to the server.
Item {
    id: view
    objectName: "vouchesVerifyConfirmView"
    required property string code
    // The page's controller that prepared the code.
    required property VouchesVerifyLogic pageLogic
    readonly property var content: pageLogic ? pageLogic.confirmContent : ({})
    readonly property real u: ScreenScale.factor

    implicitWidth: 436.5 * u
    implicitHeight: Math.max(300 * u, column.implicitHeight)

    Connections {
        target: view.pageLogic
        function onConsumeSucceeded() { Dialogs.closeSelf(view) }
    }

    Column {
        id: column
        width: parent.width
        Rectangle {
            width: parent.width
            height: prices.implicitHeight + 2 * 16 * view.u
            radius: 8 * view.u
            color: Theme.surfaceLight
            // Rounded only where it meets the card's top corners.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: Theme.surfaceLight
            }
            Column {
                id: prices
                anchors.left: parent.left
                anchors.leftMargin: 20 * view.u
                y: 16 * view.u
                width: parent.width - 2 * x
                spacing: 10 * view.u
                AppText {
                    objectName: "vouchesConfirmTitle"
                    width: parent.width
                    text: view.content.title || ""
                    elide: Text.ElideRight
                    font.pixelSize: 18 * view.u
                    font.bold: true
                    color: Theme.textPrimary
                }
                Repeater {
                    model: [{ key: "vouchers_market_price", field: "originPrice" },
                            { key: "vouchers_group_price", field: "salePrice" },
                            { key: "vouchers_purchase_price", field: "couponBuyPrice" }]
                    delegate: Item {
                        required property var modelData
                        width: prices.width
                        height: 22 * view.u
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId(parent.modelData.key)
                            font.pixelSize: 15 * view.u
                            color: Theme.textSecondary
                        }
                        AppText {
                            objectName: "vouchesConfirm_" + parent.modelData.field
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: view.content[parent.modelData.field] || ""
                            font.pixelSize: 15 * view.u
                            color: Theme.textPrimary
                        }
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: body.implicitHeight + 2 * 16 * view.u
            Column {
                id: body
                anchors.left: parent.left
                anchors.leftMargin: 20 * view.u
                y: 16 * view.u
                width: parent.width - 2 * x
                spacing: 14 * view.u
                AppText {
                    objectName: "vouchesConfirmHint"
                    anchors.right: parent.right
                    text: view.content.hint || ""
                    font.pixelSize: 13 * view.u
                    color: Theme.accent
                }
                Item {
                    width: parent.width
                    height: 30 * view.u
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: parent.left
                        text: qsTrId("vouchers_verify_count")
                        font.pixelSize: 15 * view.u
                        color: Theme.textPrimary
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12 * view.u
                        AppIcon {
                            objectName: "vouchesConfirmMinus"
                            anchors.verticalCenter: parent.verticalCenter
                            name: view.content.minusIcon || ""
                            size: 24
                            MouseArea {
                                anchors.fill: parent
                                onClicked: view.pageLogic.verifyCountItemMinimize(view.content.count)
                            }
                        }
                        AppText {
                            objectName: "vouchesConfirmCount"
                            anchors.verticalCenter: parent.verticalCenter
                            text: String(view.content.count || 0)
                            font.pixelSize: 16 * view.u
                            font.bold: true
                            color: Theme.textPrimary
                        }
                        AppIcon {
                            objectName: "vouchesConfirmPlus"
                            anchors.verticalCenter: parent.verticalCenter
                            name: view.content.plusIcon || ""
                            size: 24
                            MouseArea {
                                anchors.fill: parent
                                onClicked: view.pageLogic.verifyCountItemAdd(view.content.highest)
                            }
                        }
                    }
                }
                Item {
                    width: parent.width
                    height: 24 * view.u
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("vouchers_deduction_amount")
                        font.pixelSize: 15 * view.u
                        color: Theme.textPrimary
                    }
                    AppText {
                        objectName: "vouchesConfirmDeduction"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.content.deduction || ""
                        font.pixelSize: 16 * view.u
                        font.bold: true
                        color: Theme.negativeCoral
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Item {
            width: parent.width
            height: 64 * view.u
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20 * view.u
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12 * view.u
                DialogButton {
                    objectName: "vouchesConfirmCancel"
                    dialogCancel: true
                    text: qsTrId("vouchers_verify_cancel")
                    onClicked: {
                        if (view.pageLogic)
                            view.pageLogic.cancelConfirm()
                        Dialogs.closeSelf(view)
                    }
                }
                DialogButton {
                    objectName: "vouchesConfirmOk"
                    filled: true
                    text: qsTrId("vouchers_verify_confirm")
                    onClicked: view.pageLogic.confirmConsume(view.code)
                }
            }
        }
    }
}
