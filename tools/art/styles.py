"""The eleven tile styles: style identifier -> function drawing face n on a surface."""

import faces_casino as casino
import faces_classic as classic
import faces_egypt as egypt
import faces_emoji as emoji
import faces_flags as flags
import faces_maya as maya
import faces_numbers as numbers
import faces_pirates as pirates
import faces_usa as usa

STYLES = {
    'classic': lambda c, n: classic.draw(c, n, classic.CLASSIC),
    'gold': lambda c, n: classic.draw(c, n, classic.GOLD),
    'egypt': egypt.draw,
    'usa': usa.draw,
    'maya': maya.draw,
    'numbers': numbers.draw,
    'casino': casino.draw,
    'pirates': pirates.draw,
    'emerald': lambda c, n: classic.draw(c, n, classic.EMERALD),
    'emoji': emoji.draw,
    'flags': flags.draw,
}

NAMES = {
    'classic': classic.NAMES, 'gold': classic.NAMES, 'emerald': classic.NAMES, 'egypt': egypt.NAMES,
    'usa': usa.NAMES, 'maya': maya.NAMES, 'numbers': numbers.NAMES, 'casino': casino.NAMES,
    'pirates': pirates.NAMES, 'emoji': emoji.NAMES, 'flags': flags.NAMES,
}
