# The game finds its assets from where its program lies, so an installation runs from any prefix.
install(TARGETS tiptoe DESTINATION bin)
install(DIRECTORY assets ${TIPTOE_SHARE}/packaged DESTINATION share/tiptoe)
install(FILES desktop/tiptoe.desktop DESTINATION share/applications)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tiptoe.svg)

foreach(package fonts-quicksand fonts-droid-fallback fonts-dejavu-core)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/tiptoe/licences RENAME ${package}.txt)
endforeach()
