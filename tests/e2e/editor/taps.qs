# The editor by touch, as a user meets it: taps on the reward screen's close
# button, a category button and an option, then a drag along the category bar.
load Editor
frames 1
tap 970 1590
wait 1
expect shown tienda is hidden
# The eyes button, second in the bar.
tap 252 748
expect shown PANELojos is shown
# The second option of the first row.
tap 297 573
expect sprite ojos is ojos_1
expect sprite pupila is pupila_1
# Dragging the bar leftwards brings later categories under the finger.
touch down 900 748
touch move 700 748
touch move 300 748
touch up 300 748
frames 2
tap 252 748
expect shown ScrollRectOpcionesojos is absent
