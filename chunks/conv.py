import json, sys, pathlib
root = pathlib.Path('cashier/intl')
zh = json.loads((root/'zh_CN.json').read_text()); en = json.loads((root/'en_US.json').read_text())
keys = list(zh)
for n in sys.argv[1:]:
    n = int(n)
    want = keys[n*200:(n+1)*200]
    es, pt = {}, {}
    for i, line in enumerate(pathlib.Path(f'chunks/src_{n}.tsv').read_text().splitlines()):
        if not line.strip(): continue
        p = line.split('\t')
        if len(p) != 3: print('BAD LINE', n, i, line); continue
        k, a, b = p
        a = a.replace('\\n', '\n'); b = b.replace('\\n', '\n')
        if k not in want: print('not in chunk', k); continue
        es[k] = a; pt[k] = b
        z = zh[k]
        for t, v in (('es', a), ('pt', b)):
            if (v.count('%s'), v.count('%1')) != (z.count('%s'), z.count('%1')): print('ARGS', t, k, repr(v), repr(z))
            if v == en.get(k): print('SAME', t, k, v)
    miss = [k for k in want if k not in es]
    if miss: print('missing', n, miss)
    pathlib.Path(f'chunks/en_ES_{n}.json').write_text(json.dumps(es, ensure_ascii=False, indent=0))
    pathlib.Path(f'chunks/pt_PT_{n}.json').write_text(json.dumps(pt, ensure_ascii=False, indent=0))
    print('chunk', n, len(es))
