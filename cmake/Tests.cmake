if(EMSCRIPTEN)
    # The browser's compiler builds the tests once scripts/web --test has built GoogleTest for it; the bot needs none.
    find_package(GTest QUIET)
else()
    find_package(GTest REQUIRED)
endif()

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(support STATIC ${support_sources})
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC game)
add_dependencies(support baked)

add_executable(soulstride_playthrough tests/programs/Playthrough.cpp)
target_link_libraries(soulstride_playthrough PRIVATE support)
add_executable(soulstride_bench_numbers bench/Numbers.cpp)
target_link_libraries(soulstride_bench_numbers PRIVATE rules)
if(EMSCRIPTEN)
    add_node_program(soulstride_bench_numbers)
    # The bot's play under Node, which must keep pace with the desktop's; it says how far the memory grew.
    add_node_program(soulstride_playthrough)
    target_link_options(soulstride_playthrough PRIVATE -sEXPORTED_FUNCTIONS=_main,_sbrk
        "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tests/programs/MemoryAtExit.js")
    set_property(TARGET soulstride_playthrough APPEND PROPERTY LINK_DEPENDS
                 ${CMAKE_SOURCE_DIR}/tests/programs/MemoryAtExit.js)
    if(NOT GTest_FOUND)
        return()
    endif()
endif()

# Objects, not an archive: nothing refers to a shot but the list that it enters itself into.
file(GLOB shot_sources CONFIGURE_DEPENDS tests/shots/*Shots.cpp)
add_library(shots OBJECT ${shot_sources})
target_link_libraries(shots PUBLIC support)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*Test.cpp)
add_executable(soulstride_tests ${test_sources})
target_link_libraries(soulstride_tests PRIVATE shots GTest::gmock GTest::gtest_main)
set_source_files_properties(tests/platform/SoundDeviceTest.cpp
    PROPERTIES COMPILE_DEFINITIONS SOULSTRIDE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
set_source_files_properties(tests/core/save/DesktopSaveTest.cpp
    PROPERTIES COMPILE_DEFINITIONS SOULSTRIDE_DESKTOP_SAVE="${CMAKE_SOURCE_DIR}/tests/core/save/desktop")

# In the browser's build the same tests run under Node, through scripts/web --test.
if(EMSCRIPTEN)
    add_node_program(soulstride_tests)
    return()
endif()

enable_testing()
include(GoogleTest)
gtest_discover_tests(soulstride_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)

add_executable(soulstride_shots tests/programs/Screenshots.cpp)
target_link_libraries(soulstride_shots PRIVATE shots)

add_executable(soulstride_bench bench/Bench.cpp bench/Launches.cpp)
target_link_libraries(soulstride_bench PRIVATE support)
add_executable(soulstride_bench_reading bench/Reading.cpp)
target_link_libraries(soulstride_bench_reading PRIVATE support)

add_executable(soulstride_soak tests/programs/Soak.cpp)
target_link_libraries(soulstride_soak PRIVATE support)
add_dependencies(soulstride_soak soulstride)

foreach(program soulstride_playthrough soulstride_tests soulstride_shots soulstride_bench soulstride_bench_reading
                soulstride_bench_numbers soulstride_soak)
    target_link_libraries(${program} PRIVATE desktop_platform)
endforeach()
