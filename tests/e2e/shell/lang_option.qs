# --lang sets the interface language for the run over the locale; a code
# the program has no catalogue for is a usage error.
# args: --lang pt-BR
# env: LANG=de_DE.UTF-8
wait 2
expect text btnPlay/Text is Jogar
press btnPlay
wait 3
expect text tienda/Card/Title is "Prêmios diários"
expect key interface_language is absent
