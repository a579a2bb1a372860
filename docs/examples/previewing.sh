# qav-sim as a quick test of a configuration: a script that presses a button the example
# does not have (its quick morph is "Wide jaw"), then a game folder without the plugin's
# folder. Start-up lines of the first run are left out.
printf 'frame\npress Wide jaws\npress Wide jaw\n' > my-script.qav
echo '$ qav-sim my-script.qav'
qav-sim my-script.qav | awk -f "$examples/brief.awk"
echo "(exit status ${PIPESTATUS[0]})"
echo
mkdir empty-game
echo '$ qav-sim --game empty-game'
printf 'frame\n' | qav-sim --game empty-game
