import QtQuick
import QtQuick.Layouts
import Cashier.AppBar
import Cashier.Kit
import Cashier.Takeaway

// The binding view of the takeaway page while no platform store is bound: the poster beside one
// row per platform (each starts its binding at once) and three tiles that only inform (390 : 690).
// The program ships no poster picture: the poster is drawn on its backdrop.
Rectangle {
    id: view
    objectName: "takeAwayLogin"
    color: Theme.surfacePage

    TakeAwayBindingUtil {
        id: binding
        context: view
    }

    TopNavigationItem {
        id: bar
        width: parent.width
        height: implicitHeight
    }
    RowLayout {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(20)
        // The poster: on its backdrop, what the page offers in one look: the delivery glyph, the
        // feature's name, the platforms it joins and the promise of the first tile.
        AppIcon {
            id: poster
            objectName: "takeAwayLoginPoster"
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: 390
            name: "assets/images/juhe_haibao_pic.png"
            Column {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                          leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24) }
                spacing: ScreenScale.w(20)
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "assets/images/more_takeaway_icon.png"
                    size: 96
                    tint: Theme.white
                }
                AppText {
                    objectName: "takeAwayLoginPosterTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTrId("aggregatedTakeout")
                    size: AppText.LargeAmount
                    font.bold: true
                    color: Theme.white
                }
                Grid {
                    objectName: "takeAwayLoginPosterPlatforms"
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 2
                    spacing: ScreenScale.w(16)
                    Repeater {
                        model: ["assets/images/meituan_pic.png", "assets/images/pay_type_taobao_icon.png",
                                "assets/images/pay_type_tiktok_icon.png", "assets/images/jd_waimai.png"]
                        delegate: AppIcon {
                            required property string modelData
                            name: modelData
                            size: 72
                        }
                    }
                }
                AppText {
                    objectName: "takeAwayLoginPosterPromise"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTrId("hc_one_platfo_order")
                    size: AppText.Body
                    color: Theme.white
                }
            }
        }
        Rectangle {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: 690
            radius: ScreenScale.w(12)
            color: Theme.surfaceLight
            AppText {
                id: title
                objectName: "takeAwayLoginTitle"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(24) }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("hc_bind_ding__order")
                size: AppText.LargeAmount
                font.bold: true
                color: Theme.textPrimary
            }
            Flickable {
                anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: tiles.top
                          leftMargin: ScreenScale.w(30); rightMargin: ScreenScale.w(30); topMargin: ScreenScale.w(16); bottomMargin: ScreenScale.w(8) }
                contentHeight: rows.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Column {
                    id: rows
                    width: parent.width
                    spacing: ScreenScale.w(8)
                    BindItem {
                        objectName: "takeAwayBindMeituan"
                        width: rows.width
                        icon: "assets/images/meituan_pic.png"
                        label: "绑定美团外卖账号"
                        onTapped: binding.bingMeiTuan()
                    }
                    BindItem {
                        objectName: "takeAwayBindEleme"
                        width: rows.width
                        icon: "assets/images/pay_type_taobao_icon.png"
                        label: "绑定淘宝闪购账号"
                        onTapped: binding.bingElm()
                    }
                    BindItem {
                        objectName: "takeAwayBindDouyin"
                        width: rows.width
                        icon: "assets/images/pay_type_tiktok_icon.png"
                        label: "绑定抖音外卖账号"
                        onTapped: binding.bingDouYin(true)
                    }
                    BindItem {
                        objectName: "takeAwayBindJd"
                        width: rows.width
                        icon: "assets/images/jd_waimai.png"
                        label: qsTrId("hc_bind_ding__count")
                        onTapped: binding.bingJD()
                    }
                }
            }
            Row {
                id: tiles
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                // Taller when the tiles' texts take more lines; the list above gives up the room.
                height: Math.max(parent.height * 0.3, implicitHeight + ScreenScale.w(48))
                spacing: ScreenScale.w(40)
                BottomItem {
                    y: ScreenScale.w(24)
                    icon: "assets/images/jiedan_icon.png"
                    title: qsTrId("hc_ju_combine_order")
                    subtitle: qsTrId("hc_one_platfo_order")
                }
                BottomItem {
                    y: ScreenScale.w(24)
                    icon: "assets/images/zhilian_icon.png"
                    title: qsTrId("hc_guan_text_connect")
                    subtitle: qsTrId("hc_info_xi_an__text")
                }
                BottomItem {
                    y: ScreenScale.w(24)
                    icon: "assets/images/zidong_dayin_icon.png"
                    title: qsTrId("hc_zi_dong_print")
                    subtitle: qsTrId("hc_charge_yin__text")
                }
            }
        }
    }
}
