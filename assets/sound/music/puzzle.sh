# The colour-sort puzzle's waltz: 32 bars of three beats at 120 a minute.
peak=-7 music puzzle 48
