# The makeover's sounds: a bell for every press, and the opening of an old carol for every pick.

# Sleigh bells: a cluster of high partials, shaken.
synth _sleigh synth 0.7 sine 4300 synth 0.7 sine mix 5230 synth 0.7 sine mix 6110 synth 0.7 sine mix 7340 \
  synth 0.7 whitenoise mix highpass 4000 tremolo 13 90 fade h 0.004 0.7 0.6

n=0
for note in c d e g a; do
  tune _note 9 200 0.4 "${note}2"
  peak=-22 mix _shake "_sleigh _sleigh" fade h 0 0.22 0.18
  peak=-15 mix "bell$((++n))" "_note _shake"
done

# carol NAME PROGRAM TEMPO "NOTES"
carol() {
  tune _phrase "$2" "$3" 1.5 "$4"
  peak=-20 mix _shake "_sleigh _sleigh"
  peak=-9 mix "$1" "_phrase _shake"
}

carol carol1 9 230 "e2 e2 e4 e2 e2 e4"       # Jingle Bells
carol carol2 8 230 "g3 f e2 d2 c2 d2 e2 c4"  # Deck the Halls
carol carol3 10 220 "G2 c2 c d c B A2 A4"    # We Wish You a Merry Christmas
carol carol4 8 240 "c'4 b3 a g6"             # Joy to the World
carol carol5 46 220 "G2 c3/2 c/ c3 d e3/2 e/ e4"  # O Christmas Tree
