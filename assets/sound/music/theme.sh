# The background music: 32 bars of four beats at 120 a minute.
peak=-6 music theme 64
