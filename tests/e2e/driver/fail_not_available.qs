# Services that later parts answer say so.
# expect-exit: 1
# expect-stderr: line 4: ad: not available yet
ad completed
