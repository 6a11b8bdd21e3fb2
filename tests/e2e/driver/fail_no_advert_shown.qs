# Answering an advert when none is being shown fails.
# expect-exit: 1
# expect-stderr: line 4: no advert is being shown
ad completed
