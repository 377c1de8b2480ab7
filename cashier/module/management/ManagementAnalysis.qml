import QtQuick
import Cashier.Kit
import Cashier.Management

// The business analysis tab: title bar, the business-day window line, the totals band and a
// column of five cards: summary, income composition, payment methods, members, recharge ways.
Rectangle {
    id: tab
    objectName: "managementAnalysis"
    property ManagementAnalysisLogic logic: null
    color: Theme.surfacePage

    ManagementTitle {
        id: title
        width: tab.width
        logic: tab.logic
        printKey: "form_printTradeDetail"
    }
    AppText {
        id: window
        objectName: "reportBusinessTimeRange"
        visible: tab.logic && tab.logic.showsBusinessTimeRange
        anchors { top: title.bottom; left: parent.left; leftMargin: ScreenScale.w(16) }
        height: visible ? ScreenScale.w(28) : 0
        verticalAlignment: Text.AlignVCenter
        text: tab.logic ? tab.logic.businessTimeRangeText : ""
        size: AppText.Body
        color: Theme.textSecondary
    }
    Rectangle {
        id: rule
        anchors { top: window.bottom; left: parent.left; right: parent.right }
        height: ScreenScale.w(8)
        color: Theme.surfaceGrey
    }
    TotalTitleInfo {
        id: totals
        anchors { top: rule.bottom; left: parent.left; right: parent.right }
        pairs: tab.logic ? tab.logic.totals : []
    }
    Flickable {
        id: scroller
        objectName: "analysisCards"
        anchors { top: totals.bottom; left: parent.left; right: parent.right; bottom: parent.bottom
                  margins: ScreenScale.w(16) }
        contentHeight: cards.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: cards
            width: scroller.width
            spacing: ScreenScale.w(20)

            ReportCard {
                objectName: "analysisSummary"
                width: cards.width
                titleKey: "form_tradeSummary"
                panelHeight: ScreenScale.w(236)
                Column {
                    anchors { fill: parent; margins: ScreenScale.w(12) }
                    spacing: ScreenScale.w(12)
                    Repeater {
                        // Two tiles on the first row, three on the second.
                        model: [[0, 1], [2, 3, 4]]
                        delegate: Row {
                            id: tileRow
                            required property var modelData
                            spacing: ScreenScale.w(12)
                            Repeater {
                                model: tileRow.modelData
                                delegate: Rectangle {
                                    id: tile
                                    required property var modelData
                                    readonly property var info: tab.logic ? tab.logic.summaryTiles[modelData] : ({})
                                    objectName: "summaryTile_" + modelData
                                    width: (cards.width - ScreenScale.w(24) - ScreenScale.w(12) * (tileRow.modelData.length - 1))
                                           / tileRow.modelData.length
                                    height: ScreenScale.w(100)
                                    radius: ScreenScale.w(6)
                                    color: Theme.white
                                    Column {
                                        anchors { left: parent.left; leftMargin: ScreenScale.w(16); right: picture.left
                                                  rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                                        spacing: ScreenScale.w(4)
                                        AppText {
                                            width: parent.width
                                            text: tile.info.title || ""
                                            elide: Text.ElideRight
                                            size: AppText.Body
                                            color: Theme.textPrimary
                                        }
                                        AppText {
                                            objectName: "summaryValue_" + tile.modelData
                                            width: parent.width
                                            text: tile.info.value || ""
                                            elide: Text.ElideRight
                                            size: AppText.LargeAmount
                                            font.bold: true
                                            color: Theme.accent
                                        }
                                        AppText {
                                            width: parent.width
                                            text: tile.info.note || ""
                                            elide: Text.ElideRight
                                            size: AppText.Caption
                                            color: Theme.textHint
                                        }
                                    }
                                    AppIcon {
                                        id: picture
                                        anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                                        name: tile.info.image || ""
                                    }
                                }
                            }
                        }
                    }
                }
            }

            ReportCard {
                objectName: "analysisComposition"
                width: cards.width
                titleKey: "form_tradeIncomeConstitute"
                panelHeight: ScreenScale.w(100)
                ReportColumns {
                    anchors.fill: parent
                    headerKeys: ["form_tradeIncomeName", "form_money"]
                    columns: tab.logic ? tab.logic.compositionColumns : []
                    fields: ["name", "value"]
                    shrinkFields: ["name"]
                }
            }

            ReportCard {
                objectName: "analysisPayNames"
                width: cards.width
                titleKey: "form_checkoutWay"
                panelHeight: ScreenScale.w(150)
                ReportColumns {
                    id: payNames
                    anchors.fill: parent
                    headerKeys: ["form_checkoutWay", "form_incomeAmount", "form_checkoutNumber"]
                    columns: tab.logic ? tab.logic.payNameColumns : []
                    fields: ["name", "income", "count"]
                    readonly property bool paged: tab.logic !== null && columns.length > tab.logic.payNamesShownWithoutPaging
                    rightReserve: paged ? ScreenScale.w(tab.logic.pagingColumnUnits) : 0
                    NumberAnimation {
                        id: pageScroll
                        target: payNames.list
                        property: "contentX"
                        duration: 200
                        easing.type: Easing.InOutQuad
                    }
                    function scrollTo(units) {
                        if (units < 0)
                            return
                        var end = Math.max(0, payNames.list.contentWidth - payNames.list.width)
                        pageScroll.stop()
                        pageScroll.to = Math.max(0, Math.min(end, ScreenScale.w(units)))
                        pageScroll.start()
                    }
                    Column {
                        objectName: "payNamePaging"
                        visible: payNames.paged
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                        width: ScreenScale.w(tab.logic ? tab.logic.pagingColumnUnits : 0)
                        Item {
                            objectName: "payNamePrevious"
                            width: parent.width
                            height: parent.height / 2
                            opacity: tab.logic && tab.logic.payNamePageIndex !== 0 ? 1 : 0.3
                            AppIcon { anchors.centerIn: parent; name: "assets/images/report_page_previous_icon.png" }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (tab.logic) payNames.scrollTo(tab.logic.previousPayNamePage())
                            }
                        }
                        Item {
                            objectName: "payNameNext"
                            width: parent.width
                            height: parent.height / 2
                            opacity: tab.logic && tab.logic.payNamePageIndex === tab.logic.payNamePageMax ? 0.3 : 1
                            AppIcon { anchors.centerIn: parent; name: "assets/images/report_page_next_icon.png" }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (tab.logic) payNames.scrollTo(tab.logic.nextPayNamePage())
                            }
                        }
                    }
                }
            }

            ReportCard {
                objectName: "analysisMembers"
                width: cards.width
                titleKey: "form_memberSummary"
                panelHeight: ScreenScale.w(100)
                ReportColumns {
                    anchors.fill: parent
                    headerKeys: ["form_category", "form_money"]
                    columns: tab.logic ? tab.logic.memberColumns : []
                    fields: ["name", "value"]
                    shrinkFields: ["name"]
                    fill: true
                }
            }

            ReportCard {
                objectName: "analysisRechargeWays"
                width: cards.width
                titleKey: "form_rechargeWay"
                panelHeight: ScreenScale.w(100)
                ReportColumns {
                    anchors.fill: parent
                    headerKeys: ["form_rechargeWay", "form_realRechargeAmount"]
                    columns: tab.logic ? tab.logic.rechargeColumns : []
                    fields: ["name", "value"]
                }
            }
        }
    }
}
