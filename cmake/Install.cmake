# The programs find their content beside their own folder, so both go under lib/tessel, with links in bin.
include(GNUInstallDirs)
set(home lib/tessel)

install(TARGETS tessel tessel-dialogs tessel-levels DESTINATION ${home}/bin)
install(FILES ${CMAKE_BINARY_DIR}/content.zip DESTINATION ${home})
install(DIRECTORY ${CMAKE_BINARY_DIR}/content DESTINATION ${home})

# Only the game starts tessel-dialogs, so it needs no link.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/links)
foreach(program tessel tessel-levels)
  file(CREATE_LINK ../${home}/bin/${program} ${CMAKE_BINARY_DIR}/links/${program} SYMBOLIC)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/links/ DESTINATION bin)

install(FILES packaging/tessel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/content/icon.png RENAME tessel.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
