# The game finds its data at ../share/duskhold from wherever the program lies, so the installed tree can be moved.

install(TARGETS duskhold DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/ DESTINATION share/duskhold)
install(FILES ${PROJECT_BINARY_DIR}/data/Graphics/Brand/icon.png
        DESTINATION share/icons/hicolor/512x512/apps RENAME duskhold.png)

# Filled in while installing, since `cmake --install --prefix` may choose another prefix.
install(CODE "configure_file([[${PROJECT_SOURCE_DIR}/packaging/duskhold.desktop.in]]
                             [[${PROJECT_BINARY_DIR}/duskhold.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/duskhold.desktop DESTINATION share/applications)
