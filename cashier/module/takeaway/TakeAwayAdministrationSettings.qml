import QtQuick
import QtQuick.Layouts
import Cashier.GoodsBrowser
import Cashier.Kit
import Cashier.Takeaway

// The takeaway settings tab: the four platforms on the left; on the right the chosen platform's
// store as the server reports it (only shown: it is changed on the platform), its open or closed
// state, whether this cashier takes its orders and how they are accepted, and its unbinding. A
// platform that is not bound shows the go-bind view.
Rectangle {
    id: view
    objectName: "takeAwayAdministrationSettings"
    readonly property TakeAwayAdministrationSettingsLogic logic:
        Controllers.find("TakeAwayAdministrationSettingsLogic") as TakeAwayAdministrationSettingsLogic
    color: Theme.white

    TakeAwayAdministrationSettingsScaffold {
        anchors.fill: parent
        platformList: Column {
            anchors.fill: parent
            Repeater {
                model: view.logic ? view.logic.platformNames : []
                delegate: Rectangle {
                    required property int index
                    required property string modelData
                    objectName: "takeAwaySettingsPlatform_" + index
                    width: parent.width
                    height: ScreenScale.w(56)
                    color: view.logic && view.logic.selectPos === index ? Theme.selectedRowLight : Theme.white
                    AppText {
                        anchors { fill: parent; leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(8) }
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        elide: Text.ElideRight
                        size: 15
                        color: view.logic && view.logic.selectPos === index ? Theme.accent : Theme.textPrimary
                    }
                    TapHandler { onTapped: view.logic.changeSelectPos(index) }
                }
            }
        }
        content: Loader {
            anchors.fill: parent
            sourceComponent: !view.logic ? null
                             : !view.logic.selectedBound ? goBind
                             : view.logic.hasDetail ? storePane : null
        }
    }

    Component {
        id: goBind
        BingTakeAwayWidget { selectedPlatform: view.logic.selectPos }
    }

    Component {
        id: storePane
        Flickable {
            id: flick
            objectName: "takeAwaySettingsStore"
            contentHeight: store.height + ScreenScale.w(34)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: store
                x: ScreenScale.w(17)
                y: ScreenScale.w(17)
                width: flick.width - ScreenScale.w(34)
                spacing: ScreenScale.w(14)

                // The store's picture, name, unbinding, contact lines and its state.
                Item {
                    width: parent.width
                    height: Math.max(picture.height, nameColumn.height)
                    Rectangle {
                        id: picture
                        width: ScreenScale.w(79)
                        height: width
                        radius: ScreenScale.w(6)
                        color: Theme.surfaceLight
                        clip: true
                        ImageClipper {
                            anchors.fill: parent
                            imageUrl: view.logic.header.pictureUrl || ""
                            placeholder: "assets/images/img_avatar_new.png"
                        }
                    }
                    Column {
                        id: nameColumn
                        anchors { left: picture.right; leftMargin: ScreenScale.w(14); right: stateControl.left; rightMargin: ScreenScale.w(14) }
                        spacing: ScreenScale.w(8)
                        Row {
                            spacing: ScreenScale.w(10)
                            AppText {
                                objectName: "takeAwaySettingsName"
                                width: Math.min(implicitWidth, nameColumn.width - unbind.width - parent.spacing)
                                anchors.verticalCenter: parent.verticalCenter
                                text: view.logic.header.name || ""
                                elide: Text.ElideRight
                                size: AppText.Amount
                                font.bold: true
                                color: Theme.textPrimary
                            }
                            Rectangle {
                                id: unbind
                                objectName: "takeAwaySettingsUnbind"
                                anchors.verticalCenter: parent.verticalCenter
                                width: unbindText.implicitWidth + ScreenScale.w(16)
                                height: ScreenScale.w(26)
                                radius: ScreenScale.w(4)
                                color: Theme.accent
                                AppText {
                                    id: unbindText
                                    anchors.centerIn: parent
                                    text: qsTrId("hc_understand__dian")
                                    size: 13
                                    color: Theme.white
                                }
                                TapHandler { onTapped: view.logic.unbindTapped(view) }
                            }
                        }
                        AppText {
                            visible: view.logic.header.showsPhone || false
                            width: parent.width
                            text: view.logic.header.phone || ""
                            elide: Text.ElideRight
                            size: AppText.Body
                            color: Theme.textSecondary
                        }
                        AppText {
                            visible: view.logic.header.showsAddress || false
                            width: parent.width
                            text: view.logic.header.address || ""
                            elide: Text.ElideRight
                            size: AppText.Body
                            color: Theme.textSecondary
                        }
                    }
                    // Open or closed: the label of the store's state is highlighted; a tap anywhere
                    // asks to change it.
                    Row {
                        id: stateControl
                        objectName: "takeAwaySettingsState"
                        anchors { right: parent.right; top: parent.top }
                        Repeater {
                            model: ["hc_ying_ye_zhong", "hc_print_text_le"]
                            delegate: Rectangle {
                                required property int index
                                required property string modelData
                                readonly property bool lit: (index === 0) === view.logic.storeOpen
                                objectName: "takeAwaySettingsState_" + index
                                width: stateText.implicitWidth + ScreenScale.w(28)
                                height: ScreenScale.w(34)
                                color: lit ? Theme.accent : Theme.surfaceGrey
                                AppText {
                                    id: stateText
                                    anchors.centerIn: parent
                                    text: qsTrId(modelData)
                                    size: AppText.Body
                                    color: parent.lit ? Theme.white : Theme.textLight
                                }
                            }
                        }
                        TapHandler { onTapped: view.logic.storeStateTapped() }
                    }
                }

                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                AppText {
                    text: qsTrId("hc_outer_mai__built")
                    size: 17
                    font.bold: true
                    color: Theme.textPrimary
                }
                AppText {
                    width: parent.width
                    text: qsTrId("hc_charge_yin_u_gai")
                    elide: Text.ElideRight
                    size: 13
                    color: Theme.textHint
                }

                // Meituan and Eleme: rows of equal cells in a grey frame.
                Rectangle {
                    objectName: "takeAwaySettingsFlexTable"
                    visible: view.logic.selectPos < 2
                    width: parent.width
                    height: flexRows.height + 2
                    border.width: 1
                    border.color: Theme.borderLight
                    Column {
                        id: flexRows
                        x: 1
                        y: 1
                        width: parent.width - 2
                        Repeater {
                            model: view.logic.selectPos < 2 ? view.logic.tableRows : []
                            delegate: FlexRowWidget {
                                required property var modelData
                                width: flexRows.width
                                firstLabel: modelData[0]
                                firstValue: modelData[1]
                                secondLabel: modelData[2]
                                secondValue: modelData[3]
                            }
                        }
                    }
                }
                DouYInFlexRowWidget {
                    visible: view.logic.selectPos === 2
                    width: parent.width
                    rows: visible ? view.logic.tableRows : []
                }
                JDFlexRowWidget {
                    visible: view.logic.selectPos === 3
                    width: parent.width
                    rows: visible ? view.logic.tableRows : []
                }
                // Eleme's cooking time.
                AppText {
                    visible: view.logic.selectPos === 1
                    text: qsTrId("hc_exit_meal__built")
                    size: 17
                    font.bold: true
                    color: Theme.textPrimary
                }
                Rectangle {
                    visible: view.logic.selectPos === 1
                    width: parent.width
                    height: cooking.height + 2
                    border.width: 1
                    border.color: Theme.borderLight
                    FlexRowWidget {
                        id: cooking
                        objectName: "takeAwaySettingsCookingTime"
                        x: 1
                        y: 1
                        width: parent.width - 2
                        firstLabel: qsTrId("hc_text_time")
                        firstValue: view.logic.cookingTime
                    }
                }

                // How the orders are taken.
                Item {
                    width: parent.width
                    height: ScreenScale.w(40)
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("hc_interface_order_text")
                        size: 17
                        font.bold: true
                        color: Theme.textPrimary
                    }
                    Row {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: ScreenScale.w(10)
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("hc_use_charge_order")
                            size: AppText.Body
                            color: Theme.textPrimary
                        }
                        SwitchButton {
                            objectName: "takeAwaySettingsTakeOrders"
                            anchors.verticalCenter: parent.verticalCenter
                            value: view.logic.isTakeOrders
                            onTapped: view.logic.takeOrdersToggled(!view.logic.isTakeOrders)
                        }
                    }
                }
                Row {
                    visible: view.logic.isTakeOrders
                    width: parent.width
                    spacing: ScreenScale.w(16)
                    OrderReceivingType {
                        objectName: "takeAwaySettingsAutomatic"
                        width: (parent.width - parent.spacing) / 2
                        title: qsTrId("hc_zi_dong_in_order")
                        description: qsTrId("hc_charge_yin_p_shi")
                        ticked: view.logic.acceptsAutomatically
                        onTapped: view.logic.acceptTypeTapped(1)
                    }
                    OrderReceivingType {
                        objectName: "takeAwaySettingsByHand"
                        width: (parent.width - parent.spacing) / 2
                        title: qsTrId("hc_shou_dong__order")
                        description: qsTrId("hc_need_text__order")
                        ticked: view.logic.acceptsByHand
                        onTapped: view.logic.acceptTypeTapped(2)
                    }
                }
            }
        }
    }
}
