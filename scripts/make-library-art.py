#!/usr/bin/env python3
"""Draws the installed graphics library and writes its catalogue.

Every picture of data/Library/ is drawn here as SVG and rendered with rsvg-convert; photos
go through cjpeg (grey ones with -grayscale). Photo objects get a grey-scale mask of the same
name (white where the object is). images.xml lists every picture with its name, keywords,
category and type.

    python3 scripts/make-library-art.py [LIBRARY_FOLDER]      (default: data/Library)
"""

import os
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

W, H = 400, 300

TYPES = [
    ('Stock Photo - color', 'Stock Photo - color', '.jpg'),
    ('Vector', 'Vector', '.png'),
    ('Photo Object', 'Photo_Objects/image_JPG', '.jpg'),
    ('Stock Photo - b&w', 'Stock Photo - b&w', '.jpg'),
]

# (category, [(subject, motif, colours, keywords), ...])
LIBRARY = [
    ('Abstracts & Backgrounds', [
        ('blue waves', 'waves', ('#2b6cb0', '#90cdf4'), 'background abstract wave blue pattern'),
        ('sunset gradient', 'sun', ('#dd6b20', '#fbd38d'), 'background abstract sunset colour gradient'),
        ('circles pattern', 'circles', ('#805ad5', '#e9d8fd'), 'pattern abstract circle background shape'),
    ]),
    ('Agriculture & Industry', [
        ('wheat field', 'field', ('#b7791f', '#faf089'), 'farm agriculture wheat field harvest crop'),
        ('factory', 'factory', ('#4a5568', '#cbd5e0'), 'industry factory production work building'),
        ('gears', 'gear', ('#718096', '#edf2f7'), 'industry gear machine engineering work'),
    ]),
    ('Architecture', [
        ('city skyline', 'city', ('#2c5282', '#bee3f8'), 'architecture city building skyline town'),
        ('house', 'house', ('#c53030', '#fed7d7'), 'architecture house home building'),
        ('bridge', 'bridge', ('#2f855a', '#c6f6d5'), 'architecture bridge river structure'),
    ]),
    ('Business, Commerce & Trade', [
        ('growth chart', 'chart', ('#2b6cb0', '#ebf8ff'), 'business chart growth sales report finance'),
        ('handshake', 'people', ('#2d3748', '#e2e8f0'), 'business meeting team partner deal'),
        ('coins', 'coins', ('#d69e2e', '#fefcbf'), 'money business finance coin trade commerce'),
    ]),
    ('Education', [
        ('book', 'book', ('#2c5282', '#e2e8f0'), 'education book reading learning study school'),
        ('graduation', 'cap', ('#1a202c', '#e2e8f0'), 'education graduation school university learning'),
        ('pencil', 'pencil', ('#d69e2e', '#fefcbf'), 'education pencil writing school test'),
    ]),
    ('Food & Beverages', [
        ('coffee cup', 'cup', ('#744210', '#fefcbf'), 'food drink coffee cup beverage break'),
        ('apple', 'apple', ('#c53030', '#f0fff4'), 'food fruit apple health eat'),
        ('bread', 'bread', ('#b7791f', '#fffaf0'), 'food bread bakery eat meal'),
    ]),
    ('Health & Safety', [
        ('first aid', 'cross', ('#c53030', '#fff5f5'), 'health safety first aid medical care'),
        ('heart', 'heart', ('#e53e3e', '#fed7d7'), 'health heart care medical fitness'),
        ('helmet', 'helmet', ('#d69e2e', '#fffff0'), 'safety helmet work protection hazard'),
    ]),
    ('Holiday & Special Occasions', [
        ('gift', 'gift', ('#c53030', '#fefcbf'), 'holiday gift present celebration birthday'),
        ('balloons', 'balloons', ('#805ad5', '#faf5ff'), 'celebration party balloon birthday occasion'),
        ('star', 'star', ('#d69e2e', '#2a4365'), 'holiday star celebration night winter'),
    ]),
    ('House & Home', [
        ('armchair', 'chair', ('#975a16', '#fffaf0'), 'home house chair furniture living room'),
        ('key', 'key', ('#b7791f', '#edf2f7'), 'home house key door security'),
        ('lamp', 'lamp', ('#d69e2e', '#2d3748'), 'home lamp light furniture evening'),
    ]),
    ('Lifestyles & Cultures', [
        ('globe', 'globe', ('#2b6cb0', '#c6f6d5'), 'culture world globe travel people international'),
        ('music', 'note', ('#553c9a', '#faf5ff'), 'culture music note song leisure'),
        ('family', 'people', ('#2f855a', '#f0fff4'), 'lifestyle family people home together'),
    ]),
    ('Nature', [
        ('tree', 'tree', ('#276749', '#c6f6d5'), 'nature tree forest green environment'),
        ('mountain', 'mountain', ('#4a5568', '#bee3f8'), 'nature mountain landscape hill outdoor'),
        ('flower', 'flower', ('#d53f8c', '#f0fff4'), 'nature flower garden spring plant'),
    ]),
    ('People', [
        ('team', 'people', ('#2b6cb0', '#ebf8ff'), 'people team group work together'),
        ('teacher', 'person', ('#2c7a7b', '#e6fffa'), 'people teacher person education'),
        ('learner', 'person', ('#c05621', '#fffaf0'), 'people student learner person study'),
    ]),
    ('Religion, Myth & Fantasy', [
        ('castle', 'castle', ('#553c9a', '#e9d8fd'), 'fantasy castle myth story legend'),
        ('dragon', 'dragon', ('#2f855a', '#fefcbf'), 'fantasy dragon myth legend story'),
        ('moon', 'moon', ('#ecc94b', '#1a365d'), 'myth moon night sky dream'),
    ]),
    ('Science & Technology', [
        ('computer', 'computer', ('#2d3748', '#bee3f8'), 'technology computer science digital screen'),
        ('atom', 'atom', ('#2b6cb0', '#ebf8ff'), 'science atom physics research technology'),
        ('flask', 'flask', ('#38a169', '#f0fff4'), 'science flask chemistry laboratory research'),
    ]),
    ('Signs & Symbols', [
        ('arrow', 'arrow', ('#2b6cb0', '#ebf8ff'), 'sign symbol arrow direction next'),
        ('question', 'question', ('#805ad5', '#faf5ff'), 'sign symbol question help quiz'),
        ('check mark', 'check', ('#2f855a', '#f0fff4'), 'sign symbol check correct answer tick'),
    ]),
    ('Social Issues & Government', [
        ('vote', 'ballot', ('#2c5282', '#ebf8ff'), 'government vote election democracy'),
        ('scales', 'scales', ('#744210', '#fffff0'), 'government law justice court rights'),
        ('recycling', 'recycle', ('#2f855a', '#f0fff4'), 'social environment recycling community'),
    ]),
    ('Sports & Leisure', [
        ('football', 'ball', ('#1a202c', '#c6f6d5'), 'sport football ball game leisure'),
        ('bicycle', 'bicycle', ('#c53030', '#ebf8ff'), 'sport bicycle cycling leisure outdoor'),
        ('trophy', 'trophy', ('#d69e2e', '#fffff0'), 'sport trophy winner competition success'),
    ]),
    ('Transportation', [
        ('car', 'car', ('#c53030', '#ebf8ff'), 'transport car road travel vehicle'),
        ('train', 'train', ('#2c5282', '#edf2f7'), 'transport train rail travel'),
        ('ship', 'ship', ('#2b6cb0', '#bee3f8'), 'transport ship sea boat travel'),
    ]),
    ('Travel & Tourism', [
        ('plane', 'plane', ('#4a5568', '#bee3f8'), 'travel plane flight tourism holiday'),
        ('suitcase', 'suitcase', ('#975a16', '#fffaf0'), 'travel suitcase luggage tourism trip'),
        ('map', 'map', ('#2f855a', '#fefcbf'), 'travel map tourism route direction'),
    ]),
    ('Wildlife & Animals', [
        ('fish', 'fish', ('#dd6b20', '#bee3f8'), 'animal fish sea wildlife water'),
        ('bird', 'bird', ('#2b6cb0', '#ebf8ff'), 'animal bird wildlife sky nature'),
        ('cat', 'cat', ('#4a5568', '#fffaf0'), 'animal cat pet wildlife'),
    ]),
]


def motif(kind, fg, bg):
    """SVG elements of a simple drawing centred in the picture."""
    cx, cy = W / 2, H / 2
    d = {
        'waves': ''.join('<path d="M0 %d Q100 %d 200 %d T400 %d" stroke="%s" stroke-width="14" fill="none"/>'
                         % (y, y - 40, y, y, fg) for y in (90, 150, 210)),
        'sun': '<circle cx="%d" cy="%d" r="70" fill="%s"/>' % (cx, cy + 40, fg),
        'circles': ''.join('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="10"/>'
                           % (cx, cy, r, fg) for r in (30, 60, 90, 120)),
        'field': '<rect x="0" y="170" width="400" height="130" fill="%s"/>' % fg
                 + ''.join('<line x1="%d" y1="170" x2="%d" y2="300" stroke="#744210" stroke-width="3"/>' % (x, x - 40)
                           for x in range(30, 430, 40)),
        'factory': '<path d="M60 240 V140 L140 180 V140 L220 180 V140 L300 180 V100 H340 V240 Z" fill="%s"/>' % fg,
        'gear': '<circle cx="%d" cy="%d" r="80" fill="%s"/><circle cx="%d" cy="%d" r="30" fill="%s"/>'
                % (cx, cy, fg, cx, cy, bg)
                + ''.join('<rect x="%d" y="%d" width="30" height="40" fill="%s" transform="rotate(%d %d %d)"/>'
                          % (cx - 15, cy - 115, fg, a, cx, cy) for a in range(0, 360, 45)),
        'city': ''.join('<rect x="%d" y="%d" width="50" height="%d" fill="%s"/>' % (x, 260 - h, h, fg)
                        for x, h in ((40, 120), (100, 180), (160, 90), (220, 150), (280, 200), (340, 110))),
        'house': '<rect x="120" y="140" width="160" height="120" fill="%s"/><path d="M100 150 L200 60 L300 150 Z" '
                 'fill="#742a2a"/><rect x="180" y="190" width="40" height="70" fill="%s"/>' % (fg, bg),
        'bridge': '<path d="M20 220 Q200 60 380 220" stroke="%s" stroke-width="16" fill="none"/>'
                  '<rect x="20" y="215" width="360" height="14" fill="%s"/>' % (fg, fg),
        'chart': ''.join('<rect x="%d" y="%d" width="50" height="%d" fill="%s"/>' % (x, 260 - h, h, fg)
                         for x, h in ((70, 60), (140, 100), (210, 150), (280, 200))),
        'coins': ''.join('<ellipse cx="%d" cy="%d" rx="70" ry="22" fill="%s" stroke="#744210" stroke-width="4"/>'
                         % (cx, y, fg) for y in (230, 200, 170, 140)),
        'book': '<path d="M80 90 L200 110 L320 90 V230 L200 250 L80 230 Z" fill="%s"/>'
                '<line x1="200" y1="110" x2="200" y2="250" stroke="%s" stroke-width="4"/>' % (fg, bg),
        'cap': '<path d="M60 130 L200 70 L340 130 L200 190 Z" fill="%s"/><rect x="140" y="150" width="120" '
               'height="60" fill="%s"/>' % (fg, fg),
        'pencil': '<rect x="80" y="130" width="200" height="40" fill="%s"/><path d="M280 130 L330 150 L280 170 Z" '
                  'fill="#744210"/>' % fg,
        'cup': '<path d="M130 110 H270 L255 240 H145 Z" fill="%s"/><path d="M270 140 Q320 150 265 200" '
               'stroke="%s" stroke-width="12" fill="none"/>' % (fg, fg),
        'apple': '<circle cx="%d" cy="%d" r="80" fill="%s"/><rect x="195" y="50" width="10" height="40" '
                 'fill="#276749"/>' % (cx, cy + 20, fg),
        'bread': '<ellipse cx="%d" cy="%d" rx="130" ry="60" fill="%s"/>' % (cx, cy + 20, fg),
        'cross': '<rect x="165" y="60" width="70" height="180" fill="%s"/><rect x="110" y="115" width="180" '
                 'height="70" fill="%s"/>' % (fg, fg),
        'heart': '<path d="M200 250 C40 150 110 40 200 110 C290 40 360 150 200 250 Z" fill="%s"/>' % fg,
        'helmet': '<path d="M100 200 Q100 80 200 80 Q300 80 300 200 Z" fill="%s"/><rect x="80" y="195" width="240" '
                  'height="20" fill="%s"/>' % (fg, fg),
        'gift': '<rect x="110" y="120" width="180" height="140" fill="%s"/><rect x="190" y="120" width="20" '
                'height="140" fill="#d69e2e"/><rect x="110" y="170" width="180" height="20" fill="#d69e2e"/>' % fg,
        'balloons': ''.join('<ellipse cx="%d" cy="%d" rx="40" ry="52" fill="%s"/><line x1="%d" y1="%d" x2="200" '
                            'y2="280" stroke="#4a5568"/>' % (x, y, fg, x, y + 52) for x, y in ((140, 110), (200, 90), (260, 120))),
        'star': '<path d="M200 50 L230 130 L315 130 L245 180 L270 260 L200 210 L130 260 L155 180 L85 130 L170 130 Z" '
                'fill="%s"/>' % fg,
        'chair': '<rect x="130" y="90" width="140" height="110" rx="20" fill="%s"/><rect x="100" y="170" '
                 'width="200" height="50" rx="15" fill="%s"/>' % (fg, fg),
        'key': '<circle cx="130" cy="150" r="50" fill="none" stroke="%s" stroke-width="20"/><rect x="175" y="140" '
               'width="160" height="20" fill="%s"/><rect x="300" y="160" width="20" height="30" fill="%s"/>' % (fg, fg, fg),
        'lamp': '<path d="M150 80 H250 L280 160 H120 Z" fill="%s"/><rect x="193" y="160" width="14" height="90" '
                'fill="%s"/><rect x="150" y="250" width="100" height="14" fill="%s"/>' % (fg, fg, fg),
        'globe': '<circle cx="%d" cy="%d" r="100" fill="%s"/><ellipse cx="%d" cy="%d" rx="40" ry="100" fill="none" '
                 'stroke="%s" stroke-width="6"/><line x1="100" y1="150" x2="300" y2="150" stroke="%s" '
                 'stroke-width="6"/>' % (cx, cy, fg, cx, cy, bg, bg),
        'note': '<ellipse cx="160" cy="220" rx="40" ry="28" fill="%s"/><rect x="190" y="70" width="12" '
                'height="150" fill="%s"/><path d="M202 70 Q260 90 250 140" stroke="%s" stroke-width="12" '
                'fill="none"/>' % (fg, fg, fg),
        'people': ''.join('<circle cx="%d" cy="110" r="28" fill="%s"/><path d="M%d 250 V180 Q%d 145 %d 145 Q%d 145 '
                          '%d 180 V250 Z" fill="%s"/>' % (x, fg, x - 40, x - 40, x, x + 40, x + 40, fg) for x in (130, 270)),
        'person': '<circle cx="200" cy="100" r="40" fill="%s"/><path d="M130 270 V190 Q130 150 200 150 Q270 150 270 '
                  '190 V270 Z" fill="%s"/>' % (fg, fg),
        'tree': '<rect x="185" y="170" width="30" height="100" fill="#744210"/><circle cx="200" cy="130" r="80" '
                'fill="%s"/>' % fg,
        'mountain': '<path d="M20 260 L150 80 L230 190 L280 130 L380 260 Z" fill="%s"/>' % fg,
        'flower': ''.join('<circle cx="%d" cy="%d" r="30" fill="%s"/>' % (200 + dx, 130 + dy, fg)
                          for dx, dy in ((0, -40), (38, -12), (24, 32), (-24, 32), (-38, -12)))
                  + '<circle cx="200" cy="130" r="20" fill="#ecc94b"/><rect x="196" y="170" width="8" height="100" '
                    'fill="#276749"/>',
        'castle': '<rect x="100" y="130" width="200" height="130" fill="%s"/>' % fg
                  + ''.join('<rect x="%d" y="80" width="40" height="60" fill="%s"/>' % (x, fg) for x in (100, 180, 260)),
        'dragon': '<path d="M60 220 Q120 100 200 160 Q260 60 340 120 Q300 160 330 220 Q200 260 60 220 Z" fill="%s"/>' % fg,
        'moon': '<circle cx="200" cy="150" r="90" fill="%s"/><circle cx="240" cy="120" r="80" fill="%s"/>' % (fg, bg),
        'computer': '<rect x="90" y="70" width="220" height="140" rx="8" fill="%s"/><rect x="105" y="85" width="190" '
                    'height="110" fill="%s"/><rect x="170" y="210" width="60" height="30" fill="%s"/>' % (fg, bg, fg),
        'atom': ''.join('<ellipse cx="200" cy="150" rx="120" ry="40" fill="none" stroke="%s" stroke-width="8" '
                        'transform="rotate(%d 200 150)"/>' % (fg, a) for a in (0, 60, 120))
                + '<circle cx="200" cy="150" r="18" fill="%s"/>' % fg,
        'flask': '<path d="M175 60 H225 V130 L290 250 H110 L175 130 Z" fill="%s"/>' % fg,
        'arrow': '<path d="M70 120 H240 V70 L340 150 L240 230 V180 H70 Z" fill="%s"/>' % fg,
        'question': '<text x="200" y="230" font-family="Liberation Sans" font-size="220" font-weight="bold" '
                    'text-anchor="middle" fill="%s">?</text>' % fg,
        'check': '<path d="M90 160 L170 240 L320 80" stroke="%s" stroke-width="36" fill="none"/>' % fg,
        'ballot': '<rect x="110" y="140" width="180" height="120" fill="%s"/><rect x="160" y="60" width="80" '
                  'height="100" fill="#ffffff" stroke="%s" stroke-width="6"/>' % (fg, fg),
        'scales': '<rect x="195" y="70" width="10" height="180" fill="%s"/><rect x="90" y="90" width="220" height="10" '
                  'fill="%s"/><path d="M70 170 Q110 210 150 170 Z M250 170 Q290 210 330 170 Z" fill="%s"/>' % (fg, fg, fg),
        'recycle': ''.join('<path d="M200 70 L250 150 H150 Z" fill="%s" transform="rotate(%d 200 160)"/>' % (fg, a)
                           for a in (0, 120, 240)),
        'ball': '<circle cx="200" cy="150" r="100" fill="#ffffff" stroke="%s" stroke-width="8"/><path d="M200 110 '
                'L238 138 L224 182 H176 L162 138 Z" fill="%s"/>' % (fg, fg),
        'bicycle': '<circle cx="120" cy="200" r="60" fill="none" stroke="%s" stroke-width="12"/><circle cx="280" '
                   'cy="200" r="60" fill="none" stroke="%s" stroke-width="12"/><path d="M120 200 L190 120 H260 L280 '
                   '200 M190 120 L200 200" stroke="%s" stroke-width="10" fill="none"/>' % (fg, fg, fg),
        'trophy': '<path d="M130 60 H270 Q270 170 200 180 Q130 170 130 60 Z" fill="%s"/><rect x="185" y="180" '
                  'width="30" height="50" fill="%s"/><rect x="140" y="230" width="120" height="25" fill="%s"/>' % (fg, fg, fg),
        'car': '<path d="M60 200 V160 L120 110 H260 L320 160 H350 V200 Z" fill="%s"/><circle cx="130" cy="205" r="28" '
               'fill="#1a202c"/><circle cx="290" cy="205" r="28" fill="#1a202c"/>' % fg,
        'train': '<rect x="70" y="100" width="260" height="110" rx="20" fill="%s"/><rect x="95" y="125" width="60" '
                 'height="40" fill="%s"/><rect x="245" y="125" width="60" height="40" fill="%s"/>' % (fg, bg, bg),
        'ship': '<path d="M60 190 H340 L300 250 H100 Z" fill="%s"/><rect x="170" y="110" width="80" height="80" '
                'fill="%s"/>' % (fg, fg),
        'plane': '<path d="M60 160 L340 130 Q370 150 340 170 Z M170 150 L230 70 H260 L230 150 Z M170 160 L230 240 '
                 'H260 L230 160 Z" fill="%s"/>' % fg,
        'suitcase': '<rect x="100" y="110" width="200" height="140" rx="14" fill="%s"/><rect x="160" y="80" '
                    'width="80" height="35" rx="8" fill="none" stroke="%s" stroke-width="10"/>' % (fg, fg),
        'map': '<path d="M70 80 L150 60 L250 90 L330 70 V230 L250 250 L150 220 L70 240 Z" fill="%s"/>' % fg,
        'fish': '<ellipse cx="180" cy="150" rx="110" ry="60" fill="%s"/><path d="M280 150 L350 100 V200 Z" '
                'fill="%s"/>' % (fg, fg),
        'bird': '<path d="M60 160 Q130 70 200 150 Q270 70 340 160 Q270 120 200 180 Q130 120 60 160 Z" fill="%s"/>' % fg,
        'cat': '<circle cx="200" cy="170" r="80" fill="%s"/><path d="M135 120 L140 50 L185 95 Z M265 120 L260 50 '
               'L215 95 Z" fill="%s"/>' % (fg, fg),
    }
    return d[kind]


def svg(kind, fg, bg, object_only=False, mask=False):
    back = '' if object_only or mask else '<rect width="%d" height="%d" fill="%s"/>' % (W, H, bg)
    if mask:
        # White where the drawing is; the motif's own colours do not matter.
        body = motif(kind, '#ffffff', '#ffffff')
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="%d" height="%d" '
                'fill="#000000"/>%s</svg>' % (W, H, W, H, body))
    body = motif(kind, fg, bg)
    if object_only:
        back = '<rect width="%d" height="%d" fill="#ffffff"/>' % (W, H)
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s%s</svg>' % (W, H, back, body)


def render(svg_text, out, grey=False):
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, 'p.svg')
        png = os.path.join(tmp, 'p.png')
        with open(src, 'w', encoding='utf-8') as f:
            f.write(svg_text)
        subprocess.run(['rsvg-convert', '-o', png, src], check=True)
        if out.endswith('.png'):
            shutil.copyfile(png, out)
            return
        ppm = os.path.join(tmp, 'p.ppm')
        subprocess.run(['convert', png, '-background', 'white', '-flatten', ppm], check=True)
        args = ['cjpeg', '-quality', '82'] + (['-grayscale'] if grey else []) + ['-outfile', out, ppm]
        subprocess.run(args, check=True)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data', 'Library')
    for _, folder, _ in TYPES:
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    os.makedirs(os.path.join(root, 'Photo_Objects', 'mask'), exist_ok=True)
    records = []
    n = 0
    for category, subjects in LIBRARY:
        for subject, kind, (fg, bg), keywords in subjects:
            type_name, folder, ext = TYPES[n % len(TYPES)]
            n += 1
            name = subject.replace(' ', '_') + ext
            out = os.path.join(root, folder, name)
            if type_name == 'Photo Object':
                render(svg(kind, fg, bg, object_only=True), out)
                render(svg(kind, fg, bg, mask=True), os.path.join(root, 'Photo_Objects', 'mask',
                                                                   subject.replace(' ', '_') + '.png'))
            else:
                render(svg(kind, fg, bg), out, grey=type_name == 'Stock Photo - b&w')
            words = ''.join('[%s]' % w for w in keywords.split())
            records.append('  <image>\n    <file>%s</file>\n    <name>%s</name>\n    <keywords>%s</keywords>\n'
                           '    <category>%s</category>\n    <type>%s</type>\n  </image>\n'
                           % (escape(name), escape(subject), escape(words), escape(category), escape(type_name)))
    with open(os.path.join(root, 'images.xml'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<images>\n' + ''.join(records) + '</images>\n')
    print('%d pictures in %s' % (n, root))


if __name__ == '__main__':
    main()
