import json, sys
n = sys.argv[1]
keys = [list(json.loads(l))[0] for l in open(f"/tmp/trdf_c{n}.txt", encoding="utf-8")]
de, fr = {}, {}
for line in open(f"chunks/src_{n}.txt", encoding="utf-8"):
    line = line.rstrip("\n")
    if not line.strip(): continue
    p = line.split("|")
    if len(p) != 3: print("BAD", line); continue
    k = p[0].strip(); d, f = (x.replace("\\n", "\n") for x in p[1:])
    if k not in keys: print("UNKNOWN", k); continue
    de[k], fr[k] = d, f
miss = [k for k in keys if k not in de]
if miss: print("MISSING", len(miss), miss[:20])
json.dump(de, open(f"chunks/de_DE_{n}.json", "w", encoding="utf-8"), ensure_ascii=False, indent=0)
json.dump(fr, open(f"chunks/fr_FR_{n}.json", "w", encoding="utf-8"), ensure_ascii=False, indent=0)
print(n, len(de))
