# A picture that cannot be written fails its line with the path and the reason.
# expect-exit: 1
# expect-stderr: line 5: cannot write "/dev/full": not a regular file
shot screen.png
shot /dev/full
