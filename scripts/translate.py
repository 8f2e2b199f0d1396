#!/usr/bin/env python3
"""Regenerates the pseudo catalogue, resources/translations/pseudo.ts, after
lupdate has brought its source texts up to date: every text is transformed
mechanically (accented letters, place markers, tags, entities and
accelerators kept, widened by a third and bracketed), so that texts that miss
translation and layouts that cannot grow show at a glance.

The catalogues of the real languages are edited as .ts files (Qt Linguist or
a text editor); this script never touches them.

Workflow (see README):
  lupdate -no-obsolete -locations none src/gui -ts resources/translations/*.ts
  (translate every unfinished entry of every other catalogue)
  python3 scripts/translate.py"""
import html
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'translations')

PSEUDO = dict(zip('aceinorsuyACEINORSUY', 'àçéîñöŕšüÿÀÇÉÎÑÖŔŠÜŸ'))

# Place markers, tags, entities and '%%' stay as they are.
KEEP = re.compile(r'%L?\d+|<[^>]*>|&\w+;|%%')


def pseudo(text):
    out, i = [], 0
    for m in KEEP.finditer(text):
        out.append(''.join(PSEUDO.get(c, c) for c in text[i:m.start()]))
        out.append(m.group(0))
        i = m.end()
    out.append(''.join(PSEUDO.get(c, c) for c in text[i:]))
    pad = '~' * max(1, len(text) // 3)
    return '[' + ''.join(out) + pad + ']'


def escape(text):
    return html.escape(text, quote=False).replace('"', '&quot;')


MESSAGE = re.compile(r'<message( numerus="yes")?>(.*?)</message>', re.S)
SOURCE = re.compile(r'<source>(.*?)</source>', re.S)
TRANSLATION = re.compile(r'<translation[^>]*/>|<translation[^>]*>.*?</translation>', re.S)
NUMERUS = re.compile(r'<numerusform[^>]*/>|<numerusform[^>]*>.*?</numerusform>', re.S)


def fill_message(m):
    body = m.group(2)
    source = SOURCE.search(body)
    if not source:
        return m.group(0)
    text = escape(pseudo(html.unescape(source.group(1))))
    if m.group(1):
        forms = NUMERUS.findall(body) or ['']
        inner = ''.join('\n            <numerusform>' + text + '</numerusform>' for _ in forms)
        translation = '<translation>' + inner + '\n        </translation>'
    else:
        translation = '<translation>' + text + '</translation>'
    body = TRANSLATION.sub(lambda _: translation, body, count=1)
    return '<message' + (m.group(1) or '') + '>' + body + '</message>'


def main():
    path = os.path.join(ROOT, 'pseudo.ts')
    if not os.path.exists(path):
        sys.exit('missing ' + path + ': run lupdate with -ts resources/translations/pseudo.ts first')
    with open(path, encoding='utf-8') as f:
        s = f.read()
    s = MESSAGE.sub(fill_message, s)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(s)


if __name__ == '__main__':
    main()
