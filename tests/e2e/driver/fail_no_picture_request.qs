# Answering a picture request that nobody made fails.
# expect-exit: 1
# expect-stderr: line 4: no picture request is pending
pick cancel
