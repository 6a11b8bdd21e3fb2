# An unknown command fails with its line number.
# expect-exit: 1
# expect-stderr: line 5: unknown command "jump"

jump Canvas/Menu/btnPlay
