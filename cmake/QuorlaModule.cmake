# Helpers every library, module, test and benchmark of the client is declared with.
#
#   quorla_add_library(NAME ClientRuntime SOURCES ... [LINKS ...] [STATIC] [HIDDEN | INLINES_HIDDEN])
#   quorla_add_module(NAME HealthSettings SOURCES ... [LINKS ...])
#   quorla_add_tests(NAME clientruntime_tests SOURCES ... [LINKS ...])
#   quorla_test_needs(clientruntime_tests Login PatientAdmission)
#
# All of them share one precompiled header (cmake/QuorlaPch.h), built once by the
# target quorla_pch and reused, and they all carry the same Qt modules, so the
# header stays valid for every target.

set(QUORLA_VERSION_TEXT "${PROJECT_VERSION}")

add_library(quorla_base INTERFACE)
target_link_libraries(quorla_base INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::PrintSupport Qt6::Concurrent)
target_compile_definitions(quorla_base INTERFACE
  QUORLA_VERSION="${QUORLA_VERSION_TEXT}")
# Our tables are written with designated initializers that name only the members a row
# sets (the rest keep their defaults); -Wextra would warn of every member left out.
target_compile_options(quorla_base INTERFACE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers
  -Winvalid-pch)
if(QUORLA_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # In a unity batch each source is an included file, so GCC takes a class of one
  # source holding a type from its anonymous namespace for a header's doing.
  target_compile_options(quorla_base INTERFACE -Wno-subobject-linkage)
endif()

option(QUORLA_PCH "Compile with the shared precompiled header" ON)
add_library(quorla_pch STATIC ${CMAKE_CURRENT_LIST_DIR}/QuorlaPch.cpp)
target_link_libraries(quorla_pch PUBLIC quorla_base)
if(QUORLA_PCH)
  target_precompile_headers(quorla_pch PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QuorlaPch.h)
endif()
set_target_properties(quorla_pch PROPERTIES AUTOMOC OFF)

# Writes a generated file only when its text changes, so nothing rebuilds needlessly.
function(_quorla_write_if_changed file content)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${file} "${content}")
  endif()
endfunction()

# Every binary embeds a marker with its file version; GetAppVersion reads it back.
function(_quorla_version_source target out)
  set(src ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.cpp)
  string(MAKE_C_IDENTIFIER "${target}" ident)
  # file(WRITE), not file(CONFIGURE): the latter takes the marker's @...@ for
  # variables and leaves only "@@".
  set(content "// Generated: file version marker read by GetAppVersion.
extern \"C\" __attribute__((used, visibility(\"default\")))
const char quorla_file_version_${ident}[] = \"@@QUORLA-FILE-VERSION@@${QUORLA_VERSION_TEXT}@@\";
")
  _quorla_write_if_changed(${src} "${content}")
  set(${out} ${src} PARENT_SCOPE)
endfunction()

# Unity batches: every QUORLA_UNITY_BATCH of a target's own .cpp files are compiled as
# one unit that includes them by their path under the source root. (CMake's own unity
# build names them by absolute path, which puts the checkout's path into every compile
# and keeps a clean clone from reusing the cache.) A source with the property
# QUORLA_NO_UNITY, a generated one, or one left alone at the end compiles by itself.
function(_quorla_unity target)
  if(NOT QUORLA_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  set(pending "")
  set(batched "")
  set(units "")
  set(index 0)
  list(APPEND srcs "<end>")
  foreach(src IN LISTS srcs)
    set(flush FALSE)
    if(src STREQUAL "<end>")
      set(flush TRUE)
    elseif(src MATCHES "\\.cpp$")
      get_filename_component(abs "${src}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
      string(FIND "${abs}" "${CMAKE_BINARY_DIR}/" in_build)
      get_source_file_property(alone ${abs} QUORLA_NO_UNITY)
      if(NOT rel MATCHES "^\\.\\./" AND NOT in_build EQUAL 0 AND NOT alone)
        list(APPEND pending ${abs})
        list(LENGTH pending count)
        if(count EQUAL QUORLA_UNITY_BATCH)
          set(flush TRUE)
        endif()
      endif()
    endif()
    list(LENGTH pending count)
    if(flush AND count GREATER 1)
      set(content "// Generated: one unity unit of ${target}.\n")
      foreach(f IN LISTS pending)
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
        string(APPEND content "#include \"${rel}\"\n")
      endforeach()
      set(unit ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/unit_${index}.cpp)
      _quorla_write_if_changed(${unit} "${content}")
      list(APPEND units ${unit})
      list(APPEND batched ${pending})
      math(EXPR index "${index} + 1")
    endif()
    if(flush)
      set(pending "")
    endif()
  endforeach()
  if(units)
    set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${units})
  endif()
endfunction()

# A library or module that uses a symbol none of its links provides fails to link, instead
# of failing when the shell first loads it. (Not under the sanitizers: clang links their
# run-time into the programs only.)
function(_quorla_no_undefined target)
  if(NOT QUORLA_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# The shared libraries call their own (non-inline) functions directly: the loader binds
# none of those symbols at start, and vtables point at their own code without a lookup.
# Inline and template functions, data and everything else keep the usual binding, so an
# object or a function address is the same seen from any library or program.
# (lld has the option; GNU ld 2.40 has not, and with it nothing changes.)
include(CheckLinkerFlag)
set(bind_own -Wl,-Bsymbolic-non-weak-functions)
if(QUORLA_LINKER)
  list(PREPEND bind_own -fuse-ld=${QUORLA_LINKER})   # checked with the linker the build uses
endif()
check_linker_flag(CXX "${bind_own}" QUORLA_LINKER_HAS_BSYMBOLIC_NON_WEAK)
function(_quorla_bind_own_functions target)
  if(QUORLA_LINKER_HAS_BSYMBOLIC_NON_WEAK)
    target_link_options(${target} PRIVATE -Wl,-Bsymbolic-non-weak-functions)
  endif()
endfunction()

function(_quorla_common target)
  target_link_libraries(${target} PRIVATE quorla_base)
  if(QUORLA_PCH)
    target_precompile_headers(${target} REUSE_FROM quorla_pch)
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  _quorla_unity(${target})
endfunction()

# A shared library declared HIDDEN exports only what its headers mark with QUORLA_EXPORT
# (cmake/QuorlaExport.h): every class (`class QUORLA_EXPORT UpdateLog {`) and free function
# others use. The loader then binds fewer symbols, and calls inside the library go straight
# to their code. Something unmarked that another library, module, test or program uses
# fails to link (they all link with every symbol resolved), never at run time. Libraries
# many modules use stay visible by default.
function(_quorla_hidden target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A shared library declared INLINES_HIDDEN exports everything but its inline functions (those
# of its headers and of Qt's it uses): each library calls its own copy, so the loader binds
# none of them, and the libraries the program loads before sign-in start faster. Their
# static data (a function's static variable included) stays one for all the libraries.

function(quorla_add_library)
  cmake_parse_arguments(A "STATIC;HIDDEN;INLINES_HIDDEN" "NAME" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  _quorla_version_source(${A_NAME} ver)
  if(A_STATIC)
    add_library(${A_NAME} STATIC ${A_SOURCES})
  else()
    add_library(${A_NAME} SHARED ${A_SOURCES} ${ver})
    _quorla_no_undefined(${A_NAME})
    _quorla_bind_own_functions(${A_NAME})
    if(A_HIDDEN)
      _quorla_hidden(${A_NAME})
    elseif(A_INLINES_HIDDEN)
      set_target_properties(${A_NAME} PROPERTIES VISIBILITY_INLINES_HIDDEN ON)
    endif()
  endif()
  _quorla_common(${A_NAME})
  target_link_libraries(${A_NAME} PUBLIC quorla_base ${A_LINKS} PRIVATE ${A_PRIVATE_LINKS})
endfunction()

# A plug-in module: a MODULE library in Modules/, named as its deliverable with
# the extension the loader looks for ("HealthSettings.bpl"; found case-insensitively).
function(quorla_add_module)
  cmake_parse_arguments(A "" "NAME" "SOURCES;LINKS" ${ARGN})
  _quorla_version_source(${A_NAME} ver)
  add_library(${A_NAME} MODULE ${A_SOURCES} ${ver})
  _quorla_no_undefined(${A_NAME})
  _quorla_common(${A_NAME})
  target_link_libraries(${A_NAME} PRIVATE ${A_LINKS})
  set_target_properties(${A_NAME} PROPERTIES
    PREFIX "" SUFFIX ".bpl" OUTPUT_NAME ${A_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${QUORLA_MODULES_DIR})
  # Tests over every module (the catalogue tables check) build after each of them.
  set_property(GLOBAL APPEND PROPERTY QUORLA_MODULE_TARGETS ${A_NAME})
endfunction()

# Report designs a module prints with (.qrep files), copied into the module's own
# folder of Reportes/ beside the program (Reportes/<module>/) whenever they change, so
# the program and its demo find them and two modules' designs of one code never meet.
function(quorla_add_reports target)
  set(outs "")
  foreach(src ${ARGN})
    get_filename_component(name ${src} NAME)
    set(out ${QUORLA_PROGRAM_DIR}/Reportes/${target}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORLA_PROGRAM_DIR}/Reportes/${target}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
      DEPENDS ${src} VERBATIM)
    list(APPEND outs ${out})
  endforeach()
  if(outs)
    add_custom_target(${target}_reports ALL DEPENDS ${outs})
    add_dependencies(${target} ${target}_reports)
  endif()
endfunction()

# One GoogleTest executable per library or module, registered with CTest and run
# headless. testing/testmain gives it a main() with a QApplication.
#
# MODULE names the plug-in module a module's tests load: it is built first, and the
# libraries in LINKS stay in the test's process even when the test itself uses none of
# them (the module loads from the test's own program folder, where they do not lie).
function(quorla_add_tests)
  if(NOT QUORLA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "NAME;TIMEOUT;MODULE;SHARDS" "SOURCES;LINKS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  _quorla_common(${A_NAME})
  if(A_MODULE)
    add_dependencies(${A_NAME} ${A_MODULE})
    target_link_options(${A_NAME} PRIVATE LINKER:--no-as-needed)
  endif()
  target_link_libraries(${A_NAME} PRIVATE QuorlaTestMain ${A_LINKS} GTest::gtest GTest::gmock Qt6::Test)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GoogleTest's assertions guard their own "else", so "if (x) EXPECT_...;" is safe;
    # GCC cannot see that and would warn of an ambiguous else at each one.
    target_compile_options(${A_NAME} PRIVATE -Wno-dangling-else)
  endif()
  set_target_properties(${A_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUORLA_TESTS_DIR})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 600)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;QUORLA_TEST_BINARY_DIR=${CMAKE_BINARY_DIR};QUORLA_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(A_SHARDS GREATER 1)
    # A long suite runs as SHARDS parts of its tests (GoogleTest's sharding), each under
    # its own time limit; the parts share the suite's files, so they run one at a time.
    math(EXPR last "${A_SHARDS} - 1")
    foreach(i RANGE ${last})
      math(EXPR n "${i} + 1")
      add_test(NAME ${A_NAME}_${n} COMMAND ${A_NAME})
      set_tests_properties(${A_NAME}_${n} PROPERTIES TIMEOUT ${A_TIMEOUT} RESOURCE_LOCK ${A_NAME}
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${i}")
    endforeach()
  else()
    add_test(NAME ${A_NAME} COMMAND ${A_NAME})
    set_tests_properties(${A_NAME} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${env}")
  endif()
endfunction()

# A suite or bench that loads other modules at run time names them here, so that a build
# of that target alone builds them too. The check waits until the whole tree is configured:
# a module whose folder is configured after the suite's counts, and one that is not in the
# tree is left out.
function(quorla_test_needs target)
  foreach(dep ${ARGN})
    # A deferred call reads its arguments' variables when it runs: write their values in now.
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _quorla_test_needs_now [[${target}]] [[${dep}]])")
  endforeach()
endfunction()

function(_quorla_test_needs_now target dep)
  if(TARGET ${dep})
    add_dependencies(${target} ${dep})
  endif()
endfunction()

function(quorla_add_subdirectories)
  foreach(d ${ARGN})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
      set_property(GLOBAL APPEND PROPERTY QUORLA_ADDED_DIRS ${d})
    endif()
  endforeach()
endfunction()

# Business areas hold one directory per module; each is picked up when it has a
# CMakeLists.txt, in name order, unless it was added before (an area's shared libraries,
# which the modules named before them alphabetically need).
function(quorla_add_area_subdirectories)
  get_property(added GLOBAL PROPERTY QUORLA_ADDED_DIRS)
  foreach(area ${ARGN})
    file(GLOB subs LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${area}/*)
    list(SORT subs)
    foreach(d ${subs})
      if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${d} AND EXISTS ${CMAKE_SOURCE_DIR}/${d}/CMakeLists.txt AND NOT d IN_LIST added)
        add_subdirectory(${d})
      endif()
    endforeach()
  endforeach()
endfunction()
