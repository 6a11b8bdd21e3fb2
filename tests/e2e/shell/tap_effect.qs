# The tap effect: a ring jumps to where a touch begins and fades out, in the
# start scene and in the editor alike.
# args: --screen 540x960
wait 1.1
expect colour Canvas/TapEffect is 1 1 1 0
touch down 100 200
expect position Canvas/TapEffect is -340 -560 0
expect colour Canvas/TapEffect is 0.56 0.36 0.84 0.52380955
# a held touch does not move it
touch move 300 300
expect position Canvas/TapEffect is -340 -560 0
touch up 300 300
wait 0.5
expect colour Canvas/TapEffect is 1 1 1 0
load Editor
tap 270 480
expect position TapEffect is 0 0 0
wait 0.5
expect colour TapEffect is 1 1 1 0
