import QtQuick
import Cashier.Kit

// The repayment's amounts: what the ticked bills still owe, the reduction, what is paid and the
// method, two boxes a line.
Column {
    id: view
    objectName: "repayView"
    property QtObject logic: null
    readonly property real boxWidth: (width - ScreenScale.w(16)) / 2
    spacing: ScreenScale.w(12)

    component Box: Item {
        id: box
        property string label: ""
        default property alias content: holder.data
        width: view.boxWidth
        height: ScreenScale.w(40)
        AppText {
            id: boxLabel
            width: ScreenScale.w(130)
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignRight
            text: box.label + ":"
            size: AppText.Body
            color: Theme.textSecondary
        }
        Rectangle {
            id: holder
            anchors { left: boxLabel.right; leftMargin: ScreenScale.w(8); right: parent.right
                      top: parent.top; bottom: parent.bottom }
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: Theme.borderLight
            color: Theme.surfaceLight
        }
    }
    component Amount: AppText {
        anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        size: 15
        color: Theme.textPrimary
    }

    Row {
        spacing: ScreenScale.w(16)
        Box {
            label: qsTrId("repay_amount")
            Amount { objectName: "repayTotal"; text: view.logic ? view.logic.totalText : "" }
        }
        Box {
            label: qsTrId("reduce_amount")
            Item {
                anchors.fill: parent
                AppText {
                    id: symbol
                    anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                    text: view.logic ? view.logic.currencySymbol : ""
                    size: 15
                    color: Theme.textPrimary
                }
                AppTextInput {
                    id: reduction
                    objectName: "repayReductionInput"
                    anchors { left: symbol.right; leftMargin: ScreenScale.w(4); right: parent.right
                              rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                    enabled: view.logic ? view.logic.reductionEnabled : false
                    clip: true
                    maximumLength: 12
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    size: 15
                    color: Theme.textPrimary
                    onTextEdited: {
                        const kept = view.logic.keptReduction(text)
                        if (kept !== text)
                            text = kept
                        view.logic.changeDiscount(kept)
                    }
                    Text {
                        anchors.fill: parent
                        visible: reduction.text.length === 0
                        text: qsTrId("please_enter_reduce_amount")
                        elide: Text.ElideRight
                        font: reduction.font
                        color: Theme.textHint
                    }
                }
                // While no bill is ticked the field stays shut and says why.
                MouseArea {
                    objectName: "repayReductionBox"
                    anchors.fill: parent
                    enabled: view.logic ? !view.logic.reductionEnabled : false
                    onClicked: view.logic.reductionTapped()
                }
            }
        }
    }
    Row {
        spacing: ScreenScale.w(16)
        Box {
            label: qsTrId("real_repayment_amount")
            Amount { objectName: "repayToPay"; text: view.logic ? view.logic.repayText : ""; color: Theme.negativeCoral }
        }
        Box {
            label: qsTrId("repayment_type")
            SelectPaymentView {
                objectName: "repayPaymentSelector"
                anchors.fill: parent
                names: view.logic ? view.logic.payTypeNames : []
                face: Item {
                    AppText {
                        objectName: "repayPaymentName"
                        anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: arrow.left
                                  rightMargin: ScreenScale.w(4); verticalCenter: parent.verticalCenter }
                        text: !view.logic ? "" : view.logic.payTypeChosen ? view.logic.payTypeName : qsTrId("please_select")
                        elide: Text.ElideRight
                        size: 15
                        color: view.logic && view.logic.payTypeChosen ? Theme.textPrimary : Theme.textHint
                    }
                    AppIcon {
                        id: arrow
                        anchors { right: parent.right; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                        name: "assets/images/report_time_arrow_icon.png"
                    }
                }
                onChosen: (index) => view.logic.choosePayType(index)
            }
        }
    }
}
