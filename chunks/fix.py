import sys, pathlib, json
# usage: fix.py file.tsv with lines key<TAB>es<TAB>pt ; '=' keeps existing value
fixes = {}
for l in pathlib.Path(sys.argv[1]).read_text().splitlines():
    if not l.strip(): continue
    k, a, b = l.split('\t'); fixes[k] = (a, b)
done = set()
for f in sorted(pathlib.Path('chunks').glob('src_*.tsv')):
    lines = f.read_text().splitlines(); ch = False
    for i, l in enumerate(lines):
        p = l.split('\t')
        if len(p) == 3 and p[0] in fixes:
            a, b = fixes[p[0]]
            lines[i] = '\t'.join([p[0], p[1] if a == '=' else a, p[2] if b == '=' else b]); ch = True; done.add(p[0])
    if ch: f.write_text('\n'.join(lines) + '\n')
print('not found:', set(fixes) - done)
