# A failing expect ends the run on its line with both values.
# expect-exit: 1
# expect-stderr: line 5: expected text Canvas/Menu/TitleCard/Title to be "Quilmerra", got "Quilmera"
expect text Canvas/Menu/TitleCard/Title is Quilmera
expect text Canvas/Menu/TitleCard/Title is Quilmerra
print clock
