import QtQuick
import Cashier.VouchesVerify

// The verify-first dialog's body: the scan view or the keypad, each made anew at every switch.
Loader {
    id: body
    property bool scan: true
    signal handedOver(var code)
    sourceComponent: scan ? scanView : padView
    Component {
        id: scanView
        ConsumerScanWithPlatformWidget {
            width: body.width
            logName: "CouponVerificationScanCodeDialog"
            onHandedOver: function(code) { body.handedOver(code) }
        }
    }
    Component {
        id: padView
        VouchesVerifyInputView {
            width: body.width
            onHandedOver: function(code) { body.handedOver(code) }
        }
    }
}
