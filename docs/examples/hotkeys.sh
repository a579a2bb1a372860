# The hotkeys on the example configuration, which shows three quick-morph buttons: first
# with the console closed before the panel was ever drawn, then beside the panel's own
# "Pause game" button.
qav-sim <<'END'
close
hotkey 1
hotkey 5
hotkey 0
open
press Pause game
press Pause game
END
