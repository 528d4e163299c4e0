# The fashion contest.

# Trying something on: six small flourishes, of which one is picked at random.
peak=-12
tune wear1 46 260 0.6 "c e g2"
tune wear2 8 260 0.6 "e g c'2"
tune wear3 12 260 0.5 "G c e2"
tune wear4 10 260 0.6 "a g c'2"
tune wear5 45 240 0.5 "G A c2"
tune wear6 11 260 0.6 "d g a2"

peak=-10 tune versus 55 130 0.9 "[CG]2 [Gc]4"
peak=-12 tune round 61 190 0.9 "G c [eg]4"
peak=-15 synth drum_roll synth 1 pinknoise bandpass 900 0.7q tremolo 22 90 fade t 0.7 1 0.06
peak=-13 tune rival_star 11 170 0.9 "e2 c4"
peak=-12 tune lose 71 130 1.6 "G2 F2 E2 C6"
peak=-13 tune applause 126 60 3 "c12"
