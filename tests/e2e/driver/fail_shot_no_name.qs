# A shot without a file name fails in our own words.
# expect-exit: 1
# expect-stderr: line 4: cannot write a file without a name
shot ""
