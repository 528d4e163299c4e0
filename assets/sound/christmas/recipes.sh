# The makeover's sounds: a bell for every press, and the opening of an old carol for every pick.

# sleigh SECONDS: sleigh bells to mix in, as a cluster of high partials that is shaken.
sleigh() {
  peak=-20 synth _shake synth "$1" whitenoise synth "$1" sine mix 4300 synth "$1" sine mix 5230 \
    synth "$1" sine mix 6110 highpass 4000 tremolo 13 90 fade h 0.004 "$1" 0.2
}

sleigh 0.25
n=0
for note in c d e g a; do
  tune _note 9 200 0.4 "${note}2"
  peak=-15 mix "bell$((++n))" "_note _shake"
done

# carol NAME PROGRAM TEMPO "NOTES"
carol() {
  tune _phrase "$2" "$3" 1.5 "$4"
  peak=-9 mix "$1" "_phrase _shake"
}

sleigh 0.8
carol carol1 9 230 "e2 e2 e4 e2 e2 e4"       # Jingle Bells
carol carol2 8 230 "g3 f e2 d2 c2 d2 e2 c4"  # Deck the Halls
carol carol3 10 220 "G2 c2 c d c B A2 A4"    # We Wish You a Merry Christmas
carol carol4 8 240 "c'4 b3 a g6"             # Joy to the World
carol carol5 46 220 "G2 c3/2 c/ c3 d e3/2 e/ e4"  # O Christmas Tree
