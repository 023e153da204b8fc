# `cmake --install build/release --prefix DIR`. The game finds its assets from its own place, so the installed
# tree can be moved.

install(TARGETS tidewrack DESTINATION bin)
install(DIRECTORY assets DESTINATION share/tidewrack)
install(FILES packaging/tidewrack.desktop DESTINATION share/applications)
install(FILES assets/tidewrack.svg DESTINATION share/icons/hicolor/scalable/apps)
