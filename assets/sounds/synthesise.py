#!/usr/bin/env python3
"""Makes every sound clip of the terminal, beside this script. Each run gives the same files."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050  # platform/qt/mixer.h expects mono, 16-bit samples at this rate

# Timbres: each partial's frequency ratio, strength and speed of decay.
WOOD = [(1, 1, 1), (2.6, 0.35, 1.8), (4.3, 0.12, 3)]
MALLET = [(1, 1, 1), (2, 0.2, 1.5), (4, 0.18, 3)]
BELL = [(1, 1, 1), (2, 0.45, 1.4), (2.76, 0.3, 2), (4.07, 0.14, 3), (5.4, 0.08, 4)]
METAL = [(1, 1, 1), (1.51, 0.55, 1.3), (2.32, 0.35, 1.7), (3.1, 0.15, 2.4)]
HORN = [(1, 1, 1), (2, 0.55, 1.1), (3, 0.35, 1.3), (4, 0.18, 1.6), (5, 0.08, 2)]
PURE = [(1, 1, 1), (2, 0.08, 2)]


def hertz(note):
    """The frequency of a note such as "C5"."""
    semitones = "C D EF G A B".index(note[0]) - 9 + 12 * (int(note[1]) - 4)
    return 440 * 2 ** (semitones / 12)


def strike(frequency, seconds, timbre, gain=1.0):
    """A struck note that dies away within `seconds`."""
    partials = [partial for partial in timbre if partial[0] * frequency < 0.45 * RATE]

    def at(time):
        ring = sum(
            strength * math.exp(-5 * decay * time / seconds)
            * math.sin(math.tau * ratio * frequency * time)
            for ratio, strength, decay in partials)
        # The short ramps keep both ends from clicking.
        return gain * ring * min(1, time / 0.0015, (seconds - time) / 0.005)

    return [at(index / RATE) for index in range(round(seconds * RATE))]


def rustle(seconds, brightness, gain=1.0):
    """Noise that swells and fades; a `brightness` near 0 is dull and near 1 is a hiss."""
    chance = random.Random(1)
    count = round(seconds * RATE)
    samples, level = [], 0.0
    for index in range(count):
        level += brightness * (2 * chance.random() - 1 - level)
        samples.append(gain * level * math.sin(math.pi * index / count) ** 2)
    return samples


def mix(*parts):
    """Adds up (start in seconds, samples) pairs."""
    placed = [(round(start * RATE), samples) for start, samples in parts]
    total = [0.0] * max(start + len(samples) for start, samples in placed)
    for start, samples in placed:
        for index, sample in enumerate(samples, start):
            total[index] += sample
    return total


def tune(notes, step, seconds, timbre):
    """The notes one after another, each ringing for `seconds`."""
    return mix(*((index * step, strike(hertz(note), seconds, timbre))
                 for index, note in enumerate(notes.split())))


def clatter(frequencies, step, seconds, timbre):
    """Something dropped that bounces, more softly each time."""
    return mix(*((index * step, strike(frequency, seconds, timbre, 0.65 ** index))
                 for index, frequency in enumerate(frequencies)))


def coin_shower(seconds):
    chance = random.Random(2)
    return mix(*((seconds * index / 26 + 0.03 * chance.random(),
                  strike(2200 + 1400 * chance.random(), 0.14, METAL, 0.45 - index / 80))
                 for index in range(26)))


def spin(seconds, frequency, first_rate, last_rate):
    """A pointer that ticks over a wheel's pegs, from one number of ticks a second to another."""
    ticks, time = [], 0.0
    while time < seconds - 0.04:
        speed = 1 - (time / seconds) ** 2
        pitch = frequency * (0.85 + 0.15 * speed) * (1.04 if len(ticks) % 2 else 1)
        ticks.append((time, strike(pitch, 0.035, WOOD)))
        time += 1 / (last_rate + (first_rate - last_rate) * speed)
    return mix((0, rustle(seconds, 0.04, 0.9)), *ticks)


# Name: peak as a share of full scale, samples. What is heard all day is quiet, news is louder,
# and nothing passes 0.6, where the mixer begins to limit.
CLIPS = {
    # Buttons.
    "click_snd": (0.35, tune("G5 D6", 0.05, 0.09, MALLET)),
    "clicksnd": (0.35, strike(900, 0.05, WOOD)),
    "selectSound": (0.3, strike(hertz("E6"), 0.1, MALLET)),
    # Coins and stakes.
    "coin_click_snd": (0.3, clatter([2300, 2550], 0.028, 0.04, WOOD)),
    "coin_sound": (0.3, clatter([2100, 2800], 0.055, 0.2, METAL)),
    "bet_sound": (0.4, mix((0, strike(240, 0.08, WOOD)),
                           (0.01, clatter([1700, 1900], 0.04, 0.04, WOOD)))),
    "tripple_coin": (0.3, clatter([1800, 2000, 2150], 0.035, 0.08, METAL)),
    "clearsnd": (0.3, mix((0, rustle(0.16, 0.4)), (0.02, tune("A5 D5", 0.06, 0.09, MALLET)))),
    # The countdown.
    "place_bet_sound": (0.45, tune("C5 E5 G5", 0.13, 0.55, MALLET)),
    "no_more_sound": (0.5, tune("G4 E4 C4", 0.17, 0.5, HORN)),
    "tic_sound": (0.35, strike(1250, 0.08, WOOD)),
    "tripple_sound": (0.3, strike(hertz("A5"), 0.18, PURE)),
    # The wheels.
    "tripple_wheel": (0.3, spin(2, 1100, 26, 8)),
    "all_wheel_sound": (0.3, spin(4.5, 950, 24, 4)),
    "spinSound": (0.3, spin(2.5, 1300, 28, 9)),
    "cling_sound": (0.4, strike(hertz("G6"), 0.5, BELL)),
    "for_wheel_end": (0.45, tune("G5 C6", 0.11, 0.7, BELL)),
    "finalbell": (0.5, tune("C5 C5", 0.22, 1.1, BELL)),
    # Good news.
    "got_my_ticket": (0.4, mix((0, rustle(0.12, 0.7, 0.5)), (0.1, tune("E5 B5", 0.09, 0.3, PURE)))),
    "winSound": (0.5, tune("E5 G5 C6 E6", 0.09, 0.6, BELL)),
    "youwin": (0.55, mix((0, tune("G4 C5 E5", 0.12, 0.25, HORN)),
                         (0.38, tune("C5 E5 G5 C6", 0.01, 1, HORN)))),
    "coinWinSnd": (0.55, mix((0, tune("C5 E5 G5 C6 E6 G6", 0.08, 0.7, BELL)),
                             (0.35, coin_shower(1.3)))),
}


def write(path, peak, samples):
    scale = 32767 * peak / max(map(abs, samples))
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"{len(samples)}h", *(round(s * scale) for s in samples)))


if __name__ == "__main__":
    for name, clip in CLIPS.items():
        write(Path(__file__).with_name(f"{name}.wav"), *clip)
