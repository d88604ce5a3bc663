"""Calm background music: pentatonic melodies on a plucked zither, a rolling accompaniment, soft pads and a
quiet hand drum, each track in its own key, mode and tempo.

A track is composed from a seeded generator (phrases of four bars in an A A' B A form, melodies that move by
step on the pentatonic scale and land on chord tones), then rendered note by note and mixed with a hall.
"""
import random
from dataclasses import dataclass

from dsp import (
    adsr, apply_env, bandpass, exp_decay, fade, glide_sine, highpass, lowpass, midi_hz, mix_into, modes, noise,
    normalized, pluck, reverb, seconds, sine,
)

SR = 22050
MAJOR_PENTATONIC = [0, 2, 4, 7, 9]
MINOR_PENTATONIC = [0, 3, 5, 7, 10]


@dataclass
class Track:
    name: str  # file stem
    title: str
    root: int  # MIDI note of the tonic
    bpm: float
    mode: list
    chords_a: list  # per bar of an A phrase: scale steps (0..4) of the chord, root first
    chords_b: list
    form: list  # sections: "intro", "A", "A2", "A3", "B", "B2", "end"
    accompaniment: str  # "rolling", "sparse" or "steady"
    seed: int
    serial: int = 0

    @property
    def beat(self):
        return 60.0 / self.bpm

    def note(self, step):
        """MIDI note of a scale step counted from the tonic (5 steps an octave, negative below)."""
        octave, degree = divmod(step, 5)
        return self.root + 12 * octave + self.mode[degree]


TRACKS = [
    Track("bamboo_garden", "Bamboo Garden", root=62, bpm=72, mode=MAJOR_PENTATONIC,
          chords_a=[[0, 2, 3], [4, 0, 2], [1, 3, 4], [3, 4, 1]],
          chords_b=[[4, 0, 2], [1, 3, 4], [0, 2, 3], [3, 4, 1]],
          form=["intro", "A", "A2", "B", "A2", "A3", "end"], accompaniment="rolling", seed=11, serial=1101),
    Track("lantern_river", "Lantern River", root=57, bpm=60, mode=MINOR_PENTATONIC,
          chords_a=[[0, 1, 3], [1, 3, 4], [2, 4, 0], [0, 1, 3]],
          chords_b=[[1, 3, 4], [2, 4, 0], [0, 1, 3], [3, 0, 4]],
          form=["intro", "A", "A2", "B", "B2", "A3", "end"], accompaniment="sparse", seed=23, serial=2302),
    Track("morning_tea", "Morning Tea", root=65, bpm=88, mode=MAJOR_PENTATONIC,
          chords_a=[[0, 2, 3], [3, 4, 1], [4, 0, 2], [0, 2, 3]],
          chords_b=[[1, 3, 4], [4, 0, 2], [1, 3, 4], [3, 4, 1]],
          form=["intro", "A", "A2", "B", "B2", "A2", "A3", "end"], accompaniment="steady", seed=37, serial=3703),
]

# Bar rhythms in beats; the last bar of a phrase takes a longer, settling one.
RHYTHMS = [[1, 1, 2], [2, 1, 1], [1.5, 0.5, 2], [1, 1, 1, 1], [3, 1], [0.5, 0.5, 1, 2], [2, 2], [1, 0.5, 0.5, 2]]
CADENCES = [[2, 2], [4], [1, 3]]
STEPS = [(-3, 0.4), (-2, 1.0), (-1, 3.0), (0, 0.8), (1, 3.0), (2, 1.2), (3, 0.4)]


@dataclass
class Note:
    beat: float
    beats: float
    step: int
    velocity: float
    grace: bool = False


# ---------------------------------------------------------------- composing

def _nearest_chord_tone(step, chord):
    for d in (0, -1, 1, -2, 2):
        if (step + d) % 5 in chord:
            return step + d
    return step


def _phrase(rng, chords, low, high, start, final_degrees):
    """Four bars of melody over `chords`; the last note lands on one of final_degrees."""
    notes, step = [], start
    for bar, chord in enumerate(chords):
        rhythm = rng.choice(CADENCES if bar == len(chords) - 1 else RHYTHMS)
        beat = 0.0
        for i, beats in enumerate(rhythm):
            moves, weights = zip(*STEPS)
            step = min(high, max(low, step + rng.choices(moves, weights)[0]))
            if i == 0:
                step = _nearest_chord_tone(step, chord)
            last = bar == len(chords) - 1 and i == len(rhythm) - 1
            if last:  # walk towards the middle of the range until a wanted degree is reached
                toward = -1 if step > (low + high) // 2 else 1
                while step % 5 not in final_degrees:
                    step += toward
            rest = not last and i > 0 and rng.random() < 0.08
            if not rest:
                accent = 1.0 if beat == 0 else 0.85
                notes.append(Note(bar * 4 + beat, beats, step, accent * rng.uniform(0.75, 0.95)))
            beat += beats
    return notes


def _ornamented(rng, notes):
    """Adds grace notes from the scale step below before some long notes, as a zither player would."""
    out = []
    for n in notes:
        if n.beats >= 1 and rng.random() < 0.22:
            out.append(Note(n.beat, 0, n.step - 1, n.velocity * 0.55, grace=True))
        out.append(n)
    return out


def compose(track):
    """The melody of the whole track and the chord of every bar."""
    rng = random.Random(track.seed)
    low, high = 2, 10  # from the third below the octave up to the second octave
    a = _phrase(rng, track.chords_a, low, high, 6, {1, 3})  # A ends open, on the 2nd or 5th
    a_end = _phrase(rng, track.chords_a[2:], low, high, a[len(a) // 2].step, {0})
    a2 = [n for n in a if n.beat < 8] + [Note(n.beat + 8, n.beats, n.step, n.velocity) for n in a_end]
    b = _phrase(rng, track.chords_b, low + 3, high + 2, 11, {3})
    b2 = _phrase(rng, track.chords_b, low + 2, high + 2, 10, {0})
    phrases = {"A": a, "A2": a2, "A3": _ornamented(rng, a2), "B": b, "B2": _ornamented(rng, b2)}

    melody, chords, bar = [], [], 0
    for section in track.form:
        if section in ("intro", "end"):
            chords += [track.chords_a[0]] * 2
            bar += 2
            continue
        for n in phrases[section]:
            melody.append(Note(n.beat + bar * 4, n.beats, n.step, n.velocity, n.grace))
        chords += track.chords_b if section.startswith("B") else track.chords_a
        bar += 4
    return melody, chords


# ---------------------------------------------------------------- instruments

class Voices:
    """Renders notes, keeping a few takes of each plucked pitch so that a track renders quickly."""

    def __init__(self, rng):
        self.rng = rng
        self.cache = {}

    def pluck(self, note, t60, brightness, position=0.18):
        key = (note, t60, brightness, position, self.rng.randrange(3))
        if key not in self.cache:
            length = min(t60 + 0.3, 3.2)
            self.cache[key] = pluck(midi_hz(note), length, SR, self.rng, t60, brightness, position)
        return self.cache[key]

    def pad(self, notes, length):
        key = (tuple(notes), length)
        if key not in self.cache:
            n = seconds(SR, length)
            out = [0.0] * n
            for note in notes:
                f = midi_hz(note)
                for detune, amp in ((0.9985, 0.5), (1.0015, 0.5), (2.0, 0.12)):
                    out = [x + y for x, y in zip(out, sine(f * detune, n, SR, amp, self.rng.uniform(0, 6.28), 0.3,
                                                           0.002))]
            out = lowpass(out, SR, 1800)
            self.cache[key] = apply_env(out, adsr(n, SR, min(1.2, length * 0.35), min(1.6, length * 0.45)))
        return self.cache[key]

    def drum(self):
        """A soft hand drum: a skin whose pitch drops as it settles, and a breath of noise."""
        key = "drum"
        if key not in self.cache:
            n = seconds(SR, 0.45)
            skin = apply_env(glide_sine(150, 78, n, SR, 0.06), exp_decay(n, SR, 0.35))
            air = lowpass(apply_env(noise(n, self.rng), exp_decay(n, SR, 0.05)), SR, 900)
            self.cache[key] = fade([a + 0.3 * b for a, b in zip(skin, air)], SR, 0.001, 0.05)
        return self.cache[key]

    def woodblock(self):
        key = "woodblock"
        if key not in self.cache:
            n = seconds(SR, 0.12)
            body = modes([(880, 0.05, 1.0), (1390, 0.03, 0.5), (2530, 0.015, 0.2)], n, SR)
            tick = bandpass(apply_env(noise(n, self.rng), exp_decay(n, SR, 0.006)), SR, 2000, 1.5)
            self.cache[key] = fade([a + 0.4 * b for a, b in zip(body, tick)], SR, 0.0005, 0.02)
        return self.cache[key]

    def bell(self, note):
        key = ("bell", note)
        if key not in self.cache:
            n = seconds(SR, 2.5)
            f = midi_hz(note)
            self.cache[key] = fade(modes([(f, 2.2, 1.0), (f * 2.76, 0.9, 0.3), (f * 5.4, 0.4, 0.12)], n, SR),
                                   SR, 0.001, 0.1)
        return self.cache[key]


# ---------------------------------------------------------------- arranging

ARPEGGIOS = {
    # (eighth of the bar, voice of the chord: 0..2 chord tones, 3 the root an octave up, velocity)
    "rolling": [(0, 0, 1.0), (1, 1, 0.6), (2, 2, 0.7), (3, 3, 0.6), (4, 2, 0.8), (5, 1, 0.6), (6, 3, 0.7),
                (7, 1, 0.5)],
    "sparse": [(0, 0, 1.0), (2, 2, 0.7), (3, 3, 0.5), (5, 1, 0.6)],
    "steady": [(0, 0, 1.0), (1, 2, 0.5), (2, 3, 0.7), (3, 2, 0.5), (4, 1, 0.8), (5, 2, 0.5), (6, 3, 0.7),
               (7, 2, 0.5)],
}
PERCUSSION = {
    # (beat, instrument, velocity)
    "rolling": [(0, "drum", 0.8), (2.5, "drum", 0.4), (3, "woodblock", 0.35)],
    "sparse": [(0, "drum", 0.7), (3.5, "woodblock", 0.25)],
    "steady": [(0, "drum", 0.8), (1, "woodblock", 0.3), (2, "drum", 0.45), (3, "woodblock", 0.3), (3.5, "woodblock",
                                                                                                      0.2)],
}


def _voicing(track, chord):
    """Chord steps placed just below the tonic (the accompaniment's register), root first."""
    root = chord[0] - 5
    steps = [root]
    for s in chord[1:]:
        while s - 5 <= steps[-1]:
            s += 5
        steps.append(s - 5)
    return [track.note(s) for s in steps] + [track.note(root + 5)]


def render(track):
    rng = random.Random(track.seed * 7919)
    voices = Voices(rng)
    beat = track.beat
    melody, chords = compose(track)
    bars = len(chords)
    tail = 4.0
    total = seconds(SR, bars * 4 * beat + tail)
    lead, accomp, bass, pads, perc = [], [], [], [], []

    def at(beats, jitter=0.008):
        return max(0, seconds(SR, beats * beat + rng.uniform(-jitter, jitter)))

    for n in melody:
        note = track.note(n.step)
        t60 = max(1.0, min(3.2, 3.0 - (note - 62) * 0.07))
        start = at(n.beat) - (seconds(SR, 0.075) if n.grace else 0)
        mix_into(lead, voices.pluck(note, t60, 0.65), start, n.velocity)

    end_bar = bars - 2
    for bar, chord in enumerate(chords):
        notes = _voicing(track, chord)
        first, last = bar == 0, bar >= end_bar
        if bar == end_bar:  # the closing chord, strummed, with a bell over it
            for i, note in enumerate(notes + [track.note(5)]):
                mix_into(accomp, voices.pluck(note, 3.0, 0.5), at(bar * 4) + seconds(SR, 0.045 * i), 0.8)
            mix_into(bass, voices.pluck(track.note(-5), 3.2, 0.3, 0.3), at(bar * 4), 1.0)
            mix_into(perc, voices.bell(track.note(10)), at(bar * 4), 0.25)
            mix_into(pads, voices.pad(notes[:3], 8 * beat + 2.0), at(bar * 4), 1.0)
            continue
        if last:
            continue
        mix_into(pads, voices.pad(notes[:3], 4 * beat + 1.2), at(bar * 4), 1.0)
        mix_into(bass, voices.pluck(notes[0] - 12, 3.0, 0.3, 0.3), at(bar * 4), 0.9)
        for eighth, voice, vel in ARPEGGIOS[track.accompaniment]:
            mix_into(accomp, voices.pluck(notes[voice], 1.6, 0.45), at(bar * 4 + eighth / 2),
                     vel * rng.uniform(0.8, 1.0))
        if first:
            continue
        if (bar - 2) % 4 == 0:  # a phrase begins
            mix_into(perc, voices.bell(track.note(10)), at(bar * 4), 0.15)
        for b, instrument, vel in PERCUSSION[track.accompaniment]:
            sound = voices.drum() if instrument == "drum" else voices.woodblock()
            mix_into(perc, sound, at(bar * 4 + b, 0.004), vel * rng.uniform(0.85, 1.0))

    mix = [0.0] * total
    for part, gain in ((lead, 0.55), (accomp, 0.22), (bass, 0.32), (pads, 0.12), (perc, 0.2)):
        mix_into(mix, part[:total], 0, gain)
    mix = reverb(mix, SR, wet=0.28, size=1.3, tone=3000)
    mix = highpass(mix, SR, 25)
    mix = normalized(mix, 0.8)
    return fade(mix, SR, 1.5, 3.5)
