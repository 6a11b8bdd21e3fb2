# Shots of the reward screen: free, the prize popup, locked with its
# countdown, and the house advert with its countdown.
# args: --seed 5 --clock 2026-05-01T10:00:00
load Editor
wait 0.5
shot reward-free.png
press btnComprar
wait 1.3
shot reward-prize.png
press panelCofre/Card/btnClose
wait 1
clock +5025
frames 1
shot reward-locked.png
press btnAnuncio
wait 1
shot advert-panel.png
expect text Countdown is "Reward in 4"
