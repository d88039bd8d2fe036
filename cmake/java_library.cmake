# The game as a shared library for a Java host.

# A native method is exported under a name that holds its class path, and the activity's is a setting.
set(settings_file ${PROJECT_SOURCE_DIR}/src/host/settings.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${settings_file})
file(STRINGS ${settings_file} activity_setting REGEX "kActivityClass")
if(NOT activity_setting MATCHES "\"([A-Za-z0-9_/]+)\"")
    message(FATAL_ERROR "kActivityClass in ${settings_file} must be made of letters, digits, underscores and slashes")
endif()
string(REPLACE "_" "_1" activity_symbol ${CMAKE_MATCH_1})
string(REPLACE "/" "_" activity_symbol ${activity_symbol})
target_compile_definitions(jni PRIVATE VOSKARIN_ACTIVITY_PREFIX=Java_${activity_symbol}_)
target_link_libraries(jni PUBLIC JNI::JNI)

# voskarin_java_library(<target> <library name> [<source>...]): the game, and any further sources, for System.load.
function(voskarin_java_library target name)
    set(exports ${PROJECT_SOURCE_DIR}/src/jni/exports.map)
    add_library(${target} MODULE $<TARGET_OBJECTS:jni> ${ARGN})
    target_link_libraries(${target} PRIVATE jni)
    target_link_options(${target} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} LINK_DEPENDS ${exports})
endfunction()

# A sanitizer's runtime cannot be loaded into a running virtual machine.
if(NOT VOSKARIN_SANITIZE)
    voskarin_java_library(voskarin-jni voskarin)
endif()
