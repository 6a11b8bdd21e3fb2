# Moving the clock past the years it can show fails; the clock keeps its time.
# args: --clock 2026-01-01T10:00:00
# expect-exit: 1
# expect-stderr: line 7: the clock stays within the years 1 to 9999
clock +86400
expect clock is 2026-01-02T10:00:00
clock -1e12
