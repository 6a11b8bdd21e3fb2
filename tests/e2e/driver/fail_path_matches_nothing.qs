# A path that matches nothing fails; the program does not crash.
# expect-exit: 1
# expect-stderr: line 5: no object at the path "Canvas/btnStart/Nothing"
expect shown Canvas/btnStart/Nothing is absent
press Canvas/btnStart/Nothing
