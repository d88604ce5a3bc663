#!/usr/bin/python3
"""Synthesises the game's sound effects and background music and writes them under data/.

Nothing is recorded or sampled: every sound is built here from oscillators, noise and plucked strings, from a
fixed seed, so the same files come out on every run. Each sound is checked before it is written (peak, DC
offset, silent edges, loudness) and a table of those figures is printed; a sound that fails stops the run.

Effects go to data/sounds/NAME.wav (mono, 16-bit, 44100 Hz). Music goes to data/music/NAME.ogg (mono, 22050 Hz,
Ogg Vorbis through oggenc from vorbis-tools) with data/music/playlist.txt naming the tracks in order.
"""
import argparse
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import music  # noqa: E402
from dsp import fade, normalized  # noqa: E402
from signal_checks import measure, problems, remove_dc  # noqa: E402
from sound_files import oggenc_path, write_ogg, write_wav  # noqa: E402

DEFAULT_DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
EFFECT_RMS = (-36.0, -10.0)
MUSIC_RMS = (-30.0, -14.0)
EFFECT_FADE_OUT = {"win": 0.25, "start": 0.15, "match": 0.15, "cash": 0.1}


def finish_effect(name, signal, target_peak):
    sr = effects.SR
    # Half a millisecond in: enough to start from rest without blunting the strike of a tile.
    signal = fade(signal, sr, 0.0005, EFFECT_FADE_OUT.get(name, 0.03))
    return remove_dc(normalized(signal, target_peak))


def report(name, stats, rms_range):
    issues = problems(stats, rms_range)
    status = "ok" if not issues else "FAIL: " + "; ".join(issues)
    print(f"  {name:<16} {stats.seconds:7.2f} s  peak {stats.peak:5.3f}  RMS {stats.rms_db:6.1f} dBFS  "
          f"DC {stats.dc:+.5f}  edges {stats.edge:.4f}  {status}")
    return not issues


def make_effects(out_dir, seed):
    os.makedirs(out_dir, exist_ok=True)
    print(f"effects → {out_dir} ({effects.SR} Hz mono 16-bit)")
    ok = True
    for i, (name, build) in enumerate(effects.EFFECTS.items()):
        signal, target = build(random.Random(seed * 1000 + i))
        signal = finish_effect(name, signal, target)
        stats = measure(signal, effects.SR)
        if report(name, stats, EFFECT_RMS):
            write_wav(os.path.join(out_dir, name + ".wav"), signal, effects.SR)
        else:
            ok = False
    return ok


def make_music(out_dir, fmt, quality, tracks):
    os.makedirs(out_dir, exist_ok=True)
    print(f"music → {out_dir} ({music.SR} Hz mono, {fmt})")
    ok, names = True, []
    for track in music.TRACKS:
        if tracks and track.name not in tracks:
            continue
        signal = remove_dc(music.render(track))
        stats = measure(signal, music.SR)
        if not report(track.name, stats, MUSIC_RMS):
            ok = False
            continue
        file_name = f"{track.name}.{fmt}"
        path = os.path.join(out_dir, file_name)
        if fmt == "ogg":
            write_ogg(path, signal, music.SR, quality, track.serial, track.title)
        else:
            write_wav(path, signal, music.SR)
        names.append(file_name)
        print(f"  {'':<16} wrote {file_name}, {os.path.getsize(path) / 1e6:.2f} MB")
    if ok and not tracks:
        with open(os.path.join(out_dir, "playlist.txt"), "w", encoding="utf-8") as f:
            f.write("# Background music, played in this order (file names in this folder).\n")
            f.write("".join(n + "\n" for n in names))
    return ok


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", default=DEFAULT_DATA, help="data folder to write into (default: %(default)s)")
    parser.add_argument("--only", choices=["effects", "music"], help="make only the effects or only the music")
    parser.add_argument("--track", action="append", default=[],
                        help="render only this music track (repeatable; the playlist is then left as it is)")
    parser.add_argument("--music-format", choices=["ogg", "wav"], default="ogg",
                        help="ogg (small, needs oggenc) or wav (large, for inspection)")
    parser.add_argument("--quality", type=int, default=4, choices=range(0, 11), metavar="0-10",
                        help="Vorbis quality for the music (default: %(default)s)")
    parser.add_argument("--seed", type=int, default=7, help="seed of the effects' noise (default: %(default)s)")
    args = parser.parse_args(argv)

    unknown = set(args.track) - {t.name for t in music.TRACKS}
    if unknown:
        parser.error("unknown track: " + ", ".join(sorted(unknown)))
    if args.only != "effects" and args.music_format == "ogg" and not oggenc_path():
        parser.error("oggenc not found: run tools/install-deps (vorbis-tools), or pass --music-format wav")

    ok = True
    if args.only != "music":
        ok &= make_effects(os.path.join(args.data, "sounds"), args.seed)
    if args.only != "effects":
        ok &= make_music(os.path.join(args.data, "music"), args.music_format, args.quality, args.track)
    if not ok:
        print("some sounds failed their checks and were not written", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
