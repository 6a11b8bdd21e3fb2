# Bad values of commands are failures of their line, not crashes.
# expect-exit: 1
# expect-stderr: line 4: clock wants +SECONDS, -SECONDS or set TIME, not "10"
clock 10
