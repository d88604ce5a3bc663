"""The game's sound effects, built from struck modes, filtered noise and plucked strings.

Each function returns (signal, peak) at SR: the raw sound and the peak it is scaled to, which sets how
loud the effects are against each other (a button tick under a win fanfare).
"""
from dsp import (
    apply_env, bandpass, exp_decay, lowpass, midi_hz, mix_into, modes, noise, pluck, seconds, sine,
)

SR = 44100


def _wood_click(rng, pitch=1.0, tone=5000.0, length=0.1):
    """A tile of wood or bone struck on a table: a noise tick over a few short, inharmonic body modes."""
    n = seconds(SR, length)
    tick = apply_env(noise(n, rng), exp_decay(n, SR, 0.012))
    tick = bandpass(tick, SR, 2300 * pitch, 1.4)
    body = modes([(640 * pitch, 0.055, 0.55), (1570 * pitch, 0.04, 0.45),
                  (2870 * pitch, 0.022, 0.25), (4350 * pitch, 0.012, 0.12)], n, SR)
    out = [0.8 * a + b for a, b in zip(tick, body)]
    return lowpass(out, SR, tone)


def _bell(freq, length, t60=0.9, amp=1.0):
    """A small chime: a bright fundamental with a few stretched partials that die sooner."""
    n = seconds(SR, length)
    return modes([(freq, t60, amp), (freq * 2.003, t60 * 0.55, amp * 0.35),
                  (freq * 3.01, t60 * 0.32, amp * 0.14), (freq * 4.21, t60 * 0.2, amp * 0.07)], n, SR)


def _soft_tone(freq, length, t60):
    """A round, gently vibrating tone for hints: sine and two quiet harmonics."""
    n = seconds(SR, length)
    out = sine(freq, n, SR, 1.0, vibrato_hz=5.0, vibrato_depth=0.003)
    for k, a in ((2, 0.28), (3, 0.08)):
        out = [x + y for x, y in zip(out, sine(freq * k, n, SR, a))]
    attack = seconds(SR, 0.012)
    env = exp_decay(n, SR, t60)
    for i in range(min(n, attack)):
        env[i] *= i / attack
    return apply_env(out, env)


def _coin(rng, length):
    """One coin: thin metal rings high, with partials far from harmonic."""
    n = seconds(SR, length)
    f = rng.uniform(2700, 5200)
    ring = modes([(f, 0.28, 1.0), (f * 2.76, 0.13, 0.5), (f * 1.52, 0.2, 0.3), (f * 5.4, 0.06, 0.2)], n, SR)
    tick = bandpass(apply_env(noise(n, rng), exp_decay(n, SR, 0.004)), SR, 6000, 1.0)
    return [a + 0.6 * b for a, b in zip(ring, tick)]


def pick(rng):
    return _wood_click(rng, pitch=1.0, tone=4500, length=0.12), 0.6


def btn(rng):
    n = seconds(SR, 0.05)
    body = modes([(1850, 0.016, 1.0), (3700, 0.008, 0.35)], n, SR)
    tick = bandpass(apply_env(noise(n, rng), exp_decay(n, SR, 0.003)), SR, 4200, 1.2)
    return [a + 0.5 * b for a, b in zip(body, tick)], 0.45


def match(rng):
    out = []
    mix_into(out, _wood_click(rng, pitch=1.25, tone=7000, length=0.12), 0)
    mix_into(out, _wood_click(rng, pitch=1.32, tone=7000, length=0.12), seconds(SR, 0.055), 0.85)
    mix_into(out, _bell(midi_hz(88), 0.8), seconds(SR, 0.09), 0.45)  # E6
    mix_into(out, _bell(midi_hz(95), 0.7, t60=0.7), seconds(SR, 0.16), 0.3)  # B6
    return out, 0.7


def hint(rng):
    out = []
    mix_into(out, _soft_tone(midi_hz(79), 0.5, 0.5), 0)  # G5
    mix_into(out, _soft_tone(midi_hz(86), 0.55, 0.6), seconds(SR, 0.16))  # D6, a fifth above
    return out, 0.55


def win(rng):
    """A C-major-pentatonic run up two octaves on a plucked string, then a ringing chord with a chime."""
    out = []
    run = [72, 74, 76, 79, 81, 84, 88]
    for i, note in enumerate(run):
        mix_into(out, pluck(midi_hz(note), 0.9, SR, rng, t60=1.0, brightness=0.7), seconds(SR, 0.085 * i),
                 0.6 + 0.05 * i)
    at = seconds(SR, 0.72)
    for i, note in enumerate([72, 76, 79, 84]):
        mix_into(out, pluck(midi_hz(note), 0.95, SR, rng, t60=1.4, brightness=0.6), at + seconds(SR, 0.025 * i),
                 0.7)
    mix_into(out, _bell(midi_hz(96), 0.9, t60=0.8), at, 0.35)
    return out[: seconds(SR, 1.62)], 0.75


def cash(rng):
    """A handful of coins dropping into a pile: quick at first, then a few late ones."""
    out = []
    t = 0.0
    for i in range(11):
        mix_into(out, _coin(rng, 0.35), seconds(SR, t), rng.uniform(0.45, 1.0) * (1.0 - 0.05 * i))
        t += rng.uniform(0.015, 0.05) * (1.0 + 0.18 * i)
    return out, 0.7


def start(rng):
    """Tiles shuffled on the table, and a three-note call on the string as the board settles."""
    out = []
    t = 0.0
    while t < 0.62:
        click = _wood_click(rng, pitch=rng.uniform(0.85, 1.3), tone=5500, length=0.1)
        mix_into(out, click, seconds(SR, t), rng.uniform(0.35, 0.8))
        t += rng.uniform(0.025, 0.07)
    for at, note in ((0.42, 74), (0.56, 76), (0.7, 81)):  # D5 E5 A5
        mix_into(out, pluck(midi_hz(note), 0.6, SR, rng, t60=0.9, brightness=0.6), seconds(SR, at), 0.55)
    for i, note in enumerate((74, 81, 86)):  # D5 A5 D6
        mix_into(out, pluck(midi_hz(note), 0.5, SR, rng, t60=1.2, brightness=0.55),
                 seconds(SR, 0.7 + 0.02 * i), 0.5)
    return out[: seconds(SR, 1.15)], 0.7


# name → builder, in the order they are written
EFFECTS = {"start": start, "pick": pick, "match": match, "hint": hint, "btn": btn, "win": win, "cash": cash}
