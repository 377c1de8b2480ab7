import QtQuick
import Cashier.Kit
import Cashier.Management

// The reports page ("/managementMain"): a header with the way back, the column of report tabs and
// the chosen tab. A tab's controller is made the first time its tab is shown and keeps its range
// and figures while the page lives; the tab's view is built anew each time it is shown.
Item {
    id: page
    objectName: "managementMain"
    property int currentTab: 0
    // The report tabs, in the column's order: label key, view and controller type.
    readonly property var tabs: [
        { key: "form_tradeAnalysis", view: analysisTab, logic: "ManagementAnalysisLogic" },
        { key: "form_productSellStatistics", view: dishesTab, logic: "ManagementDishesLogic" },
        { key: "form_tableStatistics", view: tableTab, logic: "ManagementTableLogic" },
        { key: "form_regionStatistics", view: regionTab, logic: "ManagementRegionLogic" },
        { key: "form_notchStatistics", view: notchTab, logic: "ManagementNotchLogic" }
    ]

    focus: true
    Keys.onEscapePressed: Navigator.pop()

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }
    Rectangle {
        id: header
        objectName: "managementHeader"
        width: page.width
        height: ScreenScale.w(56)
        color: Theme.white
        MouseArea {
            anchors.fill: parent
            onClicked: Navigator.pop()
        }
        AppIcon {
            objectName: "managementBack"
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            name: "assets/images/return_icon.png"
            size: 20
        }
        AppText {
            anchors.centerIn: parent
            text: qsTrId("reportForms")
            size: AppText.Amount
            font.bold: true
            color: Theme.textTitle
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.divider
        }
    }
    Rectangle {
        id: tabColumn
        anchors { top: header.bottom; left: parent.left; bottom: parent.bottom }
        width: ScreenScale.w(180)
        color: Theme.white
        Column {
            width: parent.width
            Repeater {
                model: page.tabs
                delegate: Rectangle {
                    id: tabButton
                    required property var modelData
                    required property int index
                    readonly property bool chosen: page.currentTab === index
                    objectName: "managementTab_" + index
                    width: tabColumn.width
                    height: ScreenScale.w(60)
                    color: chosen ? Theme.accentTint : Theme.white
                    AppText {
                        anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: qsTrId(tabButton.modelData.key)
                        size: AppText.Emphasis
                        color: tabButton.chosen ? Theme.accent : Theme.textPrimary
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.currentTab = tabButton.index
                    }
                }
            }
        }
    }
    Rectangle {
        id: rule
        anchors { top: header.bottom; left: tabColumn.right; bottom: parent.bottom }
        width: 1
        color: Theme.divider
    }
    Loader {
        id: tabView
        objectName: "managementTabView"
        anchors { top: header.bottom; left: rule.right; right: parent.right; bottom: parent.bottom }
        sourceComponent: page.tabs[page.currentTab].view
    }

    Component {
        id: analysisTab
        ManagementAnalysis {
            logic: Controllers.find("ManagementAnalysisLogic")
            Component.onCompleted: if (logic) logic.start()
        }
    }
    Component {
        id: dishesTab
        ManagementDishes {
            logic: Controllers.find("ManagementDishesLogic")
            Component.onCompleted: if (logic) logic.start()
        }
    }
    Component {
        id: notchTab
        ManagementNotch {
            logic: Controllers.find("ManagementNotchLogic")
            Component.onCompleted: if (logic) logic.start()
        }
    }
    Component {
        id: tableTab
        ManagementTable {
            logic: Controllers.find("ManagementTableLogic")
            Component.onCompleted: if (logic) logic.start()
        }
    }
    Component {
        id: regionTab
        ManagementRegion {
            logic: Controllers.find("ManagementRegionLogic")
            Component.onCompleted: if (logic) logic.start()
        }
    }
}
