import QtQuick
import Cashier.Kit

// The guide's second step: adding the authorisation of the service application.
DouYinStep {
    marker: "assets/images/douyin_2_icon.png"
    screenshot: "assets/images/bind_douyin_2_icon.png"
    DouYinStepText { text: "第二步：授权"; bold: true }
    DouYinStepText { text: "““店铺管理”-“服务应用授权”-点击“新增授权””" }
}
