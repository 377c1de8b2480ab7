import json,sys
n=sys.argv[1]; p=f"chunks/both_{n}.json"
d=json.load(open(p,encoding="utf-8"))
args=sys.argv[2:]
for i in range(0,len(args),3):
    k,m,idv=args[i:i+3]
    assert k in d,k
    if m!="=": d[k][0]=m
    if idv!="=": d[k][1]=idv
json.dump(d,open(p,"w",encoding="utf-8"),ensure_ascii=False,indent=0)
