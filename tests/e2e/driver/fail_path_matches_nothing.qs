# A path that matches nothing fails; the program does not crash.
# expect-exit: 1
# expect-stderr: line 5: no object at the path "Canvas/Menu/btnPlay/Nothing"
expect shown Canvas/Menu/btnPlay/Nothing is absent
press Canvas/Menu/btnPlay/Nothing
