# The browser build: the same program, compiled by emscripten against the libraries that scripts/web built, and laid
# out as a page with its assets packed beside it.

set(SOULSTRIDE_WEB_LIBRARIES "" CACHE PATH "Where scripts/web installed the libraries built for the browser")
set(SOULSTRIDE_BAKED "" CACHE PATH "The desktop build's baked/ folder: the sheets of art and the fonts")
set(SOULSTRIDE_PAGE "${CMAKE_BINARY_DIR}/page" CACHE PATH "Where the page is laid out")
cmake_path(SET test_libraries NORMALIZE "${SOULSTRIDE_WEB_LIBRARIES}/../googletest/prefix")
set(SOULSTRIDE_WEB_TEST_LIBRARIES ${test_libraries} CACHE PATH "Where scripts/web --test installed GoogleTest")
if(NOT EXISTS ${SOULSTRIDE_WEB_LIBRARIES}/lib/pkgconfig/sdl2.pc)
    message(FATAL_ERROR "The libraries for the browser are missing; scripts/web builds them.")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH ${SOULSTRIDE_WEB_LIBRARIES} ${SOULSTRIDE_WEB_TEST_LIBRARIES})
list(APPEND CMAKE_PREFIX_PATH ${SOULSTRIDE_WEB_LIBRARIES} ${SOULSTRIDE_WEB_TEST_LIBRARIES})
set(ENV{PKG_CONFIG_LIBDIR} "${SOULSTRIDE_WEB_LIBRARIES}/lib/pkgconfig:${CMAKE_BINARY_DIR}/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# The libraries are static, so each one's own dependencies are linked too.
set(PKG_CONFIG_ARGN --static)
# emscripten's OpenAL, which plays through Web Audio, comes without a package description, and so do SDL's image and
# font libraries when they are built for it.
file(WRITE ${CMAKE_BINARY_DIR}/pkgconfig/openal.pc
     "Name: openal\nDescription: OpenAL on Web Audio\nVersion: 1.1\nLibs: -lopenal\n")
foreach(library "SDL2_image;sdl2 libwebp" "SDL2_ttf;sdl2 freetype2 harfbuzz")
    list(GET library 0 name)
    list(GET library 1 requires)
    file(WRITE ${CMAKE_BINARY_DIR}/pkgconfig/${name}.pc
         "Name: ${name}\nDescription: ${name} for the browser\nVersion: 2\nRequires: ${requires}\n"
         "Libs: -L${SOULSTRIDE_WEB_LIBRARIES}/lib -l${name}\nCflags: -I${SOULSTRIDE_WEB_LIBRARIES}/include/SDL2\n")
endforeach()
# They are written anew at each configuration, so what an older one said is read again.
unset(__pkg_config_checked_SDL CACHE)
# The header-only libraries are the desktop's own headers, copied beside the others.
foreach(package glm nlohmann_json)
    set(config ${CMAKE_BINARY_DIR}/packages/${package})
    file(WRITE ${config}/${package}Config.cmake
         "add_library(${package}::${package} INTERFACE IMPORTED)\n"
         "set_target_properties(${package}::${package} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "
         "${SOULSTRIDE_WEB_LIBRARIES}/include)\n")
    set(${package}_DIR ${config})
endforeach()

# What the older standard library lacks; it comes before the library's own headers.
add_compile_options(-isystem ${CMAKE_SOURCE_DIR}/compat)
# Its coroutines live under std::experimental, where this compiler finds them with a warning that they will move.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Damaged files are told apart by the JSON reader's exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its last steps need node modules that Debian keeps there.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The desktop build bakes the art; the page packs what it made.
add_custom_target(baked)
if(NOT EXISTS ${SOULSTRIDE_BAKED}/art OR NOT EXISTS ${SOULSTRIDE_BAKED}/../page-art
   OR NOT EXISTS ${SOULSTRIDE_BAKED}/../page-fonts)
    message(FATAL_ERROR "No baked art in ${SOULSTRIDE_BAKED}; scripts/web bakes it with the desktop build.")
endif()

# Lays out a page in `folder`: our own HTML, CSS and script beside the program, its WebAssembly and its packed files.
function(add_page target folder)
    set(pre_js ${CMAKE_SOURCE_DIR}/web/storage.js ${CMAKE_SOURCE_DIR}/web/packs/packs.js)
    target_link_libraries(${target} PRIVATE web_platform)
    # The sheets are the desktop's made smaller, where that doesn't show, in page-art/ beside baked/, and so is the
    # heading font, in page-fonts/.
    cmake_path(SET page_art NORMALIZE "${SOULSTRIDE_BAKED}/../page-art")
    cmake_path(SET page_fonts NORMALIZE "${SOULSTRIDE_BAKED}/../page-fonts")
    file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/data/* ${CMAKE_SOURCE_DIR}/assets/text/*
         ${CMAKE_SOURCE_DIR}/assets/audio/music/* ${CMAKE_SOURCE_DIR}/assets/audio/sounds/* ${SOULSTRIDE_BAKED}/*
         ${page_art}/* ${page_fonts}/*)
    # What the title screen needs comes with the page; the rest follows in packs, one for each later world, while the
    # game runs.
    set(first ${CMAKE_BINARY_DIR}/packs/${target})
    set(list ${CMAKE_SOURCE_DIR}/web/packs/packs.json)
    set(packer ${CMAKE_SOURCE_DIR}/web/packs/pack.py)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(
        OUTPUT ${first}.done
        COMMAND python3 ${packer} ${list} ${first} ${folder} assets/data=${CMAKE_SOURCE_DIR}/assets/data
                assets/text=${CMAKE_SOURCE_DIR}/assets/text assets/audio/music=${CMAKE_SOURCE_DIR}/assets/audio/music
                assets/audio/sounds=${CMAKE_SOURCE_DIR}/assets/audio/sounds baked=${SOULSTRIDE_BAKED}
                baked/art=${page_art} baked/fonts=${page_fonts}
        COMMAND ${CMAKE_COMMAND} -E touch ${first}.done
        DEPENDS ${packed} ${list} ${packer}
        COMMENT "Packing the files for ${folder}")
    add_custom_target(${target}_packs DEPENDS ${first}.done)
    add_dependencies(${target} ${target}_packs)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder} OUTPUT_NAME soulstride SUFFIX .js
                                               LINK_DEPENDS "${pre_js};${first}.done")
    target_link_options(${target} PRIVATE
        -O2
        -sUSE_SDL=0
        -sENVIRONMENT=web
        -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=64MB
        -sFORCE_FILESYSTEM=1
        -sEXIT_RUNTIME=0
        -sEXPORTED_RUNTIME_METHODS=ccall
        "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js"
        "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/packs/packs.js"
        "SHELL:--preload-file ${first}@/game")
    file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
    set(icons ${SOULSTRIDE_BAKED}/../icons/icon-192.png ${SOULSTRIDE_BAKED}/../icons/icon-512.png
              ${SOULSTRIDE_BAKED}/../icons/icon-maskable-512.png)
    set(worker ${CMAKE_SOURCE_DIR}/web/offline/worker.js)
    set(stamp ${CMAKE_SOURCE_DIR}/web/offline/stamp.py)
    # The service worker comes last: its version is made from everything else in the folder.
    add_custom_target(${target}_page ALL
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${icons} ${folder}
        COMMAND python3 ${stamp} ${worker} ${folder}
        DEPENDS ${target} ${page_files} ${icons} ${worker} ${stamp}
        COMMENT "Laying out the page in ${folder}")
endfunction()

# A program that Node runs rather than a page: the tests, and whatever else needs no display. It reads and writes the
# real disk, as the desktop's does, so temporary folders work as there, and it finds `assets/` and `baked/` beside it
# in `node/`. Its platform is Node's: no window, no sound, one thread.
set(node_folder ${CMAKE_BINARY_DIR}/node)
file(MAKE_DIRECTORY ${node_folder})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${node_folder}/assets SYMBOLIC)
file(CREATE_LINK ${SOULSTRIDE_BAKED} ${node_folder}/baked SYMBOLIC)
function(add_node_program target)
    target_link_libraries(${target} PRIVATE node_platform)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${node_folder} SUFFIX .js)
    target_link_options(${target} PRIVATE
        -O2
        -sUSE_SDL=0
        -sENVIRONMENT=node
        -sNODERAWFS=1
        -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=64MB
        -sEXIT_RUNTIME=1)
endfunction()
