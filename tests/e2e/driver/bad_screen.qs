# A bad screen size is a usage error.
# args: --screen 1080by1920
# expect-exit: 2
# expect-stderr: --screen wants WxH
