# A failing expect ends the run on its line with both values.
# expect-exit: 1
# expect-stderr: line 5: expected text Canvas/Title to be "Quilmerra", got "Quilmera"
expect text Canvas/Title is Quilmera
expect text Canvas/Title is Quilmerra
print never
