# The painting scene. The brush and the eraser loop, so each is a whole number of its own wobbles long.

peak=-20 synth brush synth 2 pinknoise bandpass 2600 0.9q tremolo 3 45
peak=-19 synth rubber synth 2 pinknoise bandpass 900 1.6q tremolo 8 85

peak=-15 synth dab synth 0.09 sine 330/170 fade h 0.002 0.09 0.08
peak=-13 synth dip synth 0.15 sine 380/1300 fade h 0.01 0.15 0.1
peak=-22 synth notch synth 0.03 sine 1500/1200 fade h 0.001 0.03 0.026 pad 0 0.04
peak=-15 tune tick 12 200 0.35 "g2"

synth _flutter synth 0.42 whitenoise bandpass 3200 0.8q tremolo 26 70 fade h 0.05 0.42 0.3
synth _swing synth 0.42 pinknoise bandpass 1100 1.2q fade h 0.2 0.42 0.2
peak=-15 mix page "_flutter _swing"
