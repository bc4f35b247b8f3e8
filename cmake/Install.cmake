# An installed game finds its data as the built one does, at ../share/tavrin from its own folder.

install(TARGETS tavrin tavrin-leaderboard DESTINATION bin)
foreach(baked ${TAVRIN_BAKED_FOLDERS})
  install(DIRECTORY ${TAVRIN_DATA_DIR}/${baked} DESTINATION share/tavrin PATTERN ".*" EXCLUDE)
endforeach()
install(DIRECTORY content/tables content/text DESTINATION share/tavrin)
install(FILES ${TAVRIN_DATA_DIR}/required.txt DESTINATION share/tavrin)
install(FILES packaging/tavrin.desktop DESTINATION share/applications)
install(FILES ${TAVRIN_DATA_DIR}/art/app/icon.png DESTINATION share/pixmaps RENAME tavrin.png)
install(FILES README.md CREDITS.md DESTINATION share/doc/tavrin)
