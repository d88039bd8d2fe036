# Fails if a file of src/ includes a layer that its own layer may not include. The compiler finds most such includes,
# but not one in a header that only the layers above compile, nor one that climbs out of a folder with "..".
#
#     cmake -DSOURCE=<src folder> -DRULES=<file> -P check_layers.cmake
#
# Each line of RULES names a layer and then the layers that it may include, itself first.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${RULES} rules)
set(layers "")
foreach(rule IN LISTS rules)
    string(REGEX REPLACE " .*" "" layer "${rule}")
    list(APPEND layers ${layer})
endforeach()

# Sets `result` to the folder of src/ that the include reaches, the way the compiler looks for it: a quoted one beside
# the including file first, then on the include path. Empty if it reaches no layer.
function(reached_layer result file included quoted)
    get_filename_component(folder ${file} DIRECTORY)
    if(quoted AND EXISTS ${folder}/${included})
        get_filename_component(found ${folder}/${included} ABSOLUTE)
        file(RELATIVE_PATH found ${SOURCE} ${found})
    else()
        # Lexically, as "engine/../board/x.h" reaches board through the link that the include path holds.
        get_filename_component(found ${SOURCE}/${included} ABSOLUTE)
        file(RELATIVE_PATH found ${SOURCE} ${found})
    endif()
    string(REGEX REPLACE "/.*" "" top "${found}")
    if(top STREQUAL ".." OR top IN_LIST layers)
        set(${result} ${top} PARENT_SCOPE)
    else()
        set(${result} "" PARENT_SCOPE)
    endif()
endfunction()

set(upward "")
foreach(rule IN LISTS rules)
    string(REPLACE " " ";" allowed "${rule}")
    list(GET allowed 0 layer)
    file(GLOB_RECURSE files ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*" "\\1" included "${line}")
            string(REGEX MATCH "\"" quoted "${line}")
            reached_layer(top ${file} ${included} "${quoted}")
            if(top AND NOT top IN_LIST allowed)
                file(RELATIVE_PATH shown ${SOURCE} ${file})
                string(APPEND upward "\n  src/${shown} includes \"${included}\", but ${layer} may not include ${top}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(upward)
    message(FATAL_ERROR "Includes that go against the layers:${upward}")
endif()
