# Lays out what the program reads beside it: `assets/`, and `baked/` with the sheets of art and the fonts.

pkg_check_modules(BAKER REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml stb)
file(GLOB baker_sources CONFIGURE_DEPENDS tools/baker/*.cpp)
add_executable(baker ${baker_sources})
target_compile_options(baker PRIVATE -O2)
target_link_libraries(baker PRIVATE PkgConfig::BAKER nlohmann_json::nlohmann_json fmt::fmt)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/art/*.svg)
foreach(drawing ${drawings})
    string(REGEX REPLACE "\\.svg$" "" stem ${CMAKE_BINARY_DIR}/baked/${drawing})
    add_custom_command(
        OUTPUT ${stem}.png ${stem}.json
        COMMAND baker ${CMAKE_SOURCE_DIR}/assets/${drawing} ${stem}
        DEPENDS baker assets/${drawing}
        COMMENT "Baking ${drawing}")
    list(APPEND sheets ${stem}.png)
    # The page's copy, made smaller where that doesn't show, with how alike it looks beside it.
    string(REGEX REPLACE "^art/" "" sheet ${drawing})
    string(REGEX REPLACE "\\.svg$" "" sheet ${sheet})
    get_filename_component(kind ${sheet} DIRECTORY)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/page-art/${sheet}.png ${CMAKE_BINARY_DIR}/page-art-likeness/${sheet}.txt
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/page-art-likeness/${kind}
        COMMAND ${CMAKE_SOURCE_DIR}/tools/page-art $<TARGET_FILE:baker> ${stem}.png
                ${CMAKE_BINARY_DIR}/page-art/${sheet}.png ${CMAKE_BINARY_DIR}/page-art-likeness/${sheet}.txt
        DEPENDS baker ${stem}.png tools/page-art
        COMMENT "Making ${sheet} smaller for the page")
    list(APPEND page_sheets ${CMAKE_BINARY_DIR}/page-art/${sheet}.png)
endforeach()
add_custom_target(page_art DEPENDS ${page_sheets})
# The page's icons: the title's winged gem on the page's own colour. The maskable one keeps it inside the safe circle.
set(emblem ${CMAKE_SOURCE_DIR}/assets/art/ui/title.svg)
set(icons ${CMAKE_BINARY_DIR}/icons)
foreach(icon "icon-192;192;0.86" "icon-512;512;0.86" "icon-maskable-512;512;0.6")
    list(GET icon 0 name)
    list(GET icon 1 side)
    list(GET icon 2 share)
    add_custom_command(
        OUTPUT ${icons}/${name}.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}
        COMMAND baker --icon ${emblem} emblem ${side} ${share} 140d1c ${icons}/${name}.png
        DEPENDS baker ${emblem}
        COMMENT "Drawing the page's ${name}")
    list(APPEND sheets ${icons}/${name}.png)
endforeach()
add_custom_target(baked DEPENDS ${sheets})

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

set(fonts ${CMAKE_BINARY_DIR}/baked/fonts)
file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/text/*)
file(COPY /usr/share/fonts/opentype/cabin/Cabin-SemiBold.otf /usr/share/fonts/opentype/cabin/Cabin-Bold.otf
          /usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf DESTINATION ${fonts})
foreach(family cabin vollkorn)
    configure_file(/usr/share/doc/fonts-${family}/copyright ${fonts}/${family}-licence.txt COPYONLY)
endforeach()
# The page's copy of the heading font, with the glyphs that the game can write.
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/page-fonts/Vollkorn-Bold.ttf
    COMMAND ${CMAKE_SOURCE_DIR}/tools/page-font ${fonts}/Vollkorn-Bold.ttf ${CMAKE_BINARY_DIR}/page-fonts/Vollkorn-Bold.ttf
    DEPENDS ${fonts}/Vollkorn-Bold.ttf tools/page-font ${texts}
    COMMENT "Making the heading font smaller for the page")
add_custom_target(page_font DEPENDS ${CMAKE_BINARY_DIR}/page-fonts/Vollkorn-Bold.ttf)
