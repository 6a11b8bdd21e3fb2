# --help lists the options and exits 0 without running the script.
# args: --help
jump
