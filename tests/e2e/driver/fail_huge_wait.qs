# A wait too long to count in frames fails with the reason, not a wrong one.
# expect-exit: 1
# expect-stderr: line 4: at most a day of frames at once
wait 1e300
