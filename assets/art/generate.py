#!/usr/bin/env python3
"""Drafting aid: writes the part art (parts/), the screen art (ui/) and the dress tables.

The SVG files and the tables it writes are the committed sources the build packs; the build never runs
this script. Re-run it after changing a drawing here:  python3 assets/art/generate.py
Every part layer is drawn on the shared 1080 x 1080 canvas in white and greys with dark outlines, so that
multiplying by a layer colour tints it and keeps the outlines dark.
"""
import json
import math
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, '..', 'Resources', 'Table')
OL = '#3A2B3C'
SW = 7

DEFS = '''<defs>
<linearGradient id="sh" x1="0" y1="0" x2="0" y2="1"><stop offset="0.3" stop-color="#FFFFFF"/><stop offset="1" stop-color="#D4D4D4"/></linearGradient>
<linearGradient id="shd" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#C8C8C8"/></linearGradient>
<linearGradient id="shu" x1="0" y1="1" x2="0" y2="0"><stop offset="0.3" stop-color="#FFFFFF"/><stop offset="1" stop-color="#D4D4D4"/></linearGradient>
<radialGradient id="shr" cx="0.42" cy="0.38" r="0.7"><stop offset="0.55" stop-color="#FFFFFF"/><stop offset="1" stop-color="#DADADA"/></radialGradient>
<linearGradient id="iris" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9A9A9A"/><stop offset="0.55" stop-color="#E8E8E8"/><stop offset="1" stop-color="#FFFFFF"/></linearGradient>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#D0D0D0"/><stop offset="1" stop-color="#FFFFFF"/></linearGradient>
</defs>'''


def path(d, fill='url(#sh)', sw=SW, extra=''):
    stroke = f' stroke="{OL}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if sw else ''
    return f'<path d="{d}" fill="{fill}"{stroke}{extra}/>'


def circle(cx, cy, r, fill='url(#shr)', sw=SW, extra=''):
    stroke = f' stroke="{OL}" stroke-width="{sw}"' if sw else ''
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{stroke}{extra}/>'


def ellipse(cx, cy, rx, ry, fill='url(#shr)', sw=SW, extra=''):
    stroke = f' stroke="{OL}" stroke-width="{sw}"' if sw else ''
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{stroke}{extra}/>'


def line(d, sw=SW, color=OL):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"/>'


def limb(d, width, fill='#F6F6F6'):
    """A limb drawn as an outlined stroke: the outline stroke, then the fill stroke over it."""
    return (f'<path d="{d}" fill="none" stroke="{OL}" stroke-width="{width + 2 * SW}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def mirror(inner):
    return f'<g transform="matrix(-1 0 0 1 1080 0)">{inner}</g>'


def sym(inner):
    return inner + mirror(inner)


def star_path(cx, cy, r, inner=0.45, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / points)
        pts.append(f'{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}')
    return 'M ' + ' L '.join(pts) + ' Z'


def heart_path(cx, cy, s):
    return (f'M {cx} {cy + s * 0.9} C {cx - s * 1.4} {cy - s * 0.1} {cx - s * 0.8} {cy - s * 1.1} {cx} {cy - s * 0.45} '
            f'C {cx + s * 0.8} {cy - s * 1.1} {cx + s * 1.4} {cy - s * 0.1} {cx} {cy + s * 0.9} Z')


def sparkle_path(cx, cy, r):
    q = r * 0.22
    return (f'M {cx} {cy - r} Q {cx + q} {cy - q} {cx + r} {cy} Q {cx + q} {cy + q} {cx} {cy + r} '
            f'Q {cx - q} {cy + q} {cx - r} {cy} Q {cx - q} {cy - q} {cx} {cy - r} Z')


def svg(layers, size=1080):
    """A part file: the layers drawn in canvas units (1080 x 1080), written at `size` pixels."""
    body = ''.join(f'<g id="L_{name}">{content}</g>' for name, content in layers)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 1080 1080">'
            f'{DEFS}{body}</svg>\n')


# ----------------------------------------------------------------------------------------------------------
# The character. Head centre (540, 430), about 524 wide; eyes on y = 455, mouth near 560, feet near 1000.

HEADS = {
    'round': 'M 540 192 C 705 192 802 296 802 432 C 802 578 690 668 540 668 C 390 668 278 578 278 432 C 278 296 375 192 540 192 Z',
    'mochi': 'M 540 196 C 708 196 806 300 806 440 C 806 566 752 640 650 662 C 596 674 484 674 430 662 C 328 640 274 566 274 440 C 274 300 372 196 540 196 Z',
    'heart': 'M 540 192 C 705 192 802 296 802 428 C 802 540 722 622 608 660 Q 540 684 472 660 C 358 622 278 540 278 428 C 278 296 375 192 540 192 Z',
    'small': 'M 540 200 C 696 200 790 300 790 436 C 790 576 684 662 540 662 C 396 662 290 576 290 436 C 290 300 384 200 540 200 Z',
}


NOSES = {
    'round': '',
    'mochi': '<ellipse cx="540" cy="516" rx="7" ry="5" fill="#C8B8C8"/>',
    'heart': '<path d="M 532 510 Q 540 522 548 510" fill="none" stroke="#3A2B3C" stroke-width="4" stroke-linecap="round"/>',
    'small': '<ellipse cx="540" cy="514" rx="12" ry="8" fill="#E6E0E6" stroke="#3A2B3C" stroke-width="3"/>',
}


def body(head):
    legs = sym('<path d="M 484 846 L 482 966 Q 462 970 460 986 Q 462 1004 500 1004 Q 534 1004 536 986 L 536 846 Z" '
               f'fill="url(#sh)" stroke="{OL}" stroke-width="{SW}" stroke-linejoin="round"/>')
    torso = path('M 474 688 Q 446 696 446 730 L 440 862 Q 540 886 640 862 L 634 730 Q 634 696 606 688 Z')
    arms = sym(limb('M 462 724 Q 436 780 410 846', 46) + circle(406, 864, 31, fill='#F6F6F6'))
    neck = path('M 512 630 L 512 700 Q 540 712 568 700 L 568 630 Z', fill='#E6E6E6')
    headp = path(HEADS[head], fill='url(#shr)') + NOSES[head]
    return legs + torso + arms + neck + headp


# ----------------------------------------------------------------------------------------------------------
# Parts. Each entry: (id, category, [(sprite, svg content)], options)

parts = []


def part(pid, cat, layers, model=0, color_type=1, locked=0, active=True):
    parts.append(dict(id=pid, cat=cat, layers=layers, model=model, colorType=color_type, unlock=locked,
                      active=active))


def pid(cat, n):
    return 220000 + cat * 100 + n


# 1 Body: one main image each, coloured by the body swatches.
for n, head in enumerate(['round', 'mochi', 'heart', 'small'], 1):
    part(pid(1, n), 1, [(str(pid(1, n)), body(head))], model=1, color_type=0)

# 2 Ears (drawn behind the head): human, elf, cat, bunny, fox, bear, mouse, floppy dog.
EARS = {
    'human': (sym(path('M 292 396 C 236 384 226 470 262 500 C 276 512 292 508 300 500 Z')),
              sym(line('M 276 430 Q 258 446 274 476', sw=5))),
    'elf': (sym(path('M 296 400 L 168 330 Q 190 420 258 496 Q 282 512 300 498 Z')),
            sym(path('M 282 418 L 206 372 Q 224 430 268 478 Z', fill='#DADADA', sw=0))),
    'cat': (sym(path('M 300 300 L 318 110 Q 330 96 344 108 L 460 220 Z')),
            sym(path('M 322 272 L 332 152 L 420 232 Z', fill='#E4E4E4', sw=0))),
    'bunny': (sym(path('M 392 236 C 330 120 320 -10 372 -14 C 430 -18 470 110 460 222 Z')),
              sym(path('M 402 214 C 362 120 360 30 380 26 C 410 24 440 120 440 206 Z', fill='#E4E4E4', sw=0))),
    'fox': (sym(path('M 296 316 L 262 96 Q 270 84 284 92 L 452 216 Z')),
            sym(path('M 310 284 L 290 140 L 408 226 Z', fill='#E4E4E4', sw=0))),
    'bear': (sym(circle(330, 226, 74)), sym(circle(330, 226, 40, fill='#E4E4E4', sw=0))),
    'mouse': (sym(circle(300, 250, 104)), sym(circle(300, 250, 66, fill='#E4E4E4', sw=0))),
    'dog': (sym(path('M 330 230 C 250 220 214 330 232 460 C 240 520 300 520 318 470 L 360 300 Z')),
            sym(path('M 318 268 C 270 280 256 360 262 440 C 270 470 296 470 304 440 L 334 300 Z', fill='#E4E4E4', sw=0))),
}
for n, (name, (outer, inner)) in enumerate(EARS.items(), 1):
    i = pid(2, n)
    part(i, 2, [(f'{i}_1', outer), (f'{i}_2', inner)], locked=1 if name in ('fox', 'mouse') else 0)

# 3 Eyes: sclera, iris with pupil, and lashes with sparkles on top (lashes stay dark under any colour).


def eye_set(i, shape):
    cx = 430
    if shape == 'happy':
        # Closed, smiling eyes: only the lash line.
        return [(f'{i}_1', sym(line('M 378 470 Q 430 412 482 470', sw=13) + line('M 372 462 L 356 446', sw=8)))]
    shapes = {
        # (sclera path, iris rx, ry, iris cy, lash path, extra)
        'round': ('M 376 456 C 376 396 484 396 484 456 C 484 520 456 540 430 540 C 404 540 376 520 376 456 Z', 44, 56, 470,
                  'M 370 430 Q 430 368 490 430', ''),
        'sparkle': ('M 372 452 C 372 388 488 388 488 452 C 488 526 458 548 430 548 C 402 548 372 526 372 452 Z', 48, 62, 476,
                    'M 364 426 Q 430 360 496 426', line('M 494 424 L 512 404', sw=9) + line('M 484 410 L 496 392', sw=8)),
        'sleepy': ('M 378 462 L 482 462 C 482 520 456 538 430 538 C 404 538 378 520 378 462 Z', 42, 50, 488,
                   'M 370 462 L 490 462', line('M 380 448 Q 430 436 480 448', sw=5)),
        'cat': ('M 372 470 C 392 420 452 406 490 420 C 486 490 450 526 418 524 C 392 522 374 500 372 470 Z', 40, 52, 468,
                'M 366 470 C 390 414 456 398 500 414', line('M 498 414 L 516 400', sw=9)),
        'droopy': ('M 378 440 C 420 420 476 430 484 470 C 488 516 458 540 430 540 C 400 540 376 516 376 480 Z', 44, 54, 476,
                   'M 370 440 Q 430 402 492 446', line('M 368 440 L 354 452', sw=8)),
        'star': ('M 376 456 C 376 396 484 396 484 456 C 484 520 456 540 430 540 C 404 540 376 520 376 456 Z', 44, 56, 470,
                 'M 370 430 Q 430 368 490 430', ''),
        'heart': ('M 376 456 C 376 396 484 396 484 456 C 484 520 456 540 430 540 C 404 540 376 520 376 456 Z', 44, 56, 470,
                  'M 370 430 Q 430 368 490 430', ''),
        'tiny': ('M 404 466 C 404 436 456 436 456 466 C 456 500 444 508 430 508 C 416 508 404 500 404 466 Z', 22, 28, 472,
                 'M 398 452 Q 430 426 462 452', ''),
    }
    sclera, rx, ry, icy, lash_d, extra = shapes[shape]
    clip_id = f'c{i}'
    pupil = ellipse(cx, icy + 4, rx * 0.44, ry * 0.46, fill='#000000', sw=0)
    if shape == 'star':
        pupil = path(star_path(cx, icy + 2, 26), fill='#000000', sw=0)
    if shape == 'heart':
        pupil = path(heart_path(cx, icy + 2, 22), fill='#000000', sw=0)
    iris = (f'<clipPath id="{clip_id}"><path d="{sclera}"/></clipPath><g clip-path="url(#{clip_id})">'
            + ellipse(cx, icy, rx, ry, fill='url(#iris)', sw=0) + pupil + '</g>')
    white = path(sclera, fill='#FFFFFF', sw=0)
    shine = (circle(cx - rx * 0.36, icy - ry * 0.36, rx * 0.28, fill='#FFFFFF', sw=0)
             + circle(cx + rx * 0.34, icy + ry * 0.42, rx * 0.14, fill='#FFFFFF', sw=0))
    lash = path(sclera, fill='none', sw=4) + line(lash_d, sw=13) + extra + shine
    return [(f'{i}_1', sym(white)), (f'{i}_2', sym(iris)), (f'{i}_3', sym(lash))]


for n, shape in enumerate(['round', 'sparkle', 'sleepy', 'cat', 'droopy', 'star', 'heart', 'tiny', 'happy'], 1):
    i = pid(3, n)
    part(i, 3, eye_set(i, shape), locked=1 if shape in ('star', 'heart') else 0)

# 4 Bangs: hair, shine and (some) a clip. The fringe edge is a row of soft points over the forehead.


# The fringe ends above the eyebrow line (y = 380) so the brows show between the clumps.
FRINGE_LIFT = 34


def fringe(tips, side_y, side_in=300, top=150, width=286, notch=300):
    """Hair cap over the head top with side locks down to side_y and a fringe of pointed clumps.

    `tips` are the clump points from right to left; between two tips the edge rises to a notch."""
    tips = [(x, y - FRINGE_LIFT) for x, y in tips]
    l, r = 540 - width, 540 + width
    d = f'M {l} {side_y} C {l - 20} {top + 120} {420} {top} 540 {top} C {660} {top} {r + 20} {top + 120} {r} {side_y} '
    d += f'Q {r - 20} {side_y + 10} {r - 44} {side_y - 30} '
    # Inner edge of the right lock, up to the temple, then the clumps from right to left, each a soft
    # point between two notches.
    ny = min(y for _, y in tips) - 46
    xa = 1080 - side_in - 6
    d += f'C {xa + 10} {notch + 160} {xa + 12} {notch + 60} {xa} {ny} '
    xs = [xa] + [(tips[k][0] + tips[k + 1][0]) / 2 for k in range(len(tips) - 1)] + [side_in + 6]
    for k, (xt, yt) in enumerate(tips):
        a_, b_ = xs[k], xs[k + 1]
        d += f'C {a_} {ny + (yt - ny) * 0.7} {xt + (a_ - xt) * 0.22} {yt - 10} {xt} {yt} '
        d += f'C {xt - (xt - b_) * 0.22} {yt - 10} {b_} {ny + (yt - ny) * 0.7} {b_} {ny} '
    prev = (side_in + 6, ny)
    d += f'C {side_in - 6} {notch + 60} {side_in - 4} {notch + 160} {l + 44} {side_y - 30} Q {l + 20} {side_y + 10} {l} {side_y} Z'
    return d


SHINE = 'M 370 250 Q 540 190 710 250 L 700 274 Q 680 262 664 282 Q 640 258 610 278 Q 580 256 546 276 Q 510 256 478 278 Q 448 258 420 280 Q 400 262 380 276 Z'
BANGS = [
    ('straight', fringe([(700, 372), (620, 384), (540, 376), (460, 384), (380, 372)], 600), True),
    ('swept', fringe([(730, 336), (660, 356), (580, 380), (490, 392), (400, 384), (340, 360)], 560), False),
    ('parted', 'M 256 640 C 236 270 420 150 540 150 C 660 150 844 270 824 640 Q 800 660 780 620 C 780 460 720 330 560 250 '
               'Q 540 240 520 250 C 360 330 300 460 300 620 Q 280 660 256 640 Z', False),
    ('messy', fringe([(730, 340), (670, 392), (610, 350), (540, 396), (470, 350), (410, 392), (350, 346)], 580), True),
    ('short', fringe([(700, 318), (620, 330), (540, 322), (460, 330), (380, 318)], 470, side_in=296, notch=272), False),
    ('curly', None, False),
    ('hime', fringe([(710, 364), (636, 366), (562, 364), (488, 366), (414, 364), (350, 360)], 690, notch=330), True),
    ('ahoge', fringe([(710, 360), (630, 384), (540, 366), (450, 384), (370, 360)], 560), False),
    ('spiky', fringe([(750, 330), (690, 400), (620, 340), (540, 410), (460, 340), (390, 400), (330, 330)], 520, notch=280), False),
]


def curly_bangs():
    d = 'M 262 560 C 230 300 380 150 540 150 C 700 150 850 300 818 560 '
    d += 'C 850 600 780 640 770 590 C 800 560 790 500 760 490 C 790 450 760 390 720 400 '
    for x in range(720, 340, -76):
        d += f'C {x} {350 - 60} {x - 76} {350 - 60} {x - 76} {366} '
    d += 'C 280 390 290 450 320 490 C 290 500 280 560 310 590 C 300 640 230 600 262 560 Z'
    return d


for n, (name, d, clip) in enumerate(BANGS, 1):
    i = pid(4, n)
    if d is None:
        d = curly_bangs()
    hair = path(d, fill='url(#shd)')
    # A few strand lines, kept inside the hair, give the fringe some flow.
    hair += (f'<clipPath id="cb{i}"><path d="{d}"/></clipPath><g clip-path="url(#cb{i})" opacity="0.55">'
             + line('M 500 170 Q 452 240 440 330 M 590 172 Q 640 240 650 330 M 400 220 Q 350 300 330 420 '
                    'M 690 224 Q 740 300 752 420', sw=4) + '</g>')
    extra = ''
    if name == 'ahoge':
        extra = path('M 540 156 C 520 90 580 60 600 90 C 580 80 560 100 566 150 Z', fill='url(#shd)')
    # The shine follows the hair only, whatever the fringe's shape.
    shine = (f'<clipPath id="cs{i}"><path d="{d}"/></clipPath><g clip-path="url(#cs{i})">'
             + path(SHINE, fill='#FFFFFF', sw=0, extra=' opacity="0.9"') + '</g>')
    layers = [(f'{i}_1', hair + extra), (f'{i}_2', shine)]
    if clip:
        layers.append((f'{i}_3', path(star_path(700, 290, 34, 0.5), fill='url(#sh)', sw=6) if name != 'straight' else
                       mirror(path('M 660 270 L 750 300 L 744 322 L 654 292 Z', fill='url(#sh)', sw=6)
                              + path('M 650 300 L 740 330 L 734 352 L 644 322 Z', fill='url(#sh)', sw=6))))
    part(i, 4, layers, locked=1 if name in ('spiky', 'curly') else 0)

# 5 Back hair (behind the body): hair, and ties or ribbons where the style has them.
BACK = {
    'bob': ('M 252 430 C 240 200 400 150 540 150 C 680 150 840 200 828 430 C 830 540 840 620 800 676 Q 740 700 700 660 L 380 660 Q 340 700 280 676 C 240 620 250 540 252 430 Z', ''),
    'long': ('M 250 430 C 240 200 400 150 540 150 C 680 150 840 200 830 430 C 826 600 870 760 850 900 Q 800 880 780 910 Q 740 870 700 880 L 380 880 Q 340 870 300 910 Q 280 880 230 900 C 210 760 254 600 250 430 Z', ''),
    'twintails': ('M 262 430 C 250 220 400 160 540 160 C 680 160 830 220 818 430 L 780 600 L 300 600 Z'
                  'M 258 300 C 150 320 120 520 150 700 C 170 820 130 900 180 960 C 240 900 260 800 250 700 C 240 560 270 420 300 340 Z'
                  'M 822 300 C 930 320 960 520 930 700 C 910 820 950 900 900 960 C 840 900 820 800 830 700 C 840 560 810 420 780 340 Z',
                  sym(circle(268, 318, 30, fill='url(#shr)') + circle(236, 300, 22, fill='url(#shr)'))),
    'ponytail': ('M 262 430 C 250 220 400 160 540 160 C 680 160 830 220 818 430 L 780 620 L 300 620 Z'
                 'M 780 250 C 900 230 960 380 940 540 C 930 640 960 720 900 780 C 870 700 880 620 860 540 C 840 440 820 360 760 320 Z',
                 circle(790, 268, 30, fill='url(#shr)')),
    'buns': ('M 262 430 C 250 220 400 160 540 160 C 680 160 830 220 818 430 L 780 640 L 300 640 Z'
             'M 300 220 m -90 0 a 90 90 0 1 0 180 0 a 90 90 0 1 0 -180 0 Z M 780 220 m -90 0 a 90 90 0 1 0 180 0 a 90 90 0 1 0 -180 0 Z',
             sym(path('M 360 260 L 400 300 L 380 330 L 344 290 Z', fill='url(#sh)', sw=6))),
    'curly': ('M 250 430 C 240 200 400 150 540 150 C 680 150 840 200 830 430 C 900 500 860 560 880 620 C 930 680 870 760 880 820 '
              'C 880 900 780 900 740 860 L 340 860 C 300 900 200 900 200 820 C 210 760 150 680 200 620 C 220 560 180 500 250 430 Z', ''),
    'braid': ('M 262 430 C 250 220 400 160 540 160 C 680 160 830 220 818 430 L 780 640 L 300 640 Z'
              'M 760 560 C 820 580 840 620 810 660 C 850 690 850 740 800 760 C 840 800 830 850 780 860 C 800 900 780 940 740 930 '
              'C 700 900 720 860 740 840 C 700 810 720 770 750 750 C 700 720 720 680 750 660 C 710 630 720 590 760 560 Z',
              path('M 730 930 L 770 950 L 750 990 L 720 960 Z', fill='url(#sh)', sw=6)),
    'wavy': ('M 252 430 C 240 200 400 150 540 150 C 680 150 840 200 828 430 C 850 520 810 580 840 660 C 860 720 820 760 790 760 '
             'L 290 760 C 260 760 220 720 240 660 C 270 580 230 520 252 430 Z', ''),
    'hime': ('M 250 430 C 240 200 400 150 540 150 C 680 150 840 200 830 430 C 830 640 846 820 850 950 Q 790 930 760 960 Q 720 930 690 950 L 390 950 Q 360 930 320 960 Q 290 930 230 950 C 234 820 250 640 250 430 Z', ''),
}
for n, (name, (d, ties)) in enumerate(BACK.items(), 1):
    i = pid(5, n)
    strands = ''.join(f'M {x} 420 Q {x + (x - 540) * 0.08:.0f} 640 {x + (x - 540) * 0.12:.0f} 900 ' for x in (300, 360, 720, 780))
    layers = [(f'{i}_1', path(d, fill='url(#shd)') + f'<clipPath id="cb{i}"><path d="{d}"/></clipPath>'
               f'<g clip-path="url(#cb{i})" opacity="0.45">{line(strands, sw=4)}</g>')]
    if ties:
        layers.append((f'{i}_2', ties))
    part(i, 5, layers, locked=1 if name in ('curly', 'braid') else 0)

# 6 Mouth: one picture each, tinted as a whole.
MOUTHS = [
    ('smile', line('M 508 560 Q 540 588 572 560', sw=8)),
    ('open', path('M 500 552 Q 540 556 580 552 Q 576 612 540 612 Q 504 612 500 552 Z', fill='#D8D8D8') + path('M 516 592 Q 540 578 564 592 Q 556 608 540 608 Q 524 608 516 592 Z', fill='#FFFFFF', sw=0)),
    ('cat', line('M 496 556 Q 516 580 540 560 Q 564 580 584 556', sw=8)),
    ('o', ellipse(540, 574, 18, 22, fill='#D8D8D8', sw=7)),
    ('grin', path('M 490 552 L 590 552 Q 584 606 540 606 Q 496 606 490 552 Z', fill='#FFFFFF') + line('M 494 570 L 586 570', sw=4)),
    ('tongue', line('M 506 560 Q 540 580 574 560', sw=8) + path('M 532 568 Q 534 598 548 598 Q 562 598 560 566 Z', fill='#DADADA', sw=6)),
    ('fang', line('M 500 558 Q 520 576 540 562 Q 560 576 580 558', sw=8) + path('M 552 566 L 560 584 L 566 564 Z', fill='#FFFFFF', sw=4)),
    ('wavy', line('M 494 572 Q 506 556 518 572 Q 530 588 542 572 Q 554 556 566 572 Q 578 588 588 572', sw=7)),
    ('pout', path('M 522 568 Q 540 552 558 568 Q 540 582 522 568 Z', fill='#DADADA', sw=7)),
]
for n, (name, drawing) in enumerate(MOUTHS, 1):
    i = pid(6, n)
    part(i, 6, [(str(i), drawing)], model=1, color_type=1, locked=1 if name == 'fang' else 0)

# 7 Eyebrows: one picture each.
BROWS = [
    ('arc', 'M 380 380 Q 430 352 480 374 Q 430 364 380 388 Z'),
    ('straight', 'M 384 378 L 478 372 L 478 384 L 384 390 Z'),
    ('angry', 'M 384 360 L 480 388 L 476 400 L 380 374 Z'),
    ('worried', 'M 384 392 L 478 360 L 482 374 L 388 404 Z'),
    ('round', 'M 404 380 C 404 360 446 360 446 380 C 446 396 404 396 404 380 Z'),
    ('thick', 'M 378 384 Q 430 340 484 376 Q 478 394 430 378 Q 392 386 378 384 Z'),
    ('thin', 'M 376 382 Q 430 358 486 378'),
    ('raised', 'M 384 360 Q 430 330 478 350 Q 430 344 384 370 Z'),
]
for n, (name, d) in enumerate(BROWS, 1):
    i = pid(7, n)
    drawing = line(d, sw=7) if name == 'thin' else path(d, fill='#A4A4A4', sw=5)
    part(i, 7, [(str(i), sym(drawing))], model=1, color_type=1)

# 8 Tattoo: cheek marks. Two layers where a second colour makes sense.
BLUSH = sym(ellipse(396, 526, 46, 24, fill='#FFFFFF', sw=0, extra=' opacity="0.8"')
            + line('M 378 530 L 388 514 M 396 534 L 406 518 M 414 530 L 424 514', sw=4, color='#B0B0B0'))
TATTOOS = [
    ('blush', [path(sparkle_path(336, 410, 22), fill='#FFFFFF', sw=5), BLUSH]),
    # Below the eyes (which reach y = 540), where the cheek is bare.
    ('freckles', [sym(''.join(circle(x, y, 7, fill='#A8A8A8', sw=0) for x, y in [(346, 556), (370, 548), (394, 558), (362, 572), (418, 552)]))]),
    ('hearts', [sym(path(heart_path(396, 526, 20), fill='url(#sh)', sw=5))]),
    ('stars', [path(star_path(690, 524, 26), fill='url(#sh)', sw=5), path(star_path(662, 496, 12), fill='url(#sh)', sw=4)]),
    ('whiskers', [sym(line('M 340 510 L 400 520 M 336 540 L 398 538 M 344 570 L 400 556', sw=6))]),
    ('bandage', [path('M 640 500 L 724 480 L 732 512 L 648 532 Z', fill='url(#sh)', sw=5) + line('M 676 494 L 682 520 M 690 490 L 696 516', sw=3)]),
    ('tear', [path('M 400 510 Q 420 540 410 552 Q 396 560 388 546 Q 384 530 400 510 Z', fill='url(#sh)', sw=5)]),
    ('swirl', [sym(line('M 396 524 m -20 0 a 20 14 0 1 1 40 0 a 14 10 0 1 1 -28 0', sw=5)), BLUSH]),
]
for n, (name, layers) in enumerate(TATTOOS, 1):
    i = pid(8, n)
    part(i, 8, [(f'{i}_{k + 1}', c) for k, c in enumerate(layers)])

# 9 Picture: floating decorations around the character.
SPOTS = [(170, 220), (900, 180), (130, 640), (950, 600), (240, 900), (860, 920), (90, 420), (990, 400)]
LEFT = [(x, y) for x, y in SPOTS if x < 540]
RIGHT = [(x, y) for x, y in SPOTS if x >= 540]


def flower(x, y):
    return ''.join(circle(x + 22 * math.cos(a * math.pi / 2.5), y + 22 * math.sin(a * math.pi / 2.5), 16, fill='url(#shr)', sw=5) for a in range(5))


# Each sticker set is drawn as a left and a right group (each its own colour layer), then the same for
# its accents: two narrow pictures decode far faster than one spanning the canvas.
PICTURE_KINDS = [
    ('sparkles', lambda pts: ''.join(path(sparkle_path(x, y, 34 if k % 2 else 24), fill='url(#sh)', sw=5) for k, (x, y) in enumerate(pts)), None),
    ('hearts', lambda pts: ''.join(path(heart_path(x, y, 26 if k % 2 else 18), fill='url(#sh)', sw=5) for k, (x, y) in enumerate(pts)), None),
    ('stars', lambda pts: ''.join(path(star_path(x, y, 32 if k % 2 else 22), fill='url(#sh)', sw=5) for k, (x, y) in enumerate(pts)),
     lambda pts: ''.join(path(sparkle_path(x + (40 if x < 540 else -40), y - 50, 14), fill='url(#sh)', sw=4) for x, y in pts)),
    ('notes', lambda pts: ''.join(line(f'M {x} {y} L {x} {y - 70} L {x + 34} {y - 84}', sw=7) + ellipse(x - 14, y, 18, 13, fill='url(#sh)', sw=6) for x, y in pts), None),
    ('flowers', lambda pts: ''.join(flower(x, y) for x, y in pts), lambda pts: ''.join(circle(x, y, 12, fill='url(#sh)', sw=5) for x, y in pts)),
    ('bubbles', lambda pts: ''.join(circle(x, y, 30 if k % 2 else 20, fill='#FFFFFF', sw=5, extra=' fill-opacity="0.5"') + circle(x - 8, y - 8, 6, fill='#FFFFFF', sw=0) for k, (x, y) in enumerate(pts)), None),
    ('petals', lambda pts: ''.join(f'<g transform="rotate({k * 40 + x % 90} {x} {y})">' + path(f'M {x} {y - 20} Q {x + 18} {y} {x} {y + 20} Q {x - 18} {y} {x} {y - 20} Z', fill='url(#sh)', sw=5) + '</g>' for k, (x, y) in enumerate(pts)), None),
    ('confetti', lambda pts: ''.join(f'<rect x="{x}" y="{y}" width="26" height="12" rx="4" transform="rotate({k * 37 + x % 50} {x} {y})" fill="url(#sh)" stroke="{OL}" stroke-width="4"/>' for k, (x, y) in enumerate(pts)),
     lambda pts: ''.join(circle(x + (40 if x < 540 else -40), y + 30, 8, fill='url(#sh)', sw=4) for x, y in pts)),
]
PICTURES = []
for name, main, accent in PICTURE_KINDS:
    layers = [main(LEFT), main(RIGHT)]
    if accent:
        layers += [accent(LEFT), accent(RIGHT)]
    PICTURES.append((name, layers))
for n, (name, layers) in enumerate(PICTURES, 1):
    i = pid(9, n)
    part(i, 9, [(f'{i}_{k + 1}', c) for k, c in enumerate(layers)], locked=1 if name in ('notes', 'confetti') else 0)

# 10 Face accessories.
FACEACC = [
    ('round glasses', [sym(circle(430, 460, 72, fill='none', sw=10)) + line('M 502 450 Q 540 436 578 450', sw=9),
                       sym(circle(430, 460, 66, fill='#FFFFFF', sw=0, extra=' opacity="0.35"'))]),
    ('heart shades', [sym(path(heart_path(430, 470, 58), fill='url(#sh)', sw=9)) + line('M 500 450 L 580 450', sw=9),
                      sym(path('M 396 436 Q 410 424 424 434', fill='none', sw=0) + circle(404, 448, 10, fill='#FFFFFF', sw=0))]),
    ('star glasses', [sym(path(star_path(430, 462, 80, 0.55), fill='none', sw=9)) + line('M 494 446 L 586 446', sw=9),
                      sym(path(star_path(430, 462, 72, 0.55), fill='#FFFFFF', sw=0, extra=' opacity="0.35"'))]),
    ('eye patch', [path('M 594 420 C 600 396 706 396 710 420 C 716 480 690 520 652 520 C 614 520 588 480 594 420 Z', fill='url(#sh)', sw=8),
                   line('M 598 424 L 300 300 M 706 424 L 806 410', sw=8)]),
    ('mask', [path('M 440 520 Q 540 500 640 520 L 632 600 Q 540 640 448 600 Z', fill='url(#sh)', sw=8) + line('M 440 530 L 330 470 M 640 530 L 750 470', sw=6),
              line('M 470 550 Q 540 540 610 550 M 470 575 Q 540 565 610 575', sw=4, color='#B8B8B8')]),
    ('monocle', [circle(650, 458, 66, fill='none', sw=10) + line('M 700 506 Q 730 600 700 700', sw=5),
                 circle(650, 458, 60, fill='#FFFFFF', sw=0, extra=' opacity="0.35"')]),
    ('masquerade', [path('M 330 420 Q 430 380 540 440 Q 650 380 750 420 Q 730 520 640 512 Q 580 508 540 480 Q 500 508 440 512 Q 350 520 330 420 Z M 390 458 Q 430 424 470 458 Q 430 486 390 458 Z M 610 458 Q 650 424 690 458 Q 650 486 610 458 Z', fill='url(#sh)', sw=8, extra=' fill-rule="evenodd"'),
                    sym(path(sparkle_path(330, 420, 26), fill='url(#sh)', sw=5))]),
    ('cat nose', [path('M 524 512 L 556 512 L 540 528 Z', fill='url(#sh)', sw=5), sym(line('M 470 520 L 400 504 M 470 536 L 396 540', sw=5))]),
]
for n, (name, layers) in enumerate(FACEACC, 1):
    i = pid(10, n)
    part(i, 10, [(f'{i}_{k + 1}', c) for k, c in enumerate(layers)], locked=1 if name in ('masquerade', 'monocle') else 0)

# 11 Head accessories.
def bow_at(cx, cy, s):
    wing = f'M {cx} {cy} C {cx - 40 * s} {cy - 70 * s} {cx - 120 * s} {cy - 50 * s} {cx - 110 * s} {cy + 10 * s} C {cx - 100 * s} {cy + 60 * s} {cx - 40 * s} {cy + 50 * s} {cx} {cy + 10 * s} Z'
    wing2 = f'M {cx} {cy} C {cx + 40 * s} {cy - 70 * s} {cx + 120 * s} {cy - 50 * s} {cx + 110 * s} {cy + 10 * s} C {cx + 100 * s} {cy + 60 * s} {cx + 40 * s} {cy + 50 * s} {cx} {cy + 10 * s} Z'
    tails = f'M {cx - 10 * s} {cy + 10 * s} L {cx - 50 * s} {cy + 90 * s} L {cx - 20 * s} {cy + 84 * s} L {cx} {cy + 20 * s} L {cx + 20 * s} {cy + 84 * s} L {cx + 50 * s} {cy + 90 * s} L {cx + 10 * s} {cy + 10 * s} Z'
    return path(tails) + path(wing) + path(wing2) + ellipse(cx, cy + 5 * s, 22 * s, 26 * s, fill='url(#shr)', sw=SW)


HEADACC = [
    ('bow', [bow_at(720, 230, 1.0)]),
    ('crown', [path('M 420 210 L 400 90 L 470 150 L 540 70 L 610 150 L 680 90 L 660 210 Q 540 230 420 210 Z', fill='url(#sh)'),
               circle(540, 170, 16, fill='url(#shr)', sw=5) + circle(460, 186, 11, fill='url(#shr)', sw=5) + circle(620, 186, 11, fill='url(#shr)', sw=5)]),
    ('witch hat', [path('M 230 300 Q 540 200 850 300 Q 880 330 840 340 Q 540 280 240 340 Q 200 330 230 300 Z M 360 290 L 520 20 Q 560 0 580 40 L 560 60 Q 700 120 720 280 Q 540 250 360 290 Z', fill='url(#shd)'),
                   path('M 380 262 Q 540 226 706 258 L 712 286 Q 540 254 374 290 Z', fill='url(#sh)', sw=6)]),
    ('beret', [path('M 300 290 C 300 150 520 100 700 140 C 820 170 860 240 800 290 Q 560 230 300 290 Z', fill='url(#shd)') + path('M 560 110 Q 570 80 590 90 L 580 118 Z', fill='url(#sh)', sw=6)]),
    ('flower crown', [line('M 300 300 Q 540 190 780 300', sw=14) + line('M 300 300 Q 540 190 780 300', sw=6, color='#DCDCDC'),
                      ''.join(''.join(circle(x + 20 * math.cos(a * math.pi / 2.5), y + 20 * math.sin(a * math.pi / 2.5), 15, fill='url(#shr)', sw=5) for a in range(5)) for x, y in [(330, 280), (430, 236), (540, 222), (650, 236), (750, 280)]),
                      ''.join(circle(x, y, 10, fill='url(#sh)', sw=4) for x, y in [(330, 280), (430, 236), (540, 222), (650, 236), (750, 280)])]),
    ('halo', [ellipse(540, 120, 170, 38, fill='none', sw=32) + '<ellipse cx="540" cy="120" rx="170" ry="38" fill="none" stroke="#FFFFFF" stroke-width="18"/>']),
    ('headphones', [path('M 250 470 C 230 200 380 120 540 120 C 700 120 850 200 830 470 L 800 470 C 800 240 690 160 540 160 C 390 160 280 240 280 470 Z', fill='url(#sh)'),
                    sym(path('M 226 400 Q 226 370 256 370 L 300 370 L 300 540 L 256 540 Q 226 540 226 510 Z', fill='url(#sh)'))]),
    ('cap', [path('M 290 300 C 290 130 790 130 790 300 Q 540 250 290 300 Z', fill='url(#shd)'),
             path('M 500 290 Q 700 250 900 310 Q 880 340 800 330 Q 640 300 500 320 Z', fill='url(#sh)') + circle(540, 150, 14, fill='url(#sh)', sw=5)]),
    ('top hat', [path('M 410 230 L 420 60 Q 540 40 660 60 L 670 230 Z', fill='url(#shd)') + path('M 330 240 Q 540 200 750 240 Q 760 266 740 270 Q 540 236 340 270 Q 320 266 330 240 Z', fill='url(#sh)'),
                 path('M 416 190 Q 540 176 664 190 L 666 222 Q 540 208 414 222 Z', fill='url(#sh)', sw=6)]),
    ('tiara', [path('M 380 240 Q 540 180 700 240 L 690 256 Q 540 204 390 256 Z', fill='url(#sh)', sw=6) + path('M 500 214 L 540 140 L 580 214 Z', fill='url(#sh)', sw=6),
               path('M 540 196 m -14 0 a 14 18 0 1 0 28 0 a 14 18 0 1 0 -28 0', fill='url(#shr)', sw=5)]),
]
for n, (name, layers) in enumerate(HEADACC, 1):
    i = pid(11, n)
    locked = 1 if name in ('witch hat', 'top hat', 'headphones') else 0
    part(i, 11, [(f'{i}_{k + 1}', c) for k, c in enumerate(layers)], locked=1 if name in ('crown', 'tiara') else locked,
         active=name not in ('crown', 'tiara'))

# 12 Clothes: each fits the shared body (torso 446..634 at y 690..870, arms to the hands at y 864).


def sleeves(end_y=800, width=58):
    return sym(limb(f'M 462 722 Q 446 760 {436 - (end_y - 800) * 0.3} {end_y}', width, fill='#F2F2F2'))


def shoes(fill='url(#sh)'):
    return sym(path('M 462 972 Q 460 1006 500 1006 Q 538 1006 538 980 L 536 960 L 466 960 Z', fill=fill))


TOP = 'M 470 684 Q 440 694 440 730 L 436 866 Q 540 890 644 866 L 640 730 Q 640 694 610 684 Q 540 708 470 684 Z'
SKIRT = 'M 446 840 L 634 840 L 680 936 Q 540 964 400 936 Z'
SHORTS = 'M 440 844 L 640 844 L 646 920 L 548 924 L 540 890 L 532 924 L 434 920 Z'
PANTS = 'M 440 844 L 640 844 L 620 966 L 548 966 L 540 900 L 532 966 L 460 966 Z'
CLOTHES = [
    ('sailor', [sleeves() + path(SKIRT, fill='url(#shd)') + line('M 490 846 L 470 950 M 540 846 L 540 956 M 590 846 L 610 950', sw=4) + path(TOP) + shoes(),
                path('M 462 686 L 540 760 L 618 686 L 650 730 L 540 790 L 430 730 Z', fill='url(#sh)', sw=6)
                + path('M 520 760 L 500 812 L 540 790 L 580 812 L 560 760 Z', fill='url(#sh)', sw=6)]),
    ('tee', [sleeves(760) + path(TOP), path(SHORTS) + shoes(), path(heart_path(540, 772, 30), fill='url(#sh)', sw=6)]),
    ('dress', [shoes(),
               sleeves(750) + path('M 470 684 Q 440 694 444 730 L 440 800 L 390 920 Q 540 956 690 920 L 640 800 L 636 730 Q 640 694 610 684 Q 540 708 470 684 Z'),
               path('M 444 800 Q 540 820 636 800 L 640 826 Q 540 846 440 826 Z', fill='url(#sh)', sw=6) + bow_at(540, 812, 0.35)
               + ''.join(circle(394 + k * 36.5, 924 + 13 * math.sin(k / 8 * math.pi), 16, fill='url(#sh)', sw=5) for k in range(9))]),
    # The hoodie's hem falls over the trousers, so the trousers are the lower layer.
    ('hoodie', [path(PANTS) + shoes(),
                sleeves(850, 62) + path('M 470 684 Q 430 694 430 730 L 426 880 Q 540 900 654 880 L 650 730 Q 650 694 610 684 Q 540 708 470 684 Z')
                + path('M 480 800 L 600 800 L 610 860 L 470 860 Z', fill='url(#sh)', sw=6),
                line('M 520 700 L 514 760 M 560 700 L 566 760', sw=5)]),
    ('uniform', [sleeves(836) + path(TOP) + path('M 540 694 L 520 866 M 540 694 L 560 866', fill='none', sw=5),
                 path(PANTS, fill='url(#shd)') + shoes(),
                 path('M 530 700 L 550 700 L 556 790 L 540 806 L 524 790 Z', fill='url(#sh)', sw=5)]),
    ('overalls', [sleeves(740) + path(TOP, fill='#FFFFFF'),
                  path('M 470 760 L 610 760 L 612 850 L 640 850 L 620 966 L 548 966 L 540 900 L 532 966 L 460 966 L 440 850 L 468 850 Z', fill='url(#sh)')
                  + line('M 478 760 L 470 694 M 602 760 L 610 694', sw=12) + circle(484, 772, 8, fill='#FFFFFF', sw=4) + circle(596, 772, 8, fill='#FFFFFF', sw=4) + shoes()]),
    ('kimono', [sym(path('M 462 700 L 360 800 L 380 860 L 450 800 Z')) + path('M 466 684 L 436 730 L 430 966 L 650 966 L 644 730 L 614 684 Q 540 700 466 684 Z'),
                path('M 434 800 L 646 800 L 646 852 L 434 852 Z', fill='url(#sh)', sw=6) + path('M 500 690 L 540 760 L 580 690', fill='none', sw=6),
                bow_at(600, 826, 0.45)]),
    ('sweater', [sleeves(846, 62) + path('M 470 684 Q 434 694 434 730 L 432 872 Q 540 894 648 872 L 646 730 Q 646 694 610 684 Q 540 708 470 684 Z')
                 + line('M 440 856 Q 540 876 640 856', sw=5) + path('M 500 686 Q 540 720 580 686', fill='none', sw=6),
                 path('M 440 866 L 640 866 L 660 940 Q 540 960 420 940 Z', fill='url(#shd)') + shoes()]),
    ('gown', [sleeves(740) + path('M 470 684 Q 440 694 444 730 L 446 820 L 320 990 Q 540 1030 760 990 L 634 820 L 636 730 Q 640 694 610 684 Q 540 708 470 684 Z'),
              path('M 446 820 Q 540 850 634 820 Q 600 900 640 990 M 446 820 Q 480 900 440 990', fill='none', sw=6) + ''.join(path(star_path(x, y, 14), fill='url(#sh)', sw=4) for x, y in [(420, 940), (540, 900), (660, 950), (500, 980)]),
              path('M 460 700 Q 540 740 620 700 L 620 730 Q 540 770 460 730 Z', fill='url(#sh)', sw=6)]),
]
for n, (name, layers) in enumerate(CLOTHES, 1):
    i = pid(12, n)
    locked = 1 if name in ('kimono', 'uniform') else 0
    part(i, 12, [(f'{i}_{k + 1}', c) for k, c in enumerate(layers)], locked=1 if name == 'gown' else locked,
         active=name != 'gown')

# 13 Hands: items held in the right hand (the character's left, at 674, 864), drawn over the clothes.
HX, HY = 674, 864
HANDS = [
    ('wand', [line(f'M {HX - 10} {HY + 40} L {HX + 60} {HY - 150}', sw=20) + line(f'M {HX - 10} {HY + 40} L {HX + 60} {HY - 150}', sw=8, color='#F0F0F0'),
              path(star_path(HX + 66, HY - 170, 50), fill='url(#sh)')]),
    ('balloon', [line(f'M {HX} {HY} Q {HX + 40} {HY - 150} {HX + 60} {HY - 300}', sw=4),
                 path(f'M {HX + 60} {HY - 300} C {HX - 40} {HY - 320} {HX - 20} {HY - 520} {HX + 80} {HY - 520} C {HX + 180} {HY - 520} {HX + 180} {HY - 330} {HX + 60} {HY - 300} Z', fill='url(#shr)')
                 + path(f'M {HX + 50} {HY - 300} L {HX + 70} {HY - 300} L {HX + 74} {HY - 286} L {HX + 46} {HY - 286} Z', fill='url(#sh)', sw=5)]),
    ('flower', [line(f'M {HX} {HY + 30} Q {HX + 20} {HY - 60} {HX + 40} {HY - 140}', sw=10) + path(f'M {HX + 20} {HY - 60} Q {HX + 70} {HY - 90} {HX + 80} {HY - 50} Q {HX + 50} {HY - 30} {HX + 20} {HY - 60} Z', fill='url(#sh)', sw=5),
                ''.join(circle(HX + 40 + 34 * math.cos(a * math.pi / 3), HY - 150 + 34 * math.sin(a * math.pi / 3), 26, fill='url(#shr)', sw=6) for a in range(6)),
                circle(HX + 40, HY - 150, 22, fill='url(#sh)', sw=6)]),
    ('lollipop', [line(f'M {HX} {HY + 30} L {HX + 30} {HY - 120}', sw=18) + line(f'M {HX} {HY + 30} L {HX + 30} {HY - 120}', sw=6, color='#FFFFFF'),
                  circle(HX + 36, HY - 180, 76, fill='url(#shr)') + line(f'M {HX + 36} {HY - 180} m -50 0 a 50 50 0 1 1 100 0 a 34 34 0 1 1 -68 0 a 18 18 0 1 1 36 0', sw=5)]),
    ('teddy', [circle(HX + 10, HY - 140, 32) + circle(HX + 110, HY - 140, 32) + ellipse(HX + 60, HY - 20, 70, 80) + circle(HX + 60, HY - 100, 66)
               + ellipse(HX + 60, HY - 80, 22, 16, fill='#F0F0F0', sw=5) + circle(HX + 38, HY - 110, 7, fill=OL, sw=0) + circle(HX + 82, HY - 110, 7, fill=OL, sw=0),
               bow_at(HX + 60, HY - 42, 0.35)]),
    ('ice cream', [path(f'M {HX - 40} {HY - 120} L {HX + 60} {HY - 120} L {HX + 10} {HY + 20} Z', fill='url(#sh)') + line(f'M {HX - 20} {HY - 90} L {HX + 40} {HY - 60} M {HX + 40} {HY - 100} L {HX - 10} {HY - 40}', sw=4),
                   path(f'M {HX - 50} {HY - 120} C {HX - 70} {HY - 190} {HX - 10} {HY - 230} {HX + 10} {HY - 210} C {HX + 40} {HY - 240} {HX + 90} {HY - 190} {HX + 70} {HY - 120} Q {HX + 10} {HY - 100} {HX - 50} {HY - 120} Z', fill='url(#shr)'),
                   circle(HX + 10, HY - 230, 18, fill='url(#shr)', sw=6)]),
    ('sword', [f'<g transform="rotate(28 {HX + 30} {HY - 20})">' + path(f'M {HX + 14} {HY - 60} L {HX + 30} {HY - 300} L {HX + 46} {HY - 56} Z', fill='url(#sh)')
               + line(f'M {HX + 30} {HY - 270} L {HX + 30} {HY - 80}', sw=4, color='#C0C0C0') + '</g>',
               f'<g transform="rotate(28 {HX + 30} {HY - 20})">' + path(f'M {HX - 30} {HY - 70} L {HX + 90} {HY - 70} L {HX + 90} {HY - 46} L {HX - 30} {HY - 46} Z', fill='url(#sh)', sw=6)
               + path(f'M {HX + 20} {HY - 46} L {HX + 40} {HY - 46} L {HX + 38} {HY + 20} L {HX + 22} {HY + 20} Z', fill='url(#sh)', sw=6) + '</g>']),
    ('boba', [path(f'M {HX - 40} {HY - 140} L {HX + 80} {HY - 140} L {HX + 66} {HY + 10} Q {HX + 20} {HY + 24} {HX - 26} {HY + 10} Z', fill='url(#sh)') + line(f'M {HX + 40} {HY - 140} L {HX + 60} {HY - 220}', sw=12),
              ''.join(circle(HX + x, HY + y, 9, fill='#9A9A9A', sw=0) for x, y in [(-10, -10), (20, -4), (50, -12), (4, -30), (36, -30)]) + path(f'M {HX - 46} {HY - 150} Q {HX + 20} {HY - 200} {HX + 86} {HY - 150} Z', fill='#FFFFFF')]),
]
for n, (name, layers) in enumerate(HANDS, 1):
    i = pid(13, n)
    part(i, 13, [(f'{i}_{k + 1}', c) for k, c in enumerate(layers)], locked=1 if name in ('sword', 'wand') else 0)

# 14 Wings: behind everything but the background.
# The fairy wings, a rating reward, are drawn a third larger than their outline so they read behind the body.
FAIRY_SCALE = '<g transform="translate(500 750) scale(1.3) translate(-500 -750)">'
WINGS = [
    ('angel', [sym(path('M 470 720 C 380 600 200 560 130 620 C 180 640 150 680 110 700 C 170 720 160 760 130 790 C 200 800 210 840 190 870 C 300 880 420 820 470 760 Z')),
               sym(line('M 420 720 C 340 680 250 680 200 700 M 420 760 C 340 750 260 770 220 800', sw=5, color='#BDBDBD'))]),
    ('bat', [sym(path('M 470 720 C 400 600 260 560 160 560 C 190 600 180 640 150 660 C 200 670 200 720 180 750 C 240 750 260 790 250 830 C 320 800 420 790 470 780 Z', fill='url(#shd)'))]),
    ('butterfly', [sym(path('M 500 740 C 380 560 170 520 170 640 C 170 720 300 760 480 760 C 330 790 220 880 280 940 C 340 990 460 880 500 780 Z', fill='url(#shr)')),
                   sym(circle(280, 640, 44, fill='url(#sh)', sw=5) + circle(320, 900, 26, fill='url(#sh)', sw=5))]),
    # The veins layer stays grey only (a cheap grey picture); the sparkles go with the wings.
    ('fairy', [sym(FAIRY_SCALE + path('M 500 740 C 420 580 300 500 250 560 C 210 610 330 700 490 760 C 380 790 290 860 320 910 C 360 950 450 860 500 780 Z', fill='#FFFFFF', sw=5.4, extra=' fill-opacity="0.75"')
                   + path(sparkle_path(240, 520, 22), fill='url(#sh)', sw=3) + '</g>'),
               sym(FAIRY_SCALE + line('M 470 740 C 400 660 330 600 290 590 M 470 770 C 410 820 360 870 340 890', sw=3, color='#BDBDBD') + '</g>')]),
    ('dragon', [sym(path('M 470 730 L 420 560 L 380 600 L 260 520 L 270 600 L 160 600 L 220 680 L 140 730 L 240 760 L 200 840 L 330 800 L 470 790 Z', fill='url(#shd)')),
                sym(line('M 420 580 L 440 760 M 270 610 L 420 760 M 220 690 L 420 770', sw=5))]),
    ('heart', [sym(f'<g transform="rotate(-20 330 700)">' + path(heart_path(330, 700, 130), fill='url(#shr)') + '</g>'),
               sym(f'<g transform="rotate(-20 330 700)">' + path(heart_path(330, 690, 70), fill='#FFFFFF', sw=0, extra=' opacity="0.7"') + '</g>')]),
    ('bee', [sym(ellipse(300, 600, 170, 86, fill='#FFFFFF', extra=' fill-opacity="0.75" transform="rotate(-28 300 600)"')
                 + ellipse(330, 800, 110, 56, fill='#FFFFFF', extra=' fill-opacity="0.75" transform="rotate(22 330 800)"')),
             sym(line('M 430 690 Q 330 620 200 590 M 430 760 Q 360 790 260 820', sw=4, color='#BDBDBD'))]),
    ('feather', [sym('<g transform="translate(470 740) scale(2.1) translate(-470 -740)">'
                     + path('M 470 740 C 430 660 360 640 330 680 C 360 690 340 720 320 740 C 360 750 350 780 340 800 C 400 800 450 780 470 770 Z', sw=3.5) + '</g>')]),
]
for n, (name, layers) in enumerate(WINGS, 1):
    i = pid(14, n)
    locked = 1 if name in ('dragon', 'bat') else 0
    part(i, 14, [(f'{i}_{k + 1}', c) for k, c in enumerate(layers)], locked=1 if name == 'fairy' else locked,
         active=name != 'fairy')

# 15 Dialog: the bubble ("<id>a", on the node itself), its fill and a decoration. All bubbles share the
# text box (640, 60)-(1020, 230) so one input field fits every bubble.
BX0, BY0, BX1, BY1 = 610, 36, 1050, 256
BUBBLES = {
    'round': f'M 640 60 Q 830 10 1020 60 Q 1070 146 1020 232 Q 900 262 760 240 L 700 300 L 706 236 Q 640 220 626 146 Q 620 90 640 60 Z',
    'cloud': f'M 660 80 C 660 30 740 20 760 50 C 790 10 870 10 890 50 C 930 20 1010 40 1000 90 C 1060 110 1060 190 1010 210 C 1010 260 920 270 890 240 C 860 270 780 270 760 240 C 720 262 650 250 660 210 C 600 190 610 110 660 80 Z',
    'shout': 'M 620 70 L 700 90 L 720 30 L 790 80 L 850 20 L 880 80 L 960 30 L 960 100 L 1050 110 L 1000 160 L 1060 220 L 970 220 L 980 280 L 890 236 L 840 290 L 800 236 L 720 280 L 720 226 L 630 240 L 670 180 L 600 140 L 670 120 Z',
    'rect': 'M 640 50 L 1030 50 Q 1046 50 1046 66 L 1046 226 Q 1046 242 1030 242 L 780 242 L 720 300 L 730 242 L 640 242 Q 624 242 624 226 L 624 66 Q 624 50 640 50 Z',
    'heart': 'M 835 290 C 600 200 600 40 720 40 C 780 40 820 70 835 110 C 850 70 890 40 950 40 C 1070 40 1070 200 835 290 Z',
    'thought': 'M 660 80 C 660 30 740 20 760 50 C 790 10 870 10 890 50 C 930 20 1010 40 1000 90 C 1060 110 1060 190 1010 210 C 1010 260 920 270 890 240 C 860 270 780 270 760 240 C 720 262 650 250 660 210 C 600 190 610 110 660 80 Z M 690 270 m -22 0 a 22 22 0 1 0 44 0 a 22 22 0 1 0 -44 0 Z M 650 310 m -12 0 a 12 12 0 1 0 24 0 a 12 12 0 1 0 -24 0 Z',
    'scroll': 'M 650 60 L 1010 60 Q 1040 60 1040 90 L 1040 210 Q 1040 240 1010 240 L 650 240 Q 620 240 620 210 L 620 90 Q 620 60 650 60 Z',
    'star': 'M ' + ' L '.join(f'{835 + (225 if k % 2 == 0 else 190) * math.cos(math.radians(-90 + k * 15)):.1f} '
                              f'{160 + (140 if k % 2 == 0 else 112) * math.sin(math.radians(-90 + k * 15)):.1f}'
                              for k in range(24)) + ' Z',
}
DECOR = {
    'round': path(sparkle_path(1030, 60, 22), fill='url(#sh)', sw=5),
    'cloud': path(sparkle_path(1040, 70, 20), fill='url(#sh)', sw=5) + path(sparkle_path(630, 230, 14), fill='url(#sh)', sw=4),
    'shout': '',
    'rect': path(heart_path(1030, 60, 18), fill='url(#sh)', sw=5),
    'heart': path(heart_path(1010, 60, 16), fill='url(#sh)', sw=5) + path(heart_path(650, 70, 12), fill='url(#sh)', sw=4),
    'thought': '',
    'scroll': path('M 620 80 Q 600 150 620 220 L 600 230 Q 580 150 600 70 Z M 1040 80 Q 1060 150 1040 220 L 1060 230 Q 1080 150 1060 70 Z', fill='url(#sh)', sw=5),
    'star': path(sparkle_path(1040, 40, 18), fill='url(#sh)', sw=4),
}
for n, name in enumerate(BUBBLES, 1):
    i = pid(15, n)
    d = BUBBLES[name]
    layers = [(f'{i}a', path(d, fill='#FFFFFF', sw=8, extra=' fill-rule="nonzero"')),
              (f'{i}_1', path(d, fill='url(#shd)', sw=0, extra=f' transform="translate(835 150) scale(0.94) translate(-835 -150)" opacity="0.55"'))]
    if DECOR[name]:
        layers.append((f'{i}_2', DECOR[name]))
    part(i, 15, layers, locked=1 if name in ('star', 'scroll') else 0)

# 16 Background: the first layer fills the canvas; later layers add patterns or scenery.
FULL = '<rect x="0" y="0" width="1080" height="1080" fill="{}"/>'
dots = ''.join(circle(x + (60 if (y // 120) % 2 else 0), y, 16, fill='#E6E6E6', sw=0) for y in range(60, 1080, 120) for x in range(60, 1140, 120))
stripes = ''.join(f'<rect x="{x}" y="0" width="50" height="1080" fill="#EDEDED"/>' for x in range(0, 1080, 100))
stars = ''.join(path(star_path(x + (70 if (y // 140) % 2 else 0), y, 20), fill='#E8E8E8', sw=0) for y in range(70, 1080, 140) for x in range(70, 1150, 140))
hearts = ''.join(path(heart_path(x + (70 if (y // 140) % 2 else 0), y, 22), fill='#E8E8E8', sw=0) for y in range(70, 1080, 140) for x in range(70, 1150, 140))
check = ''.join(f'<rect x="{x}" y="{y}" width="90" height="90" fill="#EEEEEE"/>' for y in range(0, 1080, 90) for x in range(0, 1080, 90) if (x // 90 + y // 90) % 2 == 0)
clouds = ''.join(path(f'M {x} {y} c -50 0 -50 -60 0 -60 c 10 -40 80 -40 90 0 c 50 0 50 60 0 60 Z', fill='#FFFFFF', sw=5) for x, y in [(120, 200), (760, 140), (900, 420), (200, 520)])
hills = path('M 0 820 Q 270 720 540 800 Q 810 880 1080 780 L 1080 1080 L 0 1080 Z', fill='url(#sh)', sw=6)
BGS = [
    ('plain', [FULL.format('#FFFFFF')]),
    ('gradient', [FULL.format('url(#sky)')]),
    ('dots', [FULL.format('#FFFFFF'), dots]),
    ('stripes', [FULL.format('#FFFFFF'), stripes]),
    ('stars', [FULL.format('url(#sky)'), stars]),
    ('hearts', [FULL.format('#FFFFFF'), hearts]),
    ('check', [FULL.format('#FFFFFF'), check]),
    ('meadow', [FULL.format('url(#sky)'), clouds, hills, circle(900, 180, 70, fill='#FFFFFF', sw=6)]),
    ('night', [FULL.format('url(#sky)'), ''.join(path(sparkle_path(x, y, 14 if (x + y) % 3 else 22), fill='#FFFFFF', sw=0) for x, y in [(100, 100), (300, 220), (520, 80), (760, 260), (960, 120), (160, 420), (880, 480)]),
               path('M 880 200 m -80 0 a 80 80 0 1 0 160 0 a 64 64 0 1 1 -160 0 Z', fill='#FFFFFF', sw=6)]),
]
for n, (name, layers) in enumerate(BGS, 1):
    i = pid(16, n)
    part(i, 16, [(f'{i}_{k + 1}', c) for k, c in enumerate(layers)], locked=1 if name in ('night', 'check') else 0)

CATEGORIES = [
    (1, '1_body', 'Body', 30), (2, '2_ears', 'Ears', 25), (3, '3_eyes', 'Eyes', 55), (4, '4_bangs', 'Bangs', 65),
    (5, '5_backhair', 'Backhair', 20), (6, '6_mouth', 'Mouth', 50), (7, '7_eyebrows', 'Eyebrows', 60),
    (8, '8_tattoo', 'Tattoo', 40), (9, '9_picture', 'Picture', 85), (10, '10_faceacc', 'Faceacc', 70),
    (11, '11_headacc', 'Headacc', 75), (12, '12_clothes', 'Clothes', 45), (13, '13_hands', 'Hands', 80),
    (14, '14_wings', 'Wings', 10), (15, '15_dialog', 'Dialog', 90), (16, '16_background', 'Background', 0),
]
MAY_BE_EMPTY = {2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}

COLORS = ['FFFFFF',
          'F4F1EE', 'D9D4D0', 'A8A1A6', '6E6670', '3A3340',
          'FFF1E6', 'FFE0CC', 'F5CBA7', 'E0AC85', 'C68B63', '9A6444', '6B4430',
          'FFD1DC', 'FF9EB5', 'FF6F91', 'E84A5F', 'FFB7A1', 'FF9A5A', 'FFE08A', 'FFD23F',
          'E6F5A0', 'D8FFE8', 'C8F0C0', '9FE3C7', '4CC9A0', 'A8E6F0', '9CCBFF', '4A90E2', 'D9C2FF',
          'B9A7FF', '8A6FE8', 'F2B8E6', 'D16BA5']
# Random colours reach the body too, so about half of them are skin tones that also make natural hair, and
# the greens and blues are pale enough to read as a fair skin on a face (the stronger ones stay swatches).
RANDOM_COLORS = ['FFFFFF', 'FFF1E6', 'FFE0CC', 'F5CBA7', 'E0AC85', 'FFD1DC', 'FF9EB5', 'FFB7A1', 'FFE08A', 'FFF3B0', 'DFF5D6',
                 'D4F2E4', 'D6F1F5', 'D6E8FF', 'B9A7FF', 'D9C2FF', 'F2B8E6', 'E0C9B0']
INITIAL = [pid(1, 1), pid(2, 1), pid(3, 1), pid(4, 1), pid(6, 1), pid(7, 1), pid(8, 1), pid(12, 3), pid(11, 1), pid(16, 3)]
REWARD = [p['id'] for p in parts if not p['active']]



# ----------------------------------------------------------------------------------------------------------
# Screen art: one file per sprite, grouped by folder (the thumbnail group's name).
TEXT = '#4A3B4C'
MUTED = '#8C7B8E'
PINK, LAV, MINT, SKY, BUTTER, CREAM = '#FF9EB5', '#B9A7FF', '#9FE3C7', '#9CCBFF', '#FFE08A', '#FFF7EE'
SHADOW = '<filter id="blur" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="8"/></filter>'


def ui_svg(w, h, content):
    # A soft shadow 12 px below every shape marked filter="url(#soft)".
    import re
    def shadowed(m):
        shape = m.group(0).replace(' filter="url(#soft)"', '')
        shadow = re.sub(r'fill="[^"]*"', 'fill="#4A3B4C"', shape, count=1).replace('<rect ', '<rect opacity="0.12" filter="url(#blur)" transform="translate(0 12)" ', 1)
        shadow = re.sub(r' stroke="[^"]*"', '', shadow)
        return shadow + shape
    content = re.sub(r'<rect [^>]*filter="url\(#soft\)"[^>]*/>', shadowed, content)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"><defs>{SHADOW}'
            f'</defs>{content}</svg>\n')


def glyph_circle(size, bg, glyph):
    c = size / 2
    return ui_svg(size, size, f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="{bg}"/>'
                  f'<g transform="translate({c} {c}) scale({size / 120})">{glyph}</g>')


def g_line(d, w=8, color=TEXT):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'


def g_fill(d, color=TEXT):
    return f'<path d="{d}" fill="{color}"/>'


# Category glyphs, drawn around (0, 0) in a 120 box.
CAT_GLYPHS = {
    1: g_fill('M 0 -32 m -16 0 a 16 16 0 1 0 32 0 a 16 16 0 1 0 -32 0 Z M -24 -8 Q 0 -14 24 -8 L 28 26 L 11 26 L 9 40 L -9 40 L -11 26 L -28 26 Z'),
    2: g_fill('M -40 20 L -30 -40 L 0 -8 Z M 40 20 L 30 -40 L 0 -8 Z') + g_line('M -36 24 Q 0 44 36 24', 8),
    3: g_line('M -40 0 Q 0 -40 40 0 Q 0 40 -40 0 Z', 8) + '<circle cx="0" cy="0" r="13" fill="#4A3B4C"/>',
    4: g_fill('M -42 20 C -46 -36 46 -36 42 20 L 30 4 L 18 20 L 6 2 L -6 20 L -18 2 L -30 20 Z'),
    5: g_fill('M -36 40 C -50 -40 50 -40 36 40 L 20 40 C 30 -10 -30 -10 -20 40 Z'),
    6: g_line('M -30 -4 Q 0 30 30 -4', 9) + g_line('M -30 -4 L 30 -4', 6),
    7: g_line('M -40 6 Q -24 -10 -8 0 M 8 0 Q 24 -10 40 6', 10),
    8: g_fill('M 0 30 C -44 4 -28 -30 0 -12 C 28 -30 44 4 0 30 Z'),
    9: g_fill('M 0 -42 Q 8 -8 42 0 Q 8 8 0 42 Q -8 8 -42 0 Q -8 -8 0 -42 Z'),
    10: g_line('M -44 0 m -0 0 a 20 20 0 1 0 40 0 a 20 20 0 1 0 -40 0 M 4 0 a 20 20 0 1 0 40 0 a 20 20 0 1 0 -40 0 M -4 -4 Q 0 -8 4 -4', 7),
    11: g_fill('M 0 0 C -14 -26 -46 -22 -42 2 C -40 22 -14 18 0 4 Z M 0 0 C 14 -26 46 -22 42 2 C 40 22 14 18 0 4 Z') + '<circle cx="0" cy="2" r="10" fill="#4A3B4C"/>',
    12: g_fill('M -20 -36 Q 0 -26 20 -36 L 44 -20 L 34 0 L 24 -6 L 24 40 L -24 40 L -24 -6 L -34 0 L -44 -20 Z'),
    13: g_line('M -30 38 L 14 -10', 9) + g_fill('M 24 -42 L 30 -24 L 48 -22 L 34 -10 L 38 8 L 24 -2 L 8 8 L 12 -10 L -2 -22 L 16 -24 Z'),
    14: g_fill('M 4 30 C -10 -20 -40 -40 -48 -24 C -40 -22 -44 -12 -50 -6 C -40 -4 -40 6 -46 12 C -30 14 -14 26 4 30 Z M -4 30 C 10 -20 40 -40 48 -24 C 40 -22 44 -12 50 -6 C 40 -4 40 6 46 12 C 30 14 14 26 -4 30 Z'),
    15: g_fill('M -42 -30 Q -42 -40 -32 -40 L 32 -40 Q 42 -40 42 -30 L 42 14 Q 42 24 32 24 L -6 24 L -24 42 L -20 24 L -32 24 Q -42 24 -42 14 Z'),
    16: g_line('M -42 -32 L 42 -32 L 42 32 L -42 32 Z', 7) + g_fill('M -36 28 L -10 -4 L 8 16 L 20 4 L 38 28 Z') + '<circle cx="18" cy="-14" r="8" fill="#4A3B4C"/>',
}
CAT_BG = [PINK, LAV, MINT, SKY, BUTTER]

UI = {}
UI[('DressUI', 'Parts_Frame')] = ui_svg(200, 200, '<rect x="6" y="6" width="188" height="188" rx="28" fill="#FFFFFF" stroke="#F3E3EA" stroke-width="6"/>')
UI[('DressUI', 'Parts_Checked')] = ui_svg(200, 200, f'<rect x="6" y="6" width="188" height="188" rx="28" fill="none" stroke="{PINK}" stroke-width="10"/>'
                                          f'<circle cx="168" cy="168" r="24" fill="{PINK}"/>' + g_line('M 156 168 L 165 177 L 181 160', 6, '#FFFFFF'))
UI[('DressUI', 'Advertise_icon')] = ui_svg(72, 72, f'<circle cx="36" cy="36" r="32" fill="{PINK}" stroke="#FFFFFF" stroke-width="5"/><path d="M 28 22 L 52 36 L 28 50 Z" fill="#FFFFFF"/>')
UI[('DressUI', 'edit_icon_new')] = ui_svg(84, 44, f'<rect x="2" y="2" width="80" height="40" rx="20" fill="#FF6F91"/><text x="42" y="31" font-family="DejaVu Sans, WenQuanYi Micro Hei, sans-serif" font-weight="bold" font-size="24" text-anchor="middle" fill="#FFFFFF">NEW</text>')
UI[('DressUI', 'Parts_ClearIcon')] = ui_svg(120, 120, '<circle cx="60" cy="60" r="50" fill="#FFFFFF" stroke="#CDBFCF" stroke-width="8"/>' + g_line('M 25 95 L 95 25', 8, '#CDBFCF'))
UI[('DressUI', 'edit_color')] = ui_svg(120, 120, '<circle cx="60" cy="60" r="50" fill="#FFFFFF" stroke="#E6E0E6" stroke-width="6"/><circle cx="44" cy="42" r="12" fill="#FFFFFF" opacity="0.6"/>')
UI[('DressUI', 'Bookmark_CheckBox')] = ui_svg(160, 150, f'<rect x="6" y="6" width="148" height="138" rx="30" fill="#FFE3EA" stroke="{PINK}" stroke-width="6"/>')
for k in range(1, 5):
    UI[('DressUI', f'Color_Yes{k}')] = ui_svg(110, 110, f'<circle cx="55" cy="55" r="48" fill="{PINK}" stroke="#FFFFFF" stroke-width="6"/><text x="55" y="71" font-family="DejaVu Sans, WenQuanYi Micro Hei, sans-serif" font-weight="bold" font-size="46" text-anchor="middle" fill="#FFFFFF">{k}</text>')
    UI[('DressUI', f'Color_Not{k}')] = ui_svg(110, 110, f'<circle cx="55" cy="55" r="48" fill="#FFFFFF" stroke="#EADDE6" stroke-width="6"/><text x="55" y="71" font-family="DejaVu Sans, WenQuanYi Micro Hei, sans-serif" font-weight="bold" font-size="46" text-anchor="middle" fill="{MUTED}">{k}</text>')
UI[('DressUI', 'Color_Check')] = ui_svg(130, 130, f'<circle cx="65" cy="65" r="59" fill="none" stroke="{PINK}" stroke-width="8"/>'
                                        f'<circle cx="106" cy="106" r="20" fill="{PINK}" stroke="#FFFFFF" stroke-width="4"/>' + g_line('M 96 106 L 103 113 L 116 99', 6, '#FFFFFF'))
UI[('DressUI', 'Color_No')] = ui_svg(120, 120, g_line('M 32 88 L 88 32', 8, '#CDBFCF'))
UI[('DressUI', 'ColorPanelBg')] = ui_svg(1040, 560, '<rect x="20" y="10" width="1000" height="520" rx="28" fill="#FFFFFF" filter="url(#soft)"/>')
UI[('DressUI', 'ItemPanelBg')] = ui_svg(1080, 900, f'<rect x="0" y="0" width="1080" height="900" rx="40" fill="#FFFFFF"/><rect x="440" y="18" width="200" height="10" rx="5" fill="#EADDE6"/>')
UI[('DressUI', 'TypeBg')] = ui_svg(160, 150, '<rect x="6" y="6" width="148" height="138" rx="30" fill="#FFFFFF" stroke="#F3E3EA" stroke-width="6"/>')
for c, glyph in CAT_GLYPHS.items():
    UI[('DressType', f'edit_icon_{c}')] = glyph_circle(110, CAT_BG[c % len(CAT_BG)], glyph)

STAR = star_path(60, 64, 54, 0.48)
UI[('Public', 'Star2')] = ui_svg(120, 120, f'<path d="{STAR}" fill="{BUTTER}" stroke="#F2B93B" stroke-width="6" stroke-linejoin="round"/><circle cx="44" cy="50" r="8" fill="#FFFFFF" opacity="0.8"/>')
UI[('Public', 'Star1')] = ui_svg(120, 120, f'<path d="{STAR}" fill="#EFE8EE" stroke="#D8CCD6" stroke-width="6" stroke-linejoin="round"/>')
UI[('Public', 'PanelFrame')] = ui_svg(960, 1100, '<rect x="20" y="10" width="920" height="1060" rx="28" fill="#FFFFFF" filter="url(#soft)"/>')
UI[('Public', 'PanelSmall')] = ui_svg(900, 640, '<rect x="20" y="10" width="860" height="600" rx="28" fill="#FFFFFF" filter="url(#soft)"/>')
UI[('Public', 'PanelHeader')] = ui_svg(700, 120, f'<rect x="0" y="0" width="700" height="120" rx="60" fill="{PINK}"/>')
UI[('Public', 'Button')] = ui_svg(420, 140, f'<rect x="10" y="6" width="400" height="124" rx="62" fill="{PINK}" filter="url(#soft)"/>')
UI[('Public', 'ButtonMint')] = ui_svg(420, 140, f'<rect x="10" y="6" width="400" height="124" rx="62" fill="{MINT}" filter="url(#soft)"/>')
UI[('Public', 'ButtonWhite')] = ui_svg(420, 140, f'<rect x="10" y="6" width="400" height="124" rx="62" fill="#FFFFFF" stroke="{PINK}" stroke-width="6" filter="url(#soft)"/>')
UI[('Public', 'ToastBg')] = ui_svg(760, 120, '<rect x="0" y="0" width="760" height="120" rx="60" fill="#4A3B4C" opacity="0.82"/>')
UI[('Public', 'InputBg')] = ui_svg(700, 120, f'<rect x="4" y="4" width="692" height="112" rx="30" fill="{CREAM}" stroke="#EADDE6" stroke-width="6"/>')
UI[('Public', 'WorksTile')] = ui_svg(320, 420, '<rect x="10" y="6" width="300" height="400" rx="28" fill="#FFFFFF" filter="url(#soft)"/>')
UI[('Public', 'AddIcon')] = glyph_circle(160, MINT, g_line('M -26 0 L 26 0 M 0 -26 L 0 26', 12))
ICONS = {
    'CloseIcon': ('#FFFFFF', g_line('M -20 -20 L 20 20 M 20 -20 L -20 20', 10)),
    'SaveIcon': (MINT, g_fill('M -30 -34 L 22 -34 L 34 -22 L 34 34 L -30 34 Z') + '<rect x="-16" y="-34" width="30" height="22" fill="#9FE3C7"/><circle cx="2" cy="12" r="11" fill="#9FE3C7"/>'),
    'PhotoIcon': (SKY, g_fill('M -38 -20 L -16 -20 L -8 -32 L 8 -32 L 16 -20 L 38 -20 L 38 30 L -38 30 Z') + '<circle cx="0" cy="4" r="15" fill="#9CCBFF"/><circle cx="0" cy="4" r="8" fill="#4A3B4C"/>'),
    'RandomIcon': (BUTTER, '<rect x="-32" y="-32" width="64" height="64" rx="14" fill="#4A3B4C"/>' + ''.join(f'<circle cx="{x}" cy="{y}" r="7" fill="#FFE08A"/>' for x, y in [(-16, -16), (16, -16), (0, 0), (-16, 16), (16, 16)])),
    'ColorIcon': (PINK, g_fill('M 0 -38 C 30 -38 42 -16 40 4 C 38 20 22 16 14 22 C 6 28 20 40 0 40 C -24 40 -40 22 -40 0 C -40 -22 -22 -38 0 -38 Z') + ''.join(f'<circle cx="{x}" cy="{y}" r="7" fill="{c}"/>' for x, y, c in [(-20, -8, "#FF9EB5"), (-4, -22, "#FFE08A"), (16, -16, "#9FE3C7"), (-18, 14, "#9CCBFF")])),
    'FlipIcon': (LAV, g_fill('M -6 -34 L -6 34 L -40 34 Z') + g_line('M 6 -34 L 6 34 L 40 34 Z', 6) + g_line('M 0 -44 L 0 44', 4)),
    'MusicIcon': (MINT, g_line('M -10 24 L -10 -30 L 26 -38 L 26 16', 8) + '<circle cx="-20" cy="26" r="12" fill="#4A3B4C"/><circle cx="16" cy="18" r="12" fill="#4A3B4C"/>'),
    'MusicOffIcon': ('#EFE8EE', g_line('M -10 24 L -10 -30 L 26 -38 L 26 16', 8, MUTED) + f'<circle cx="-20" cy="26" r="12" fill="{MUTED}"/><circle cx="16" cy="18" r="12" fill="{MUTED}"/>' + g_line('M -36 -36 L 36 36', 8, MUTED)),
    'EditIcon': (BUTTER, g_fill('M -30 30 L -26 10 L 16 -32 L 32 -16 L -10 26 Z')),
    'DeleteIcon': ('#FFD1DC', g_fill('M -26 -20 L 26 -20 L 20 36 L -20 36 Z') + g_line('M -32 -28 L 32 -28 M -8 -36 L 8 -36', 8)),
    'ShareIcon': (SKY, g_line('M -22 0 L 22 -22 M -22 0 L 22 22', 7) + '<circle cx="-22" cy="0" r="12" fill="#4A3B4C"/><circle cx="22" cy="-22" r="12" fill="#4A3B4C"/><circle cx="22" cy="22" r="12" fill="#4A3B4C"/>'),
    'BackIcon': ('#FFFFFF', g_line('M 14 -26 L -14 0 L 14 26', 10)),
}
for name, (bg, glyph) in ICONS.items():
    UI[('Public', name)] = glyph_circle(130, bg, glyph)
UI[('Public', 'AgeWheel')] = ui_svg(260, 560, f'<rect x="6" y="6" width="248" height="548" rx="40" fill="#FFFFFF" stroke="#EADDE6" stroke-width="6"/><rect x="14" y="225" width="232" height="110" rx="24" fill="#FFE3EA"/>')
UI[('Public', 'AgeHighlight')] = ui_svg(240, 110, '<rect x="0" y="0" width="240" height="110" rx="24" fill="#FFE3EA"/>')
UI[('Public', 'PrivacyBg')] = ui_svg(960, 1300, '<rect x="20" y="10" width="920" height="1260" rx="28" fill="#FFFFFF" filter="url(#soft)"/>' + ''.join(path(heart_path(x, y, 16), fill='#FFD1DC', sw=0) for x, y in [(90, 90), (870, 90)]))
UI[('Public', 'Mask')] = ui_svg(64, 64, '<rect x="0" y="0" width="64" height="64" fill="#4A3B4C" opacity="0.45"/>')
UI[('Public', 'RewardBurst')] = ui_svg(600, 600, ''.join(f'<path d="M 300 300 L {300 + 300 * math.cos(math.radians(a - 7)):.1f} {300 + 300 * math.sin(math.radians(a - 7)):.1f} L {300 + 300 * math.cos(math.radians(a + 7)):.1f} {300 + 300 * math.sin(math.radians(a + 7)):.1f} Z" fill="#FFE08A" opacity="0.5"/>' for a in range(0, 360, 30)) + '<circle cx="300" cy="300" r="150" fill="#FFF7EE"/>')
# The tap burst: two rings and small sparkles, drawn in their own colours (the burst tints them white).
UI[('Public', 'ClickRing')] = ui_svg(240, 240, f'<circle cx="120" cy="120" r="106" fill="none" stroke="{PINK}" stroke-width="12"/>')
UI[('Public', 'ClickRingSoft')] = ui_svg(240, 240, f'<circle cx="120" cy="120" r="100" fill="{LAV}" opacity="0.35"/><circle cx="120" cy="120" r="100" fill="none" stroke="{LAV}" stroke-width="6"/>')
SPARKLE = 'M 24 2 Q 28 20 46 24 Q 28 28 24 46 Q 20 28 2 24 Q 20 20 24 2 Z'
for name, colour in [('ClickStar1', BUTTER), ('ClickStar2', PINK), ('ClickStar3', MINT)]:
    UI[('Public', name)] = ui_svg(48, 48, f'<path d="{SPARKLE}" fill="{colour}"/>')

TITLE = ('<text x="450" y="210" font-family="DejaVu Sans, WenQuanYi Micro Hei, sans-serif" font-weight="bold" font-size="170" text-anchor="middle" '
         'fill="{}" stroke="{}" stroke-width="{}" stroke-linejoin="round">Zandoro</text>')
UI[('MainUI', 'Title')] = ui_svg(900, 320, TITLE.format('#FFFFFF', TEXT, 36) + TITLE.format(PINK, '#FFFFFF', 12) + TITLE.format(PINK, PINK, 0)
                                 + path(sparkle_path(840, 70, 40), fill=BUTTER, sw=6) + path(heart_path(70, 90, 30), fill=LAV, sw=6)
                                 + '<text x="450" y="296" font-family="DejaVu Sans, WenQuanYi Micro Hei, sans-serif" font-weight="bold" font-size="52" text-anchor="middle" fill="#8C7B8E">dress-up studio</text>')
bg_items = ''.join(path(heart_path(x, y, 26), fill='#FFD1DC', sw=0) if (x // 90 + y // 180) % 3 == 0 else
                   path(star_path(x, y, 26), fill='#FFF0B8', sw=0) if (x // 90 + y // 180) % 3 == 1 else
                   path(sparkle_path(x, y, 26), fill='#DCD3FF', sw=0)
                   for y in range(90, 1920, 180) for x in range(90 + (y // 180 % 2) * 90, 1080, 180))
UI[('MainUI', 'StartBg')] = ui_svg(1080, 1920, f'<rect x="0" y="0" width="1080" height="1920" fill="{CREAM}"/>{bg_items}'
                                   '<ellipse cx="540" cy="1500" rx="480" ry="90" fill="#FFE3EA"/>')
UI[('MainUI', 'StartButton')] = ui_svg(560, 170, f'<rect x="10" y="10" width="540" height="150" rx="75" fill="{PINK}" filter="url(#soft)"/>')


def write_ui():
    ui_dir = os.path.join(HERE, 'ui')
    if os.path.isdir(ui_dir):
        shutil.rmtree(ui_dir)
    for (group, name), content in UI.items():
        os.makedirs(os.path.join(ui_dir, group), exist_ok=True)
        with open(os.path.join(ui_dir, group, name + '.svg'), 'w') as f:
            f.write(content)


def write_table(name, rows):
    with open(os.path.join(TABLES, name + '.txt'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('[\n')
        f.write(',\n'.join(json.dumps(r, ensure_ascii=False, separators=(',', ':')) for r in rows))
        f.write('\n]')


def main():
    parts_dir = os.path.join(HERE, 'parts')
    if os.path.isdir(parts_dir):
        shutil.rmtree(parts_dir)
    cat_names = {c: n for c, _, n, _ in CATEGORIES}
    layer_of = {c: li for c, _, _, li in CATEGORIES}
    rows = []
    for c, _, name, _ in CATEGORIES:
        if c in MAY_BE_EMPTY:
            rows.append(dict(ID=220000 + c * 100, typeID=c, typeName=name, layerIndex=layer_of[c], isPictureName=2,
                             colorType=0, unlockType=0, isActive=True, isNew=False))
        for p in (p for p in parts if p['cat'] == c):
            folder = os.path.join(parts_dir, f'{c:02d}_{name.lower()}')
            os.makedirs(folder, exist_ok=True)
            layers = p['layers']
            if c == 16:
                # The avatar view stretches a background's first layer over the canvas; drawing it at a
                # quarter of the size keeps its decode fast and loses nothing for a fill or a gradient.
                with open(os.path.join(folder, f'{p["id"]}_base.svg'), 'w') as f:
                    f.write(svg(layers[:1], size=270))
                layers = layers[1:]
            if layers:
                with open(os.path.join(folder, f'{p["id"]}.svg'), 'w') as f:
                    f.write(svg(layers))
            row = dict(ID=p['id'], typeID=c, typeName=name, layerIndex=layer_of[c], isPictureName=p['model'],
                       colorType=p['colorType'], unlockType=p['unlock'], isActive=p['active'], isNew=False)
            if p['model'] != 1:
                row = dict(ID=p['id'], groupID=[n for n, _ in p['layers'] if not n.endswith('a')], **{k: v for k, v in row.items() if k != 'ID'})
            rows.append(row)
    write_ui()
    write_table('deploy_dressup', rows)
    write_table('filepath', [dict(ID=c, path=p, typeID=c) for c, p, _, _ in CATEGORIES])
    write_table('total_color', [dict(ID=k + 1, rowId=k + 1, type=0 if k < 6 else (1 if k < 13 else 2), colorLabel=c)
                                for k, c in enumerate(COLORS)])
    write_table('global', [
        dict(stringID='initialcharacter', desc='parts worn by a new character', param='#'.join(map(str, INITIAL))),
        dict(stringID='randomcolor', desc='colours of random layers', param='#'.join(RANDOM_COLORS)),
        dict(stringID='randomtype', desc='categories a random outfit may fill', param='2#8#9#10#11#13#14'),
        dict(stringID='randommusthave', desc='categories a random outfit always fills', param='3#4#5#6#7#12#16'),
        dict(stringID='praiseandreward', desc='parts granted for a good rating', param='#'.join(map(str, REWARD))),
    ])
    counts = {}
    for p in parts:
        counts[cat_names[p['cat']]] = counts.get(cat_names[p['cat']], 0) + 1
    print('parts:', len(parts), counts)


if __name__ == '__main__':
    main()
