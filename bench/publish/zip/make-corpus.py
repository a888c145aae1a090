#!/usr/bin/env python3
"""make-corpus.py DIR: builds the deflate benchmark's corpus in DIR from files installed on this
machine (nothing is downloaded), one folder per class:
  text/        headers, licences and scripts over 4 KB
  binary/      shared libraries and programs
  compressed/  gzip-compressed manual pages and PNG icons
  random/      bytes from /dev/urandom
  small/       text files under 4 KB
The picks are the first files by name, so one machine gives the same corpus every time."""
import os
import shutil
import sys


def files_under(roots, suffixes=None, names=None):
    found = []
    for root in roots:
        for folder, _, files in os.walk(root):
            for f in files:
                if suffixes and not f.endswith(suffixes):
                    continue
                if names and f not in names:
                    continue
                found.append(os.path.join(folder, f))
    return sorted(found)


def copy(out, cls, paths, max_files, max_bytes, min_size, max_size):
    n = total = 0
    for p in paths:
        if n >= max_files or total >= max_bytes:
            break
        if os.path.islink(p) or not os.path.isfile(p):
            continue
        size = os.path.getsize(p)
        if not (min_size <= size <= max_size):
            continue
        shutil.copyfile(p, os.path.join(out, cls, '%04d-%s' % (n, os.path.basename(p))))
        n += 1
        total += size


def main():
    out = sys.argv[1]
    shutil.rmtree(out, ignore_errors=True)
    for cls in ('text', 'binary', 'compressed', 'random', 'small'):
        os.makedirs(os.path.join(out, cls))
    headers = files_under(['/usr/include'], ('.h',))
    licences = files_under(['/usr/share/common-licenses'])
    scripts = files_under(['/usr/share/perl5', '/usr/lib/python3'], ('.pm', '.py'))
    copy(out, 'text', licences + headers + scripts, 400, 6_000_000, 4096, 2_000_000)
    libs = sorted(p for p in files_under(['/usr/lib/x86_64-linux-gnu']) if '.so' in os.path.basename(p)
                  and os.path.dirname(p) == '/usr/lib/x86_64-linux-gnu')
    copy(out, 'binary', libs + files_under(['/usr/bin']), 60, 12_000_000, 20_000, 3_000_000)
    copy(out, 'compressed', files_under(['/usr/share/man/man1', '/usr/share/man/man3'], ('.gz',)), 200, 2_000_000,
         512, 4_000_000)
    copy(out, 'compressed', files_under(['/usr/share/icons', '/usr/share/pixmaps'], ('.png',)), 400, 4_000_000,
         512, 4_000_000)
    for size in (1000, 30_000, 300_000, 3_000_000):
        with open(os.path.join(out, 'random', 'random-%d.bin' % size), 'wb') as f:
            f.write(os.urandom(size))
    copy(out, 'small', headers + files_under(['/usr/share/doc'], names={'copyright'}), 2000, 4_000_000, 1, 4095)
    for cls in ('text', 'binary', 'compressed', 'random', 'small'):
        folder = os.path.join(out, cls)
        names = os.listdir(folder)
        print('%-11s %5d files %10d bytes' % (cls, len(names), sum(os.path.getsize(os.path.join(folder, n)) for n in names)))


if __name__ == '__main__':
    main()
