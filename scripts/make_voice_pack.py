#!/usr/bin/env python3
"""Synthesises the voice announcement clips from the wording of each sound key.

Every clip says the words its key stands for (the key table of the voice engine): digits,
units, the pay-type phrases, the order events and the food-ready reports. Each is spoken by
espeak-ng with its Mandarin voice ("cmn") and encoded to MP3 by lame, mono at 22050 Hz.

Usage: make_voice_pack.py <espeak-ng> <lame> <output folder>
Writes <output folder>/<name>.mp3 for every name below.
"""

import os
import subprocess
import sys
import tempfile

# Sound name -> the words spoken.
WORDING = {
    "0": "零", "1": "一", "2": "二", "3": "三", "4": "四",
    "5": "五", "6": "六", "7": "七", "8": "八", "9": "九",
    "dot": "点", "yuan": "元",
    "ten": "十", "hundred": "百", "thousand": "千", "ten_thousand": "万",
    "guazhang": "挂账收款",
    "huiyuanka": "会员卡收款",
    "weixin": "微信收款",
    "zhifubao": "支付宝收款",
    "xianjin": "现金收款",
    "yunshanfu": "云闪付收款",
    "zidingyi": "自定义结账收款",
    "qing": "请",
    "qucan": "号取餐",
    "douyin": "您有一笔新的抖音订单，请及时处理",
    "eleme": "您有一笔新的淘宝闪购订单，请及时处理",
    "meituan": "您有一笔新的美团订单，请及时处理",
    "jd": "您有一笔新的京东订单，请及时处理",
    "tangshi": "您有一笔新的堂食订单，请及时处理",
    "ziqu": "您有一笔新的自取订单，请及时处理",
    "ziyingwaimai": "您有一笔新的自营外卖订单，请及时处理",
    "eleme_order_cancel": "您有淘宝闪购订单已被取消",
    "meituan_order_cancel": "您有美团外卖订单已被取消",
    "douyin_order_cancel": "您有抖音外卖订单已被取消",
    "jd_order_cancel": "您有京东外卖订单已被取消",
    "meituan_order_refund": "有美团外卖用户申请退款，请及时处理",
    "eleme_order_refund": "有淘宝闪购用户申请退款，请及时处理",
    "douyin_order_refund": "有抖音外卖用户申请退款，请及时处理",
    "jd_order_refund": "有京东外卖用户申请退款，请及时处理",
    "wm_dy_chucan": "抖音外卖出餐成功",
    "wm_elm_chucan": "淘宝闪购出餐成功",
    "wm_mt_chucan": "美团外卖出餐成功",
    "wm_jd_chucan": "京东外卖出餐成功",
    "wm_chucan_wrong": "上报出餐失败",
    "payment_code": "优惠付款到账",
}


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    espeak, lame, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, words in WORDING.items():
            wav = os.path.join(tmp, name + ".wav")
            mp3 = os.path.join(out_dir, name + ".mp3")
            subprocess.run([espeak, "-v", "cmn", "-s", "150", "-w", wav, words], check=True)
            subprocess.run([lame, "--quiet", "-m", "m", "--resample", "22.05", "-b", "48", wav, mp3 + ".part"],
                           check=True)
            os.replace(mp3 + ".part", mp3)


if __name__ == "__main__":
    main()
