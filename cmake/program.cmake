# The program that people play, and how it is installed.

include(GNUInstallDirs)
set(installed_assets ${CMAKE_INSTALL_DATADIR}/voskarin)

add_executable(voskarin src/desktop/main.cpp)
target_link_libraries(voskarin PRIVATE desktop)

# Relative to the program, so that the installed tree works under any prefix.
file(RELATIVE_PATH program_to_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/voskarin)
target_compile_definitions(voskarin PRIVATE VOSKARIN_INSTALLED_ASSETS="${program_to_assets}/")

install(TARGETS voskarin)
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data/ DESTINATION ${installed_assets} PATTERN .packed EXCLUDE)
install(FILES src/desktop/voskarin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/icon.svg RENAME voskarin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
