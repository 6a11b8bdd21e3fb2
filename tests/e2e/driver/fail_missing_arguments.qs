# A command without its arguments fails with its usage.
# expect-exit: 1
# expect-stderr: line 4: missing arguments (usage: press PATH)
press
