# Helpers shared by every folder: one library per folder, one QtTest executable per suite.

# A layer compiles its sources in batches, one compiler run each: every source of a layer uses much the
# same inline code of Qt and of the layer's own headers, which each run would otherwise compile again
# (the layers' objects take about a third of the compiler time). Names a source keeps to itself must
# therefore differ from those of the other sources of its layer.
option(KX_UNITY "Compile each layer's sources in batches" ON)
set(KX_UNITY_BATCH 16)

# kx_add_library(<target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# Static unless BUILD_SHARED_LIBS is on (the test build sets it). A program links every layer it
# calls itself: with shared libraries, a layer's PRIVATE_LIBS do not reach it.
# Precompiled headers: see KxPch.cmake.
# The test build (Debug) compiles the layers that are glue between Qt's widgets, QML and the layers
# below (the windows, panels, dialogs, the share chooser, the voice agent, the session client)
# unoptimised: at -O1 under the sanitizers they took over half the layers' compile time, three times
# their -O0 cost, while the processor time of a suite or client is spent in Qt, the X server and the
# layers that code, decode, parse and carry the data, which keep -O1. The sanitizers check both alike.
set(KX_GLUE_LAYERS mainwindow qml wb_window wb_panels wb_media dialogs panels sessions prefs annotation
  web voip voipui desktop client session session_testshortcuts engine_share)
set(KX_GLUE_OPTIONS)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(KX_GLUE_OPTIONS -O0)
endif()

function(kx_add_library target)
  cmake_parse_arguments(A "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${target} ${A_SOURCES})
  target_link_libraries(${target} PUBLIC ${A_PUBLIC_LIBS} PRIVATE ${A_PRIVATE_LIBS})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON KX_LAYER ON)
  if(KX_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KX_UNITY_BATCH})
  endif()
  if(KX_GLUE_OPTIONS AND target IN_LIST KX_GLUE_LAYERS)
    target_compile_options(${target} PRIVATE ${KX_GLUE_OPTIONS})
  endif()
  kx_layer_pch(${target} ${A_SOURCES})
endfunction()

# A suite or fuzzer with one source file gets its meta-object code without AUTOMOC, whose step per
# program (a scan, a compiler run for moc's macros, and a compile of mocs_compilation.cpp, empty but
# for the precompiled header it loads) cost more than moc itself: moc runs on the source and on the
# headers the program lists, those that declare a class for it, into the "<source>.moc" the source
# includes at its end. Programs of several sources keep AUTOMOC. Called once the folder is read, so
# sources, includes and definitions added after the program's call are known.
set(KX_MOC_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KxMoc.cmake)
function(_kx_program_moc name)
  get_target_property(sources ${name} SOURCES)
  set(cpp)
  set(inputs)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE)
    if(source MATCHES "\\.(cpp|cxx|cc)$")
      list(APPEND cpp ${path})
      list(APPEND inputs ${path})
    elseif(source MATCHES "\\.(h|hpp|hxx)$")
      list(APPEND inputs ${path})
    endif()
  endforeach()
  list(LENGTH cpp count)
  if(NOT count EQUAL 1)
    return()
  endif()
  get_filename_component(base ${cpp} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
  set(output ${dir}/${base}.moc)
  set(parameters ${dir}/parameters)
  # Only the checkout's and the build's own folders: moc follows every include it can find, and
  # through Qt's and the system's headers it took two thirds of its time, for macros it knows itself.
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" source_re "${CMAKE_SOURCE_DIR}")
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" binary_re "${CMAKE_BINARY_DIR}")
  set(includes "$<FILTER:$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>,INCLUDE,^(${source_re}|${binary_re})(/|$)>")
  set(defines "$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>")
  file(GENERATE OUTPUT ${parameters}
    CONTENT "$<$<BOOL:${defines}>:-D$<JOIN:${defines},\n-D>\n>-I$<JOIN:$<REMOVE_DUPLICATES:${includes}>,\n-I>\n")
  list(JOIN inputs "$<SEMICOLON>" input_list)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt5::moc> -DPARAMETERS=${parameters} -DOUTPUT=${output}
      "-DINPUTS=${input_list}" -P ${KX_MOC_SCRIPT}
    DEPENDS ${cpp} ${inputs} ${parameters} ${KX_MOC_SCRIPT} Qt5::moc
    COMMENT "Generating ${base}.moc"
    VERBATIM)
  target_sources(${name} PRIVATE ${output})
  target_include_directories(${name} PRIVATE ${dir})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

# kx_add_test(<name> LABEL <folder> SOURCES ... [LIBS ...] [TIMEOUT s] [ENVIRONMENT VAR=value ...] [SERIAL]
#             [OWN_DISPLAY] [GL] [NO_SECRET_SERVICE])
# SERIAL: the test reads the screen, keyboard focus or other state of the one X server that all
# tests share, so it runs while no other test does.
# OWN_DISPLAY: the test grabs keys or the focus, or reads back the clipboard; it gets an X server of
# its own, so no other suite's window or copy can take them whatever runs beside it.
# NO_SECRET_SERVICE: the suite runs where no Secret Service answers (its session bus address leads
# nowhere), instead of with a keyring of its own.
# GL: the test needs OpenGL, which the test session leaves off (scripts/in-session). Mesa's software
# driver is unloaded before LeakSanitizer looks, so its leaks carry no module name; full stacks
# reach the suppressed GL libraries that called it, and our own leaks are still reported.
# The label is the folder under test, so `ctest -L engine-net` runs one layer.
# A suite is glue around the layers it tests, which keep their optimisation: unoptimised, it
# compiles in about half the time, and the sanitizers check every access of it all the same. (The
# suites' shared precompiled headers are built with these options too.)
set(KX_SUITE_OPTIONS)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(KX_SUITE_OPTIONS -O0)
endif()

# kx_add_test_support(<target> SOURCES ... [PUBLIC_LIBS ...]): a test bed several suites share, compiled
# once, as they are compiled: it is glue as they are. Each source includes its header's moc output
# ("moc_<header>.cpp"), so the header is compiled once, not again in a mocs_compilation.cpp.
function(kx_add_test_support target)
  cmake_parse_arguments(A "" "" "SOURCES;PUBLIC_LIBS" ${ARGN})
  kx_add_library(${target} SOURCES ${A_SOURCES} PUBLIC_LIBS ${A_PUBLIC_LIBS})
  if(KX_SUITE_OPTIONS)
    target_compile_options(${target} PRIVATE ${KX_SUITE_OPTIONS})
  endif()
endfunction()

# Every suite runs with a D-Bus session and a keyring of its own (protected settings are stored
# under the application's name, which many suites share), as it has a home of its own.
set(KX_OWN_KEYRING ${CMAKE_SOURCE_DIR}/scripts/own-keyring)
# A session bus address that leads nowhere: no Secret Service answers there.
set(KX_NO_SESSION_BUS "unix:path=/nonexistent/kx-no-bus")

function(kx_add_test name)
  cmake_parse_arguments(A "SERIAL;OWN_DISPLAY;GL;NO_SECRET_SERVICE" "LABEL;TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT KX_BUILD_TESTS)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${A_LIBS})
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _kx_program_moc [[${name}]])")
  if(KX_SUITE_OPTIONS)
    target_compile_options(${name} PRIVATE ${KX_SUITE_OPTIONS})
  endif()
  kx_suite_pch(${name})
  if(A_NO_SECRET_SERVICE)
    set(command)
    list(APPEND A_ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=${KX_NO_SESSION_BUS}")
  else()
    set(command ${KX_OWN_KEYRING})
  endif()
  if(A_OWN_DISPLAY)
    list(APPEND command ${CMAKE_SOURCE_DIR}/scripts/own-display)
  endif()
  add_test(NAME ${name} COMMAND ${command} $<TARGET_FILE:${name}>)
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  # QtTest's own watchdog ends a hung test function a little before ctest would kill the suite, and
  # prints every thread's stack (through gdb) first, so a rare hang shows where it waits.
  math(EXPR function_timeout_ms "(${A_TIMEOUT} - 20) * 1000")
  set_tests_properties(${name} PROPERTIES LABELS "${A_LABEL}" TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "KX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;QTEST_FUNCTION_TIMEOUT=${function_timeout_ms};${A_ENVIRONMENT}")
  if(A_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
  if(A_GL)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION
      "QT_XCB_GL_INTEGRATION=set:xcb_glx;LSAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
  endif()
endfunction()

# kx_add_fuzzer(<name> SOURCES ... LIBS ... [COVERS layer ...] [SECONDS n] [SEEDS file ...] [SEED_DIRS folder ...])
# Built only in the clang fuzzing configuration (beside the suites unless KX_BUILD_TESTS is off: one
# instrumented build serves both); each run is brief and bounded. The layers in LIBS, and those in
# COVERS (the layers below them whose code the parser under test runs as well), are compiled with
# libFuzzer's coverage hooks, which guide the fuzzer through their branches; no other layer nor any
# suite carries them (they cost a sixth of a compile and a call on every comparison). SEEDS are sample
# inputs the run starts from (read, never written). SEED_DIRS: folders of real samples (what our own
# encoders and writers produce, possibly made at build time), also only read; what the fuzzer finds
# goes to corpus/<name> in the build folder.
function(kx_add_fuzzer name)
  cmake_parse_arguments(A "" "SECONDS" "SOURCES;LIBS;COVERS;SEEDS;SEED_DIRS" ${ARGN})
  if(NOT KX_FUZZ)
    return()
  endif()
  foreach(lib IN LISTS A_LIBS A_COVERS)
    if(TARGET ${lib})
      get_target_property(layer ${lib} KX_LAYER)
      get_property(hooked GLOBAL PROPERTY KX_FUZZ_HOOKED)
      if(layer AND NOT lib IN_LIST hooked)
        target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
        set_property(GLOBAL APPEND PROPERTY KX_FUZZ_HOOKED ${lib})
      endif()
    endif()
  endforeach()
  # From our seeds, most fuzzers reach within 6 s all they reach in 15 s (from an empty corpus
  # folder, 6 s and 8 s ended within 1 % of each other's coverage for all but one); the few still
  # finding new paths then ask for more. Longer runs are for a fuzzing machine, not for every test run.
  if(NOT A_SECONDS)
    set(A_SECONDS 6)
  endif()
  add_executable(${name} ${A_SOURCES})
  add_dependencies(fuzzers ${name})
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _kx_program_moc [[${name}]])")
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set(seeds)
  if(A_SEEDS)
    string(REPLACE ";" "," seed_list "${A_SEEDS}")
    set(seeds "-seed_inputs=${seed_list}")
  endif()
  set(corpus)
  if(A_SEED_DIRS)
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
    file(MAKE_DIRECTORY ${corpus})
  endif()
  add_test(NAME ${name} COMMAND ${name} -max_total_time=${A_SECONDS} -rss_limit_mb=2048 -timeout=10 ${seeds}
    ${corpus} ${A_SEED_DIRS})
  set_tests_properties(${name} PROPERTIES LABELS "fuzz" TIMEOUT 300)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/KxPch.cmake)
