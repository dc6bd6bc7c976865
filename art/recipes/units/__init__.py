"""The characters: their cut-out rigs, the motions that they share and the icons made from the same drawings."""
