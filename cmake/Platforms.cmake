# Each platform is a small target of its own beside the platform layer, which holds the interfaces and the start-up
# that they all share: a program picks its platform by linking it. They are objects rather than archives, so that the
# platform's definitions are there whatever the order in which the linker reads the layers.
function(add_platform name)
    add_library(${name}_platform OBJECT)
    foreach(file ${ARGN})
        target_sources(${name}_platform PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/${file})
    endforeach()
    target_link_libraries(${name}_platform PUBLIC platform PRIVATE PkgConfig::SDL PkgConfig::AUDIO)
endfunction()

if(EMSCRIPTEN)
    # The page, which the browser calls each frame.
    add_platform(web web/Application.cpp web/SoundOutput.cpp)
    # The tests and the bot under Node, which has the browser's OpenAL but no page to sound in.
    add_platform(node node/Application.cpp web/SoundOutput.cpp)
else()
    add_platform(desktop desktop/Application.cpp desktop/SoundOutput.cpp)
endif()
