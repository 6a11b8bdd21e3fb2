# print gif reads a file's blocks and says when it is not a GIF.
# expect-exit: 1
# expect-stderr: line 4: "prefs.sqlite3" is not a GIF
print gif prefs.sqlite3
