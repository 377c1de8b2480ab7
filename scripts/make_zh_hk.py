#!/usr/bin/env python3
"""Regenerates cashier/intl/zh_HK.json from zh_CN.json in traditional characters (Hong Kong
forms) with OpenCC. Run after changing zh_CN.json; the result is committed, the build does not
run this. Keys whose traditional text was corrected by hand go into zh_HK_overrides below."""
import json
import pathlib
import subprocess

root = pathlib.Path(__file__).resolve().parent.parent / "cashier" / "intl"
zh = json.loads((root / "zh_CN.json").read_text(encoding="utf-8"))
# Values that are paths or codes, not Chinese text.
keep = {"imageUil"}
zh_HK_overrides = {}

keys = list(zh)
texts = [zh[k].replace("\n", "\\n") for k in keys]
out = subprocess.run(["opencc", "-c", "s2hk.json"], input="\n".join(texts) + "\n",
                     capture_output=True, text=True, check=True).stdout.split("\n")
hk = {}
for i, k in enumerate(keys):
    hk[k] = zh[k] if k in keep else out[i].replace("\\n", "\n")
hk.update(zh_HK_overrides)
(root / "zh_HK.json").write_text(json.dumps(hk, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
print(f"zh_HK.json: {len(hk)} keys")
