# The kitchens' sounds. Several play at once when the kitchen is busy, so the long ones are quiet.

synth _hiss synth 1.8 whitenoise highpass 3200 lowpass 9000 tremolo 23 35
synth _spits synth 0.012 whitenoise bandpass 2600 1q pad 0 0.078 repeat 19 tremolo 3.7 90
peak=-19 mix sizzle "_hiss _spits" fade h 0.02 1.8 1.3

synth _simmer synth 3.4 pinknoise bandpass 2000 1q tremolo 11 55
synth _blips synth 0.07 sine 330/760 fade h 0.01 0.07 0.05 pad 0 0.1 repeat 19 tremolo 2.3 80
peak=-19 mix bubbling "_simmer _blips" fade h 0.3 3.4 0.8

peak=-25 synth machine synth 1.6 triangle 98 synth 1.6 sine mix 197 tremolo 26 40 fade h 0.1 1.6 0.7
synth _fizz synth 2.8 whitenoise bandpass 4200 1.2q tremolo 17 40
synth _rising synth 2.8 sine 380/820 tremolo 13 95 gain -9
peak=-22 mix pour "_fizz _rising" fade h 0.1 2.8 0.6

synth _squeeze synth 0.26 brownnoise bandpass 900 2q tremolo 42 90 fade h 0.01 0.26 0.12
synth _squeak synth 0.2 sine 700/260 fade h 0.01 0.2 0.15
peak=-13 mix squirt "_squeeze _squeak"

synth _thud synth 0.2 sine 170/70 fade h 0.002 0.2 0.18
peak=-15 synth _rustle synth 0.28 pinknoise bandpass 2300 1q tremolo 30 80 fade h 0.005 0.28 0.2
peak=-11 mix bin "_thud _rustle"

peak=-15 tune ready 9 200 0.8 "c''4"
peak=-12 tune match 11 220 0.7 "g c'3"
peak=-13 tune doorbell 14 140 1.4 "e2 c4"
peak=-13 tune order 12 240 0.5 "c e a2"
peak=-11 tune lose 71 110 1.9 "G2 ^F2 =F2 E6"
