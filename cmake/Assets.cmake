# Programs look for their assets in ../share/tiptoe, in the build folder as in an installation.
set(TIPTOE_SHARE ${PROJECT_BINARY_DIR}/share/tiptoe)
file(MAKE_DIRECTORY ${TIPTOE_SHARE}/packaged/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${TIPTOE_SHARE}/assets SYMBOLIC)

# The fonts are copied from their packages.
foreach(font Quicksand-Bold DroidSansFallback DejaVuSans)
    find_file(FONT_${font} ${font}.ttf REQUIRED
              PATHS /usr/share/fonts /usr/share/fonts-droid-fallback
              PATH_SUFFIXES truetype truetype/quicksand truetype/dejavu)
    configure_file(${FONT_${font}} ${TIPTOE_SHARE}/packaged/fonts/${font}.ttf COPYONLY)
endforeach()
