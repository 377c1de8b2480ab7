import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The left column of the table screen: the status filters with the counts of the area shown, the
// tables waiting for settlement (while the shop shows remaining amounts) and the table operations.
Rectangle {
    id: panel
    property var logic: null
    property var operations: Controllers.find("ChangeCombineTableLogic")
    property real u: ScreenScale.factor
    color: Theme.surfaceListCool

    // Order, label key, count, status colour, selected background, selected label colour, dot rim.
    readonly property var filters: [
        { key: "allStatuses", count: logic ? logic.allCount : 0, colour: Theme.textDark, back: Theme.surfaceChip, ink: Theme.textDark, rim: undefined },
        { key: "vacantTable", count: logic ? logic.freeCount : 0, colour: Theme.white, back: Theme.surfaceChip, ink: Theme.textSlate, rim: Theme.borderWarmGrey },
        { key: "toBePlaced", count: logic ? logic.orderingCount : 0, colour: Theme.positive, back: Theme.positiveTint, ink: Theme.positive, rim: undefined },
        { key: "accountEnRoute", count: logic ? logic.toSettleCount : 0, colour: Theme.warning, back: Theme.warningTintSoft, ink: Theme.warning, rim: undefined },
        { key: "notCleaned", count: logic ? logic.toClearCount : 0, colour: Theme.disabledSlate, back: Theme.disabledTint, ink: Theme.disabledSlateInk, rim: undefined }
    ]

    component Dashes: Row {
        id: dashes
        property real unit: 1
        spacing: 3 * unit
        clip: true
        Repeater {
            model: 40
            Rectangle { width: 4 * dashes.unit; height: 1; color: Theme.borderTable }
        }
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.leftMargin: 10 * panel.u
        y: 10 * panel.u
        width: parent.width - 20 * panel.u
        // The gaps give up room (down to 4 units) when longer texts take more lines, so that the
        // operations stay on the screen.
        readonly property real itemsHeight: {
            let h = 0
            let n = 0
            for (let i = 0; i < children.length; ++i)
                if (children[i].visible && children[i].height > 0) {
                    h += children[i].height
                    ++n
                }
            return h
        }
        readonly property int shownItems: {
            let n = 0
            for (let i = 0; i < children.length; ++i)
                if (children[i].visible && children[i].height > 0)
                    ++n
            return n
        }
        spacing: shownItems > 1 ? Math.max(4 * panel.u, Math.min(10 * panel.u, (panel.height - 20 * panel.u - itemsHeight) / (shownItems - 1)))
                                : 10 * panel.u

        Repeater {
            model: panel.filters
            delegate: TableStatusButton {
                required property var modelData
                required property int index
                objectName: "tableFilter" + index
                width: parent.width
                u: panel.u
                selected: panel.logic !== null && panel.logic.tableState === index
                label: panel.logic ? panel.logic.filterLabel(qsTrId(modelData.key), modelData.count) : qsTrId(modelData.key)
                statusColour: modelData.colour
                selectedBackground: modelData.back
                selectedLabelColour: modelData.ink
                labelColour: index === 0 ? Theme.textDark : Theme.textLabelGrey
                dotRim: modelData.rim
                onTapped: if (panel.logic) panel.logic.changeTableState(index)
            }
        }

        Rectangle {
            objectName: "tableSettleSummary"
            visible: TableRemainAmount.on
            width: parent.width
            height: summary.implicitHeight + 20 * panel.u
            radius: 6 * panel.u
            color: Theme.white
            Column {
                id: summary
                anchors.left: parent.left
                anchors.leftMargin: 10 * panel.u
                y: 10 * panel.u
                width: parent.width - 20 * panel.u
                spacing: 6 * panel.u
                Text {
                    text: qsTrId("table_settle_accounts_title") + ":"
                    font.pixelSize: 13 * panel.u
                    font.bold: true
                    color: Theme.textDark
                }
                Item {
                    objectName: "tableSettleCounts"
                    width: parent.width
                    height: counts.implicitHeight
                    // The two counts with their words; a pair that no longer fits beside the
                    // first goes to a second line rather than the pair being drawn smaller.
                    Flow {
                        id: counts
                        width: parent.width
                        spacing: 4 * panel.u
                        Row {
                            spacing: 4 * panel.u
                            Text {
                                id: tableCount
                                text: String(panel.logic ? panel.logic.settleTableCount : 0)
                                font.pixelSize: 18 * panel.u
                                font.bold: true
                                color: Theme.accentBright
                            }
                            Text {
                                anchors.baseline: tableCount.baseline
                                text: qsTrId("table_settle_table_title")
                                font.pixelSize: 12 * panel.u
                                color: Theme.textSlate
                            }
                        }
                        Row {
                            spacing: 4 * panel.u
                            Text {
                                id: peopleCount
                                text: String(panel.logic ? panel.logic.settlePeopleCount : 0)
                                font.pixelSize: 18 * panel.u
                                font.bold: true
                                color: Theme.accentBright
                            }
                            Text {
                                anchors.baseline: peopleCount.baseline
                                text: qsTrId("table_settle_table_people_title")
                                font.pixelSize: 12 * panel.u
                                color: Theme.textSlate
                            }
                        }
                    }
                }
                Dashes { width: parent.width; unit: panel.u }
                Text {
                    objectName: "tableSettleAmount"
                    text: CurrencySymbol.moneyText(panel.logic ? panel.logic.settleAmountTotal : 0)
                    font.pixelSize: 18 * panel.u
                    font.bold: true
                    color: Theme.warning
                }
            }
        }

        Rectangle {
            width: parent.width
            height: operationsColumn.implicitHeight + 20 * panel.u
            radius: 6 * panel.u
            color: Theme.white
            Column {
                id: operationsColumn
                anchors.left: parent.left
                anchors.leftMargin: 10 * panel.u
                y: 10 * panel.u
                width: parent.width - 20 * panel.u
                spacing: 8 * panel.u
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTrId("tableOperation") + ":"
                    font.pixelSize: 13 * panel.u
                    font.bold: true
                    color: Theme.textDark
                }
                TableOperationButton {
                    objectName: "tableChange"
                    width: parent.width
                    u: panel.u
                    label: qsTrId("tableChange")
                    onTapped: if (panel.operations) panel.operations.tapOperation(false)
                }
                Dashes { width: parent.width; unit: panel.u }
                TableOperationButton {
                    objectName: "tableCombine"
                    width: parent.width
                    u: panel.u
                    label: qsTrId("tableCombine")
                    onTapped: if (panel.operations) panel.operations.tapOperation(true)
                }
            }
        }
    }
}
