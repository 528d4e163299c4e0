# The makers' sounds. The pours loop, so each is a whole number of its own wobbles long.

peak=-14
synth _splash synth 2.5 whitenoise bandpass 2400 1.4q tremolo 14 45
synth _bubbles synth 0.1 sine 520/1050 fade h 0.01 0.1 0.07 pad 0 0.025 repeat 19 tremolo 2.8 60
mix pour_thin "_splash _bubbles"

synth _thick synth 2.5 brownnoise bandpass 620 1.6q tremolo 4.8 60
synth _plops synth 0.16 sine 190/430 fade h 0.02 0.16 0.1 pad 0 0.1525 repeat 7
mix pour_cream "_thick _plops"

synth _glugs synth 0.13 sine 240/640 fade h 0.015 0.13 0.08 pad 0 0.07833 repeat 11
peak=-22 synth _trickle synth 2.5 pinknoise bandpass 1500 1q tremolo 4.8 70
mix glug "_glugs _trickle"

synth _ticks synth 0.02 sine 2300/1700 fade h 0.001 0.02 0.018 pad 0 0.0425 repeat 39 tremolo 4.4 70
synth _tocks synth 0.025 sine 1500/1100 fade h 0.001 0.025 0.022 pad 0.03 0.03759 repeat 26 tremolo 3.2 70
mix beads "_ticks _tocks"

peak=-18 synth stir synth 1.6 pinknoise bandpass 850 1.8q tremolo 3.75 92

peak=-20 synth _hum synth 2.5 sine 110 synth 2.5 sine mix 222
synth _timer synth 0.03 sine 1250 fade h 0.001 0.03 0.028 pad 0 0.22 repeat 9
mix oven "_hum _timer"

synth _knock synth 0.14 sine 210/110 fade h 0.002 0.14 0.13
peak=-20 synth _latch synth 0.04 whitenoise bandpass 2800 2q fade h 0.001 0.04 0.035
peak=-11 mix door "_knock _latch"

peak=-19 synth sift synth 2.5 whitenoise bandpass 5200 0.9q tremolo 6 75

peak=-13 synth plops synth 0.14 sine 420/170 fade h 0.004 0.14 0.12 pad 0.06 0.1125 repeat 7 tremolo 1.2 40

synth _clink synth 0.09 sine 3100 synth 0.09 sine mix 4650 fade h 0.001 0.09 0.085 pad 0 0.035 repeat 19 tremolo 2.8 70
synth _clank synth 0.11 sine 2350 synth 0.11 sine mix 3900 fade h 0.001 0.11 0.1 pad 0.04 0.0423 repeat 12 tremolo 2 60
peak=-17 mix clinks "_clink _clank"

peak=-15 tune twinkle 9 200 2.8 "c'' g' e' a' g' e' d' g' e' c' d' a g' e' c' g a' e' d' c' g' d' c' a e' c' g e c'4"
