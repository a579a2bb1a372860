# The map of a configuration's lines, which qav-config prints from the plugin's layout table.
qav-config layout
