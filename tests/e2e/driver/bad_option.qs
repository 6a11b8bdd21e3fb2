# An unknown option is a usage error.
# args: --frobnicate
# expect-exit: 2
# expect-stderr: quilmera: unknown option "--frobnicate"
