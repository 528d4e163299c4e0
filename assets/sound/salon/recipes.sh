# The salon: choosing a character, putting things on, and the photo.

tune chosen 46 220 1.2 "G c e g c' e' [gc'g']4"

synth _silk synth 0.3 pinknoise bandpass 2600 0.9q fade h 0.1 0.3 0.18
tune _chime 8 240 0.6 "z g c'2"
peak=-12 mix swish "_silk _chime"
peak=-11 tune pluck 45 240 0.5 "c g2"
peak=-13 tune jingle 9 300 0.7 "e' g' c''2"
peak=-12 tune flutter 46 340 0.8 "e g a c' e'2"
peak=-19 synth spritz synth 0.32 whitenoise highpass 4200 lowpass 9000 fade h 0.01 0.32 0.26

synth _open synth 0.04 whitenoise bandpass 3200 1q fade h 0.001 0.04 0.035
synth _shut synth 0.07 whitenoise bandpass 1700 1q fade h 0.001 0.07 0.06 pad 0.09 0.05
peak=-10 mix shutter "_open _shut"
tune tada 11 190 1.4 "[Gce] z [ceg] [egc']6"
