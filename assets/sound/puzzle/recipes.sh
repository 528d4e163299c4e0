# The colour-sort puzzle's sounds.

# Glass that is lifted and put down. Both are over before a quick second tap.
synth _rise synth 0.09 sine 480/980 fade h 0.004 0.09 0.06
peak=-18 synth _ring synth 0.11 sine 2640 fade h 0.002 0.11 0.1
peak=-13 mix lift "_rise _ring"
synth _thud synth 0.09 sine 420/190 fade h 0.002 0.09 0.08
peak=-18 synth _clink synth 0.11 sine 1980 fade h 0.001 0.11 0.105
peak=-13 mix put "_thud _clink"

# Half a second of bubbles that climb as the bottle fills.
synth _bubble1 synth 0.09 sine 300/620 fade h 0.01 0.09 0.06
synth _bubble2 synth 0.09 sine 360/740 fade h 0.01 0.09 0.06 pad 0.1
synth _bubble3 synth 0.09 sine 430/880 fade h 0.01 0.09 0.06 pad 0.2
synth _bubble4 synth 0.09 sine 510/1050 fade h 0.01 0.09 0.06 pad 0.29
synth _bubble5 synth 0.09 sine 610/1250 fade h 0.01 0.09 0.06 pad 0.38
peak=-18 synth _water synth 0.48 pinknoise bandpass 1900 1q tremolo 20 50 fade h 0.04 0.48 0.12
peak=-11 mix pour "_bubble1 _bubble2 _bubble3 _bubble4 _bubble5 _water"

# It loops, so it is a whole number of its own wobbles long.
peak=-21 synth spray synth 1.5 whitenoise bandpass 5200 0.8q tremolo 6 18

peak=-12 tune can 8 240 0.8 "g c' e'4"
peak=-11 tune painted 9 240 0.9 "c' e' g' c''4"
peak=-12 tune star 9 200 0.45 "[g'c'']4"
