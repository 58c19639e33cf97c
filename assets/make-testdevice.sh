#!/bin/sh
# Makes testdevice.wav, the sound the sound-device window plays to test an
# output: a short rising tone (44100 Hz, 16-bit, stereo, 0.6 s) that starts
# and ends softly, so it never clicks.
set -e
cd "$(dirname "$0")"
sox -n -r 44100 -b 16 -c 2 testdevice.wav synth 0.6 sine 660-1320 fade q 0.02 0.6 0.15 gain -6
