# args: --lang xx
# expect-exit: 2
# expect-stderr: --lang wants en, es, pt_BR, fr, de or ja, not "xx"
wait 1
