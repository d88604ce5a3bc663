"""Signal building blocks for the game's sounds: oscillators, filters, a plucked string, mixing, reverb.

Signals are plain lists of floats in [-1, 1] at a given sample rate. Whole-buffer steps use map() over
slices where the recursion allows it, so that a minute of music renders in seconds without numpy.
"""
import math
from itertools import repeat
from operator import add, mul


def seconds(sr, s):
    return int(round(sr * s))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def scaled(signal, gain):
    return list(map(mul, signal, repeat(gain)))


def mix_into(dst, src, start, gain=1.0):
    """Adds src into dst from sample `start`, growing dst as needed."""
    if start < 0:
        src, start = src[-start:], 0
    end = start + len(src)
    if end > len(dst):
        dst.extend(repeat(0.0, end - len(dst)))
    if gain != 1.0:
        src = scaled(src, gain)
    dst[start:end] = map(add, dst[start:end], src)


def peak(signal):
    return max((abs(v) for v in signal), default=0.0)


def normalized(signal, target_peak):
    p = peak(signal)
    return scaled(signal, target_peak / p) if p > 0 else list(signal)


def noise(n, rng):
    u = rng.uniform
    return [u(-1.0, 1.0) for _ in range(n)]


# ---------------------------------------------------------------- envelopes

def exp_decay(n, sr, t60):
    """An amplitude falling by 60 dB over t60 seconds."""
    r = 0.001 ** (1.0 / (sr * t60))
    out, a = [0.0] * n, 1.0
    for i in range(n):
        out[i] = a
        a *= r
    return out


def apply_env(signal, env):
    return list(map(mul, signal, env))


def fade(signal, sr, fade_in, fade_out):
    """Raised-cosine fades at both ends, so a clip never starts or stops on a jump."""
    out = list(signal)
    n = len(out)
    fi = min(n, seconds(sr, fade_in))
    fo = min(n, seconds(sr, fade_out))
    for i in range(fi):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(fo):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return out


def adsr(n, sr, attack, release):
    """Rise over `attack`, hold, fall over `release` (raised cosine both ways)."""
    env = [1.0] * n
    a = min(n, seconds(sr, attack))
    r = min(n - a, seconds(sr, release))
    for i in range(a):
        env[i] = 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(r):
        env[n - 1 - i] = 0.5 - 0.5 * math.cos(math.pi * i / r)
    return env


# ---------------------------------------------------------------- oscillators

def resonator(freq, n, sr, t60, amp=1.0):
    """A decaying sine from a two-pole resonator struck once: the mode of a struck body."""
    w = 2 * math.pi * freq / sr
    r = 0.001 ** (1.0 / (sr * t60))
    c1, c2 = 2 * r * math.cos(w), -r * r
    y1, y2 = amp * math.sin(w), 0.0
    out = [0.0] * n
    for i in range(n):
        out[i] = y2
        y1, y2 = c1 * y1 + c2 * y2, y1
    return out


def modes(partials, n, sr):
    """Sum of struck modes: partials are (freq, t60, amp)."""
    out = [0.0] * n
    for f, t60, a in partials:
        if f < sr * 0.45:
            out = list(map(add, out, resonator(f, n, sr, t60, a)))
    return out


def sine(freq, n, sr, amp=1.0, phase=0.0, vibrato_hz=0.0, vibrato_depth=0.0):
    out = [0.0] * n
    ph, step = phase, 2 * math.pi * freq / sr
    vs = 2 * math.pi * vibrato_hz / sr
    sin = math.sin
    for i in range(n):
        out[i] = amp * sin(ph)
        ph += step * (1.0 + vibrato_depth * sin(vs * i))
    return out


def glide_sine(f0, f1, n, sr, glide_t):
    """A sine sweeping from f0 to f1 over glide_t seconds (exponentially), then holding f1."""
    out = [0.0] * n
    ph = 0.0
    k = max(1, seconds(sr, glide_t))
    ratio = f1 / f0
    sin = math.sin
    for i in range(n):
        f = f0 * ratio ** min(1.0, i / k)
        out[i] = sin(ph)
        ph += 2 * math.pi * f / sr
    return out


# ---------------------------------------------------------------- filters

def lowpass(signal, sr, cutoff):
    a = 1.0 - math.exp(-2 * math.pi * cutoff / sr)
    out, y = [0.0] * len(signal), 0.0
    for i, x in enumerate(signal):
        y += a * (x - y)
        out[i] = y
    return out


def highpass(signal, sr, cutoff):
    """One-pole high-pass; at a few Hz it is the DC blocker."""
    r = math.exp(-2 * math.pi * cutoff / sr)
    out, x1, y = [0.0] * len(signal), 0.0, 0.0
    for i, x in enumerate(signal):
        y = r * (y + x - x1)
        x1 = x
        out[i] = y
    return out


def bandpass(signal, sr, centre, q):
    """RBJ band-pass biquad (peak gain 1)."""
    w = 2 * math.pi * centre / sr
    alpha = math.sin(w) / (2 * q)
    a0 = 1 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
    out = [0.0] * len(signal)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(signal):
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


# ---------------------------------------------------------------- plucked string

def pluck(freq, dur, sr, rng, t60=2.5, brightness=0.6, position=0.18):
    """Karplus-Strong string with an all-pass tuning stage, so high notes stay in tune.

    brightness (0..1) shapes the excitation noise, position (0..0.5) is where the string is plucked
    along its length (a comb on the excitation, as a finger near the bridge sounds thinner).
    """
    n = seconds(sr, dur)
    period = sr / freq
    length = int(period - 0.5)
    frac = period - 0.5 - length
    if frac < 0.1:
        length -= 1
        frac += 1.0
    coef = (1 - frac) / (1 + frac)
    # Loss per trip round the loop for the wanted decay of the fundamental.
    rho = min(0.99995, 0.001 ** (1.0 / (freq * t60)) / max(0.5, math.cos(math.pi * freq / sr)))

    excite = lowpass(noise(length, rng), sr, 400 + 6000 * brightness)
    cut = max(1, int(length * position))
    excite = [excite[i] - (excite[i - cut] if i >= cut else 0.0) for i in range(length)]
    mean = sum(excite) / length
    excite = [v - mean for v in excite]
    buf = normalized(excite, 1.0)

    out = [0.0] * n
    last = ax = ay = 0.0
    i = 0
    for k in range(n):
        cur = buf[i]
        lp = rho * 0.5 * (cur + last)
        last = cur
        ay = coef * lp + ax - coef * ay
        ax = lp
        buf[i] = ay
        out[k] = cur
        i += 1
        if i == length:
            i = 0
    return fade(out, sr, 0.0005, 0.02)


# ---------------------------------------------------------------- reverb

def _comb(x, delay, g):
    """y[n] = x[n] + g·y[n-delay], a block of `delay` samples at a time."""
    y = list(x[:delay])
    for start in range(delay, len(x), delay):
        blk = x[start:start + delay]
        prev = y[start - delay:start - delay + len(blk)]
        y.extend(map(add, blk, map(mul, prev, repeat(g))))
    return y


def _allpass(x, delay, g):
    """y[n] = -g·x[n] + x[n-delay] + g·y[n-delay]."""
    y = [-g * v for v in x[:delay]]
    for start in range(delay, len(x), delay):
        blk = x[start:start + delay]
        m = len(blk)
        xp = x[start - delay:start - delay + m]
        yp = y[start - delay:start - delay + m]
        y.extend(map(add, map(mul, blk, repeat(-g)), map(add, xp, map(mul, yp, repeat(g)))))
    return y


def reverb(signal, sr, wet=0.2, size=1.0, tone=3500.0):
    """A small Schroeder hall: four combs in parallel, two all-passes in a row, mixed under the dry signal."""
    src = lowpass(signal, sr, tone)
    acc = [0.0] * len(src)
    for ms, g in ((29.7, 0.78), (37.1, 0.76), (41.1, 0.74), (43.7, 0.72)):
        acc = list(map(add, acc, _comb(src, seconds(sr, ms * size / 1000), g)))
    for ms, g in ((5.0, 0.7), (1.7, 0.7)):
        acc = _allpass(acc, max(1, seconds(sr, ms / 1000)), g)
    return list(map(add, signal, scaled(acc, wet / 4)))
