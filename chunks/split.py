import json,sys
n=sys.argv[1]
d=json.load(open(f"chunks/both_{n}.json",encoding="utf-8"))
for i,t in enumerate(["ms_MY","id_ID"]):
    json.dump({k:v[i] for k,v in d.items()},open(f"chunks/{t}_{n}.json","w",encoding="utf-8"),ensure_ascii=False,indent=0)
import subprocess
keys=[json.loads(l) for l in subprocess.run(["python3","/work/tools/intl_chunks.py","show",n],capture_output=True,text=True).stdout.splitlines()]
ks=[list(x)[0] for x in keys]
miss=[k for k in ks if k not in d]; extra=[k for k in d if k not in ks]
print("chunk",n,"given",len(d),"missing",miss[:10],len(miss),"extra",extra[:10])
