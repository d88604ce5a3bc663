"""Checks a finished sound before it is written: nobody listens to these files before they ship.

A sound passes when it never comes near full scale, carries no DC offset, starts and ends at rest (no
click when a channel starts or stops it), and sits in a sensible loudness range for its kind.
"""
import math
from dataclasses import dataclass

PEAK_LIMIT = 0.9
DC_LIMIT = 0.002
EDGE_LIMIT = 0.01  # largest sample allowed at the very start and in the last millisecond


@dataclass
class Stats:
    seconds: float
    peak: float
    rms_db: float
    dc: float
    edge: float  # loudest of the first two samples and of the last millisecond


def measure(signal, sr):
    n = len(signal)
    if n == 0:
        return Stats(0.0, 0.0, -math.inf, 0.0, 0.0)
    rms = math.sqrt(sum(v * v for v in signal) / n)
    # A struck sound may rise within a millisecond, but it must start from rest, and its last
    # millisecond must be silent, or the channel starting or stopping it is heard as a click.
    tail = max(1, sr // 1000)
    edge = max(abs(v) for v in signal[:2] + signal[-tail:])
    return Stats(
        seconds=n / sr,
        peak=max(abs(v) for v in signal),
        rms_db=20 * math.log10(rms) if rms > 0 else -math.inf,
        dc=sum(signal) / n,
        edge=edge,
    )


def problems(stats, rms_range):
    """What is wrong with a sound, as short phrases; empty when it may ship."""
    out = []
    if stats.peak >= PEAK_LIMIT:
        out.append(f"peak {stats.peak:.3f} >= {PEAK_LIMIT}")
    if abs(stats.dc) >= DC_LIMIT:
        out.append(f"DC offset {stats.dc:+.4f}")
    if stats.edge >= EDGE_LIMIT:
        out.append(f"starts or ends on {stats.edge:.3f} (a click)")
    low, high = rms_range
    if not low <= stats.rms_db <= high:
        out.append(f"RMS {stats.rms_db:.1f} dBFS outside {low}..{high}")
    return out


def remove_dc(signal):
    n = len(signal)
    mean = sum(signal) / n if n else 0.0
    return [v - mean for v in signal]
