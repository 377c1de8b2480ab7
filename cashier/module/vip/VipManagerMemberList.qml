import QtQuick
import Cashier.Kit
import Cashier.Vip

// The member list tab: the filters (search kind and text, card state, registration range, query
// and reset), the add button, the counts of the last reply and the table of members, twenty a
// page, pulled down to reload and up for more. A normal card's row offers its recharge and view.
Item {
    id: tab
    objectName: "vipManagerMemberList"
    property VipManagerMemberListLogic logic: Controllers.find("VipManagerMemberListLogic")
    readonly property real _pad: ScreenScale.w(16)

    // A long text takes a second line of its row rather than being cut.
    component Cell: AppText {
        property string value: ""
        height: parent ? parent.height : 0
        verticalAlignment: Text.AlignVCenter
        text: value
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        size: AppText.Caption
        color: Theme.textPrimary
    }
    // A heading breaks between words only.
    component HeadCell: Cell {
        wrapMode: Text.WordWrap
        font.pixelSize: ScreenScale.w(11)
        color: Theme.textSecondary
    }
    component ActionButton: Rectangle {
        id: button
        property string label: ""
        property color fill: Theme.accent
        property color ink: Theme.white
        signal tapped()
        width: Math.max(ScreenScale.w(72), buttonText.implicitWidth + ScreenScale.w(24))
        height: ScreenScale.w(36)
        radius: ScreenScale.w(4)
        color: fill
        border.width: fill === Theme.white ? 1 : 0
        border.color: Theme.borderLight
        AppText {
            id: buttonText
            objectName: button.objectName + "Text"
            anchors.centerIn: parent
            text: button.label
            size: AppText.Body
            color: button.ink
        }
        TapHandler { onTapped: button.tapped() }
    }

    Rectangle {
        id: filters
        objectName: "vipMemberFilters"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(64)
        color: Theme.white
        Row {
            anchors { left: parent.left; leftMargin: tab._pad; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(12)
            // The search box: its kind, a thin divider and the text.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: kind.width + ScreenScale.w(1) + ScreenScale.w(240)
                height: ScreenScale.w(36)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                SelectedMenuDropView {
                    id: kind
                    objectName: "vipMemberQueryKind"
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    width: Math.max(ScreenScale.w(110), implicitWidth)
                    defaultText: qsTrId("quanBu")
                    menuItems: tab.logic ? tab.logic.queryTypeNames : []
                    controller: tab.logic ? tab.logic.keyTypeController : null
                    selectedAction: function(i) { if (tab.logic) tab.logic.changeQueryType(i) }
                }
                Rectangle {
                    id: kindDivider
                    anchors { left: kind.right; verticalCenter: parent.verticalCenter }
                    width: 1
                    height: ScreenScale.w(20)
                    color: Theme.divider
                }
                AppTextInput {
                    id: searchField
                    objectName: "vipMemberSearchInput"
                    anchors { left: kindDivider.right; right: parent.right; leftMargin: ScreenScale.w(10)
                              rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                    clip: true
                    focus: false
                    size: AppText.Body
                    color: Theme.textPrimary
                    Text {
                        objectName: "vipMemberSearchHint"
                        anchors.fill: parent
                        visible: searchField.text.length === 0
                        text: tab.logic ? tab.logic.hintText : ""
                        elide: Text.ElideRight
                        font: searchField.font
                        color: Theme.textHint
                    }
                }
                TextControllerLink {
                    field: searchField
                    controller: tab.logic ? tab.logic.phoneNumberController : idleText
                }
                TextEditingController { id: idleText }
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(ScreenScale.w(130), status.implicitWidth)
                height: ScreenScale.w(36)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                SelectedMenuDropView {
                    id: status
                    objectName: "vipMemberStatus"
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    defaultText: qsTrId("vip_normal")
                    menuItems: tab.logic ? tab.logic.statusNames : []
                    controller: tab.logic ? tab.logic.statusController : null
                    selectedAction: function(i) { if (tab.logic) tab.logic.setStatusIndex(i) }
                }
            }
            Rectangle {
                objectName: "vipMemberRange"
                anchors.verticalCenter: parent.verticalCenter
                width: rangeRow.implicitWidth + ScreenScale.w(24)
                height: ScreenScale.w(36)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                Row {
                    id: rangeRow
                    anchors.centerIn: parent
                    spacing: ScreenScale.w(6)
                    AppText {
                        objectName: "vipMemberRangeText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.logic ? tab.logic.selectTime : ""
                        size: AppText.Body
                        color: tab.logic && tab.logic.hasRange ? Theme.textPrimary : Theme.textHint
                    }
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/member_dial_code_arrow.png"
                        size: 18
                    }
                }
                TapHandler { onTapped: if (tab.logic) tab.logic.pickTime() }
            }
            ActionButton {
                objectName: "vipMemberQuery"
                anchors.verticalCenter: parent.verticalCenter
                label: qsTrId("query")
                onTapped: if (tab.logic) tab.logic.fetchApi(true)
            }
            ActionButton {
                objectName: "vipMemberReset"
                anchors.verticalCenter: parent.verticalCenter
                label: qsTrId("reset")
                fill: Theme.white
                ink: Theme.textPrimary
                onTapped: if (tab.logic) tab.logic.resetCondition()
            }
        }
    }

    Item {
        id: tools
        anchors { left: parent.left; right: parent.right; top: filters.bottom }
        height: ScreenScale.w(60)
        ActionButton {
            objectName: "vipMemberAdd"
            anchors { left: parent.left; leftMargin: tab._pad; verticalCenter: parent.verticalCenter }
            label: qsTrId("newlyAdded")
            fill: Theme.positive
            onTapped: if (tab.logic) tab.logic.addMember()
        }
        Rectangle {
            objectName: "vipMemberCounts"
            anchors { left: parent.left; leftMargin: ScreenScale.w(140); right: parent.right; rightMargin: tab._pad
                      verticalCenter: parent.verticalCenter }
            height: ScreenScale.w(36)
            radius: ScreenScale.w(4)
            color: Theme.accentTint
            Row {
                anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(32)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/tishi_icon.png"
                    size: 16
                    tint: Theme.accent
                }
                Repeater {
                    model: [["vip_addMembers", tab.logic ? tab.logic.newMemberCount : 0],
                            ["vip_rechargeCount", tab.logic ? tab.logic.chargeMemberCount : 0],
                            ["vip_numberOfConsumers", tab.logic ? tab.logic.consumeMemberCount : 0]]
                    delegate: AppText {
                        required property int index
                        required property var modelData
                        objectName: "vipMemberCount_" + index
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("label_value").arg(qsTrId(modelData[0])).arg(modelData[1])
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                }
            }
        }
    }

    Rectangle {
        id: table
        anchors { left: parent.left; right: parent.right; top: tools.bottom; bottom: parent.bottom
                  leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12); bottomMargin: tab._pad }
        color: Theme.white
        radius: ScreenScale.w(4)
        clip: true
        Rectangle {
            id: head
            objectName: "vipMemberHead"
            width: parent.width
            height: ScreenScale.w(44)
            color: Theme.accentTint
            MemberRecordFlexRowWidget {
                anchors.fill: parent
                cellViews: [h0, h1, h2, h3, h4, h5, h6, h7, h8, h9]
                Component { id: h0; HeadCell { value: qsTrId("phoneNumber") } }
                Component { id: h1; HeadCell { value: qsTrId("vip_real_card_no") } }
                Component { id: h2; HeadCell { value: qsTrId("vip_name") } }
                Component { id: h3; HeadCell { value: qsTrId("vip_grade") } }
                Component { id: h4; HeadCell { value: qsTrId("vip_membershipStatus") } }
                Component { id: h5; HeadCell { value: qsTrId("vip_totalMemberBalance") } }
                Component { id: h6; HeadCell { value: qsTrId("vip_actualBalance") } }
                Component { id: h7; HeadCell { objectName: "vipMemberGiftHeading"; value: qsTrId("vip_giftBalanceHeading") } }
                Component { id: h8; HeadCell { value: qsTrId("vip_registrationTime") } }
                Component { id: h9; HeadCell { value: qsTrId("operate") } }
            }
        }
        JRefresher {
            objectName: "vipMemberRefresher"
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
            // The tab outlives its controller for a moment when the route goes.
            controller: tab.logic ? tab.logic.controlHelp : idleHelp
            onRefreshRequested: if (tab.logic) tab.logic.fetchApi(true)
            onLoadRequested: if (tab.logic) tab.logic.fetchApi(false)
            JRefresherControlHelp { id: idleHelp }
            ListView {
                id: list
                objectName: "vipMemberRows"
                anchors.fill: parent
                boundsBehavior: Flickable.DragOverBounds
                model: tab.logic ? tab.logic.rows : []
                delegate: Rectangle {
                    id: member
                    required property int index
                    required property var modelData
                    objectName: "vipMemberRow_" + index
                    width: list.width
                    height: ScreenScale.w(52)
                    color: index % 2 === 1 ? Theme.surfacePage : Theme.white
                    MemberRecordFlexRowWidget {
                        anchors.fill: parent
                        cellViews: [c0, c1, c2, c3, c4, c5, c6, c7, c8, c9]
                        Component { id: c0; Cell { objectName: "vipMemberCell_" + member.index + "_0"; value: member.modelData.phone } }
                        Component { id: c1; Cell { objectName: "vipMemberCell_" + member.index + "_1"; value: member.modelData.cardNo } }
                        Component { id: c2; Cell { objectName: "vipMemberCell_" + member.index + "_2"; value: member.modelData.name } }
                        Component { id: c3; Cell { objectName: "vipMemberCell_" + member.index + "_3"; value: member.modelData.grade } }
                        Component { id: c4; Cell { objectName: "vipMemberCell_" + member.index + "_4"; value: member.modelData.status } }
                        Component { id: c5; Cell { objectName: "vipMemberCell_" + member.index + "_5"; value: member.modelData.balanceSum } }
                        Component { id: c6; Cell { objectName: "vipMemberCell_" + member.index + "_6"; value: member.modelData.balanceActual } }
                        Component { id: c7; Cell { objectName: "vipMemberCell_" + member.index + "_7"; value: member.modelData.balancePresent } }
                        Component { id: c8; Cell { objectName: "vipMemberCell_" + member.index + "_8"; value: member.modelData.createTime } }
                        Component {
                            id: c9
                            Item {
                                id: links
                                // Side by side with a short divider when they fit, else one above the other.
                                readonly property bool sideBySide: rechargeLink.implicitWidth + viewLink.implicitWidth
                                                                   + ScreenScale.w(17) <= width
                                Grid {
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: member.modelData.actions === true
                                    columns: links.sideBySide ? 3 : 1
                                    columnSpacing: ScreenScale.w(8)
                                    rowSpacing: ScreenScale.w(2)
                                    verticalItemAlignment: Grid.AlignVCenter
                                    AppText {
                                        id: rechargeLink
                                        objectName: "vipMemberRecharge_" + member.index
                                        text: qsTrId("vip_recharge")
                                        size: AppText.Caption
                                        color: Theme.positive
                                        TapHandler { onTapped: if (tab.logic) tab.logic.rechargeRow(member.index) }
                                    }
                                    Rectangle {
                                        visible: links.sideBySide
                                        width: 1
                                        height: ScreenScale.w(12)
                                        color: Theme.divider
                                    }
                                    AppText {
                                        id: viewLink
                                        objectName: "vipMemberView_" + member.index
                                        text: qsTrId("vip_view")
                                        size: AppText.Caption
                                        color: Theme.accent
                                        TapHandler { onTapped: if (tab.logic) tab.logic.viewRow(member.index) }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        // A search that found no member says so, rather than leaving a bare table.
        EmptyView {
            objectName: "vipMemberEmpty"
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
            visible: tab.logic !== null && tab.logic.rows.length === 0 && !tab.logic.controlHelp.busy
                     && tab.logic.controlHelp.lastLoadTime !== ""
            onRefresh: tab.logic.fetchApi(true)
        }
    }
}
