# Sounds that every mode may use.

peak=-13 synth click synth 0.07 sine 760/1250 fade h 0.003 0.07 0.06
peak=-11 synth pop synth 0.11 sine 260/1150 fade h 0.002 0.11 0.07
peak=-13 synth pick synth 0.12 sine 420/840 fade h 0.005 0.12 0.09
peak=-13 synth put synth 0.14 sine 520/210 fade h 0.003 0.14 0.11
peak=-18 synth whoosh synth 0.34 pinknoise bandpass 1500 1.2q fade h 0.15 0.34 0.18
peak=-12 tune nope 12 150 0.55 'E2C4'

peak=-11 tune coins 9 220 0.9 "g e' g e' c''4"
peak=-12 tune magic 8 260 1.3 "c d e g a c' d' e' g' a' c''4"
peak=-9 tune fanfare 56 150 1.9 "G c e [eg]3 [ce] [egc']8"

tune win1 8 200 1.1 "c e g c'4"
tune win2 9 200 1.1 "g e g c'4"
tune win3 10 190 1.1 "e g a c' e'4"
tune win4 11 200 1.1 "[ce] [df] [eg]2 [gc']4"
tune win5 46 240 1.1 "c e g c' e' g' c''4"
