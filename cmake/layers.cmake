# How a folder of src/ becomes a library.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Links a target with libraries that pkg-config knows.
function(voskarin_link_packages target)
    foreach(package IN LISTS ARGN)
        if(NOT TARGET PkgConfig::${package})
            pkg_check_modules(${package} REQUIRED IMPORTED_TARGET GLOBAL ${package})
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# Sets `result` to the sources in and beneath a folder.
function(voskarin_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# voskarin_layer(<name> [INCLUDES <layer>...] [PACKAGES <package>...])
#
# src/ itself is on no include path. Each layer exports a folder that holds nothing but a link to its own sources, so
# "<layer>/x.h" is found only by those who may include that layer, and an upward include does not compile.
function(voskarin_layer name)
    cmake_parse_arguments(LAYER "" "" "INCLUDES;PACKAGES" ${ARGN})
    set(folder ${PROJECT_SOURCE_DIR}/src/${name})
    set(exported ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${exported})
    file(CREATE_LINK ${folder} ${exported}/${name} SYMBOLIC)

    voskarin_sources(sources ${folder})
    list(REMOVE_ITEM sources ${folder}/main.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${exported})
    target_link_libraries(${name} PUBLIC ${LAYER_INCLUDES} Threads::Threads)
    voskarin_link_packages(${name} ${LAYER_PACKAGES})

    set_target_properties(${name} PROPERTIES VOSKARIN_INCLUDES "${LAYER_INCLUDES}" VOSKARIN_PACKAGES "${LAYER_PACKAGES}")
    set_property(GLOBAL APPEND PROPERTY VOSKARIN_LAYERS ${name})
endfunction()

# Sets `result` to the layers that `name` may include, itself first.
function(voskarin_reachable_layers result name)
    set(reachable ${name})
    get_target_property(beneath ${name} VOSKARIN_INCLUDES)
    foreach(layer IN LISTS beneath)
        voskarin_reachable_layers(below ${layer})
        list(APPEND reachable ${below})
    endforeach()
    list(REMOVE_DUPLICATES reachable)
    set(${result} ${reachable} PARENT_SCOPE)
endfunction()

# Has every build check the includes of all layers, once they are declared (cmake/check_layers.cmake).
function(voskarin_check_layers)
    get_property(layers GLOBAL PROPERTY VOSKARIN_LAYERS)
    set(rules "")
    set(checked "")
    foreach(layer IN LISTS layers)
        voskarin_reachable_layers(reachable ${layer})
        list(JOIN reachable " " line)
        string(APPEND rules "${line}\n")
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.h
             ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
        list(APPEND checked ${files})
    endforeach()

    set(folder ${PROJECT_BINARY_DIR}/layers)
    file(WRITE ${folder}/rules.txt "${rules}")
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
    add_custom_command(
        OUTPUT ${folder}/checked
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/src -DRULES=${folder}/rules.txt -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}/checked
        DEPENDS ${checked} ${script} ${folder}/rules.txt
        COMMENT "Checking that no layer includes one above it"
        VERBATIM)
    add_custom_target(layer_check ALL DEPENDS ${folder}/checked)
    foreach(layer IN LISTS layers)
        add_dependencies(${layer} layer_check)
    endforeach()
endfunction()
