"""Colours of the UI pictures, taken from the tile art: warm ivory, jade, gold, felt green."""

IVORY_LIGHT = '#fcf8ec'
IVORY = '#f4ecd6'
IVORY_DARK = '#e2d4b0'
CREAM_EDGE = '#d9c8a2'

JADE_LIGHT = '#4cc394'
JADE_MID = '#1f8f68'
JADE_DARK = '#0e5a40'

GOLD_LIGHT = '#fff0a0'
GOLD_MID = '#f2bf3a'
GOLD_DARK = '#a86f12'
GOLD_EDGE = '#7a4c0c'

RED = '#d4322c'
INK = '#29241f'

# Rim round the white icons: a deep green-black, so they keep an edge on the white table and the cards.
RIM_DARK = '#0c2419'
WHITE_TOP = '#ffffff'
WHITE_BOTTOM = '#e3e9e5'

# Sides of a tile block, as on the tile pictures.
BODY_LEFT_DARK = '#b9a47a'
BODY_LEFT_LIGHT = '#efe2c2'
BODY_BOTTOM_LIGHT = '#d8c7a0'
BODY_BOTTOM_DARK = '#8f7a52'
BODY_OUTLINE = '#3c2d19'
