import json,sys
n=sys.argv[1]
tr={};it={}
for l in open(f"chunks/src_{n}.tsv",encoding="utf-8"):
    l=l.rstrip("\n")
    if not l.strip(): continue
    p=l.split("\t")
    if len(p)!=3: print("BAD",p); continue
    k,a,b=p
    tr[k]=a.replace("\\n","\n"); it[k]=b.replace("\\n","\n")
json.dump(tr,open(f"chunks/tr_TR_{n}.json","w",encoding="utf-8"),ensure_ascii=False,indent=1)
json.dump(it,open(f"chunks/it_IT_{n}.json","w",encoding="utf-8"),ensure_ascii=False,indent=1)
print(n,len(tr))
