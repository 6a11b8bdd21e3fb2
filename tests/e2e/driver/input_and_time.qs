# Taps and touches reach the Play button; wait, frames and clock move the clock.
# args: --clock 2026-01-01T10:00:00 --screen 540x960
expect clock is 2026-01-01T10:00:00
wait 2
expect clock is 2026-01-01T10:00:02
frames 60
expect clock is 2026-01-01T10:00:03
wait 0
clock +3600
expect clock is 2026-01-01T11:00:03
clock -3
expect clock is 2026-01-01T11:00:00
clock set 2024-02-29T23:59:59
wait 1
expect clock is 2024-03-01T00:00:00
expect log is ""
# The Play button's centre on a 540 x 960 screen (origin at the lower left).
tap 270 155
expect shown Canvas/Loading is shown
# The loader opens the editor; back to Start for the touch phases.
await count ControlJuego is 1
expect shown btnPlay is absent
load Start
touch down 270 155
touch move 272 156
touch up 272 156
expect shown Canvas/Loading is shown
# The editor it opens logs its data folder as it starts (input_and_time.out).
await count ControlJuego is 1
frames 1
print log
load Start
# A tap beside the button does nothing.
tap 520 600
expect shown Canvas/Loading is hidden
expect shown Canvas/Menu/panelMenu is hidden
shot small.png
permission deny
permission grant
