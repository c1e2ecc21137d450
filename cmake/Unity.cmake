# Combined compilation: a target's sources are compiled a few at a time in one unit, which saves
# parsing the same headers and generating the same inline code again for every file (most of a
# clean build). Files are combined only with files of their own folder, so what one folder adds
# never changes how another is compiled, and never with a file that defines a same-named thing at
# its top level (an anonymous-namespace helper, a file-local constant, a macro): such a pair would
# fail to compile together or, worse, quietly call the other file's overload.

option(QUILLANE_UNITY "Compile each folder's sources in combined units (much faster clean builds)" ON)
set(QUILLANE_UNITY_BATCH 8 CACHE STRING "Most source files in one combined unit")

# _quillane_top_level_names(file out directives_out): the names a source file defines or declares at
# its top level, and the namespaces its top-level using-directives open. The code is formatted with
# namespace contents unindented, so every top-level line starts at column 0 and member definitions
# are qualified (Class::name) or indented: both are left out. Erring on the side of too many names
# only makes more, smaller units.
function(_quillane_top_level_names file out directives_out)
  # A top-level line starts with a name, a preprocessor line, an attribute or a qualified type
  # (::testing::AssertionResult check(...)).
  file(STRINGS ${file} lines REGEX "^([A-Za-z_#:]|\\[\\[)")
  set(names)
  set(directives)
  foreach(l IN LISTS lines)
    # Attributes before a declaration name nothing.
    string(REGEX REPLACE "^(__attribute__\\(\\([^ ]*\\)\\)|\\[\\[[^]]*\\]\\])[ \t]*" "" l "${l}")
    if(l MATCHES "^#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(l MATCHES "^#")
      # Other preprocessor lines (#if defined(...), #include) define nothing.
    elseif(l MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(l MATCHES "^using namespace[ \t]+([A-Za-z_:][A-Za-z0-9_:]*)")
      # It brings names no scan sees (a Step of the namespace would meet another file's Step), so
      # such a file shares a unit only with files opening the very same namespaces.
      list(APPEND directives ${CMAKE_MATCH_1})
    elseif(l MATCHES "^(namespace|using)[ \t]")
      # A named namespace opens a scope and a using-declaration may come again: neither defines.
    elseif(l MATCHES "^(enum class|enum struct|struct|class|union|enum|typedef .*)[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names ${CMAKE_MATCH_2})
    elseif(l MATCHES "^[A-Z][A-Z0-9_]*\\(")
      # A macro at the start of a line (TEST, TEST_F, INSTANTIATE_TEST_SUITE_P): its names are
      # unique in the program already.
    elseif(l MATCHES "^([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
      # A function whose return type stands on the line before.
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(l MATCHES "^[^(=]*[^A-Za-z0-9_:~]([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(l MATCHES "^[^(=]*[^A-Za-z0-9_:~]([A-Za-z_][A-Za-z0-9_]*)[ \t]*(=|\\{|;|\\[)")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  list(REMOVE_ITEM names main)
  list(REMOVE_DUPLICATES directives)
  list(SORT directives)
  set(${out} ${names} PARENT_SCOPE)
  set(${directives_out} "${directives}" PARENT_SCOPE)
endfunction()

# _quillane_unity_plan(source...): sets QUILLANE_UNITS to the units' names and QUILLANE_UNIT_<name>
# to each unit's sources, in order. A source goes to the first unit of its folder that has room,
# opens the same namespaces with using-directives and shares no top-level name with it.
function(_quillane_unity_plan)
  set(units)
  foreach(src IN LISTS ARGN)
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${rel}" base)
    _quillane_top_level_names(${src} names directives)
    set(i 0)
    set(placed FALSE)
    while(NOT placed)
      set(u ${base}_${i})
      if(NOT u IN_LIST units)
        list(APPEND units ${u})
        set(_files_${u})
        set(_names_${u})
        set(_directives_${u} "${directives}")
      endif()
      list(LENGTH _files_${u} count)
      set(placed TRUE)
      if(count GREATER_EQUAL QUILLANE_UNITY_BATCH OR NOT "${_directives_${u}}" STREQUAL "${directives}")
        set(placed FALSE)
      else()
        foreach(n IN LISTS names)
          if(n IN_LIST _names_${u})
            set(placed FALSE)
            break()
          endif()
        endforeach()
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
    list(APPEND _files_${u} ${src})
    list(APPEND _names_${u} ${names})
  endforeach()
  set(QUILLANE_UNITS ${units} PARENT_SCOPE)
  foreach(u IN LISTS units)
    set(QUILLANE_UNIT_${u} ${_files_${u}} PARENT_SCOPE)
  endforeach()
endfunction()

# quillane_unity(target source...): compiles the target's sources in combined units as above. A unit
# is a generated file in the build folder that includes its sources by their path in the tree (so the
# compiler cache finds it again from another clone); a file alone in its unit is compiled as it is.
function(quillane_unity target)
  if(NOT QUILLANE_UNITY)
    return()
  endif()
  _quillane_unity_plan(${ARGN})
  set(generated)
  foreach(u IN LISTS QUILLANE_UNITS)
    set(files ${QUILLANE_UNIT_${u}})
    list(LENGTH files count)
    if(count LESS 2)
      continue()
    endif()
    set(content "// Generated by cmake/Unity.cmake: these sources compiled as one unit.\n")
    foreach(src IN LISTS files)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
      string(APPEND content "#include \"${rel}\"\n")
    endforeach()
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${target}.unity/${u}.cpp)
    # Written only when its list changes, so an unchanged unit is not compiled again.
    file(CONFIGURE OUTPUT ${unit} CONTENT "${content}" @ONLY)
    set_source_files_properties(${files} PROPERTIES HEADER_FILE_ONLY ON)
    # GCC treats an included file like a header and warns when a type there uses one of its
    # anonymous-namespace types (a pimpl holding a file-local type); compiled alone such a file is
    # never warned, so the combined unit is not either.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      set_source_files_properties(${unit} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    endif()
    list(APPEND generated ${unit})
  endforeach()
  target_sources(${target} PRIVATE ${generated})
  # The units include their sources by their path below the project's root.
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
