# Test helpers: one ctest per test binary, each carrying the environment that scripts/test uses,
# so that a bare `ctest` in the build tree behaves the same.
if(KALDUR_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)

  # A German locale, generated into the build tree, proves that files and parsing are locale-free.
  set(KALDUR_LOCPATH ${CMAKE_BINARY_DIR}/locale)
  if(NOT EXISTS ${KALDUR_LOCPATH}/de_DE.UTF-8)
    file(MAKE_DIRECTORY ${KALDUR_LOCPATH})
    execute_process(COMMAND localedef -i de_DE -f UTF-8 ${KALDUR_LOCPATH}/de_DE.UTF-8
                    RESULT_VARIABLE _localedef_result OUTPUT_QUIET ERROR_QUIET)
    if(NOT EXISTS ${KALDUR_LOCPATH}/de_DE.UTF-8)
      message(WARNING "localedef could not generate de_DE.UTF-8; the locale tests will fail")
    endif()
  endif()

  set(KALDUR_TEST_ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen"
      "LOCPATH=${KALDUR_LOCPATH}"
      "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1"
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
      "KALDUR_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "KALDUR_RUNTIME_DIR=${KALDUR_RUNTIME_DIR}")
endif()

# kaldur_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI])
# GUI tests get a main that creates the QApplication (offscreen) before the tests run.
function(kaldur_add_test name)
  if(NOT KALDUR_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_GUI)
    target_link_libraries(${name} PRIVATE ${T_LIBS} gui_test_main Qt6::Test GTest::gtest GTest::gmock)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${KALDUR_TEST_ENVIRONMENT}")
endfunction()

# kaldur_tests_in(PREFIX LIBS lib1 lib2 [GUI_LIBS lib3] [SUPPORT_LIBRARY name])
# Every tests/*_test.cpp of the calling folder goes into one binary PREFIX_tests; every
# tests/*_gui_test.cpp into PREFIX_gui_tests, which runs with a QApplication on the offscreen
# platform. The sources of tests/support go into both binaries or, with SUPPORT_LIBRARY, into a
# static library of that name that other folders' tests link too. New test files need no CMake
# change.
function(kaldur_tests_in prefix)
  if(NOT KALDUR_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "SUPPORT_LIBRARY" "LIBS;GUI_LIBS" ${ARGN})
  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  file(GLOB _gui CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_gui_test.cpp)
  file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  if(T_SUPPORT_LIBRARY)
    add_library(${T_SUPPORT_LIBRARY} STATIC ${_support})
    target_link_libraries(${T_SUPPORT_LIBRARY} PUBLIC ${T_LIBS})
    set(_support)
    list(APPEND T_LIBS ${T_SUPPORT_LIBRARY})
  endif()
  set(_plain ${_all})
  if(_gui)
    list(REMOVE_ITEM _plain ${_gui})
  endif()
  if(_plain)
    kaldur_add_test(${prefix}_tests SOURCES ${_plain} ${_support} LIBS ${T_LIBS})
  endif()
  if(_gui)
    kaldur_add_test(${prefix}_gui_tests GUI SOURCES ${_gui} ${_support} LIBS ${T_LIBS} ${T_GUI_LIBS})
  endif()
endfunction()

# kaldur_library(NAME DIR dir [QT] [EXCLUDE a.cpp ...] LIBS ...): a static library of every
# dir/*.cpp but the EXCLUDE ones (a program's main.cpp beside its window code), an interface
# library while the folder has no sources yet. Libraries without QT cannot include Qt.
function(kaldur_library name)
  cmake_parse_arguments(L "QT" "DIR" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  foreach(_excluded ${L_EXCLUDE})
    list(REMOVE_ITEM _src ${L_DIR}/${_excluded})
  endforeach()
  if(_src)
    add_library(${name} STATIC ${_src})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
    if(L_QT)
      target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
      set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_LIBS})
    if(L_QT)
      target_link_libraries(${name} INTERFACE Qt6::Widgets Qt6::PrintSupport)
    endif()
  endif()
endfunction()
