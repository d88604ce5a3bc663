"""Writing sounds to disk: 16-bit PCM WAV, and Ogg Vorbis through Debian's oggenc (vorbis-tools)."""
import os
import shutil
import struct
import subprocess
import tempfile
import wave


def write_wav(path, signal, sr):
    """Mono 16-bit PCM. Samples are rounded, not dithered: the generator keeps them well inside full scale."""
    frames = bytearray()
    pack = struct.Struct("<h").pack
    for v in signal:
        frames += pack(max(-32767, min(32767, int(round(v * 32767)))))
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(bytes(frames))
    os.replace(tmp, path)


def oggenc_path():
    return shutil.which("oggenc")


def write_ogg(path, signal, sr, quality, serial, title):
    """Encodes through a temporary WAV. A fixed stream serial keeps the output the same from run to run."""
    encoder = oggenc_path()
    if not encoder:
        raise RuntimeError("oggenc not found: run tools/install-deps (package vorbis-tools)")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav(wav, signal, sr)
        out = path + ".tmp"
        subprocess.run(
            [encoder, "--quiet", "-q", str(quality), "--serial", str(serial), "-t", title, "-a", "Tesselane",
             "-o", out, wav],
            check=True,
        )
        os.replace(out, path)
