import QtQuick
import Cashier.Kit
import Cashier.AppBar
import Cashier.EarnestMoney

// The deposits page ("/earnestMoneyMain"): the title bar with its two tabs over the chosen tab
// (receiving a deposit, the deposit records), and the personal-centre drawer at the end side.
// Tabs change only through the bar and both stay alive once shown, so the entries of the receive
// form survive a look at the records. The records open only on a granted right; while it is asked
// the records tab shows a placeholder.
Rectangle {
    id: root
    objectName: "earnestMoneyMain"
    color: Theme.surfacePage

    EarnestMoneyMainState { id: tabState }
    readonly property alias mainState: tabState

    function openEndDrawer() { drawer.open() }
    function closeEndDrawer() { drawer.close() }

    focus: true
    Keys.onEscapePressed: tabState.leave()
    Keys.onBackPressed: tabState.leave()

    // A tap that no control takes puts the keyboard away.
    MouseArea {
        objectName: "earnestMoneyMainBackdrop"
        anchors.fill: parent
        onClicked: {
            root.forceActiveFocus()
            tabState.closeKeyBoard()
        }
    }

    EarnestMoneyMainBar {
        id: bar
        width: root.width
        currentIndex: tabState.currentIndex
        shopLogo: tabState.shopLogo
        onBack: tabState.leave()
        onTabTapped: function(index) { tabState.tapTab(index) }
        onPersonalCenter: root.openEndDrawer()
    }

    Item {
        objectName: "earnestMoneyMainTabView"
        y: bar.height
        width: root.width
        height: root.height - bar.height
        KeepAliveWrapper {
            objectName: "earnestMoneyMainTab0"
            anchors.fill: parent
            visible: tabState.currentIndex === 0
            inView: visible
            page: Component { ReceiveEarnestMoneyMain { fromTableOpen: false } }
        }
        KeepAliveWrapper {
            objectName: "earnestMoneyMainTab1"
            anchors.fill: parent
            visible: tabState.currentIndex === 1 && tabState.recordsGranted && !tabState.asking
            inView: visible
            // A refusal drops what the records showed before.
            keepAlive: tabState.recordsGranted
            page: Component {
                Item {
                    readonly property bool built: tabState.recordsViewUrl.toString() !== ""
                    Loader {
                        id: recordsLoader
                        objectName: "earnestMoneyRecordsLoader"
                        anchors.fill: parent
                        active: parent.built
                        source: tabState.recordsViewUrl
                    }
                    // Every granted entry into the tab shows the first page afresh.
                    Connections {
                        target: tabState
                        function onRecordsRefreshRequested() {
                            if (recordsLoader.item)
                                recordsLoader.item.refresh()
                        }
                    }
                    // Until the records are part of the program, their tab shows its title.
                    Loader {
                        anchors.fill: parent
                        active: !parent.built
                        sourceComponent: recordsPending
                    }
                }
            }
        }
        Rectangle {
            objectName: "earnestMoneyRecordsPlaceholder"
            anchors.fill: parent
            visible: tabState.currentIndex === 1 && tabState.asking
            color: Theme.surfacePage
        }
    }

    Component {
        id: recordsPending
        Rectangle {
            objectName: "earnestMoneyRecordsPending"
            color: Theme.surfacePage
            AppText {
                anchors.centerIn: parent
                text: qsTrId("订金明细")
                size: AppText.Title
                color: Theme.textHint
            }
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
