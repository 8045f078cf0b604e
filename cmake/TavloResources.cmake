# tavlo_resource_archive(NAME <archive file name>
#                        [TARGET <target>]
#                        [ENTRIES <type> <name> <file> ...]
#                        [FOLDERS <type> <folder> ...])
#
# Builds a resource archive into TAVLO_RESOURCE_OUTPUT_DIR (<build>/bin) with
# tavlo-rescomp, as part of the default build. A type is a number, RCDATA (10),
# BITMAP (2) or a name such as BMP. Relative files and folders are taken from
# the calling folder. A folder gives one resource per plain file (names
# starting with '.' skipped), named after the file without its extension; new
# files in it are picked up at the next build. The custom target is
# resource_<NAME as a C identifier> unless TARGET names it.
function(tavlo_resource_archive)
  cmake_parse_arguments(ARG "" "NAME;TARGET" "ENTRIES;FOLDERS" ${ARGN})
  if(NOT ARG_NAME)
    message(FATAL_ERROR "tavlo_resource_archive: NAME is required")
  endif()
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tavlo_resource_archive(${ARG_NAME}): unexpected ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  set(out_dir "${TAVLO_RESOURCE_OUTPUT_DIR}")
  if(NOT out_dir)
    set(out_dir "${CMAKE_BINARY_DIR}/bin")
  endif()

  set(lines "")
  set(files "")
  # Appends one "<type> <name> <file>" line of the list the tool reads.
  macro(_tavlo_resource_line type name file)
    if("${name}" MATCHES "[ \t]" OR "${type}" MATCHES "[ \t]")
      message(FATAL_ERROR "tavlo_resource_archive(${ARG_NAME}): blanks in type or name '${type}' '${name}'")
    endif()
    string(APPEND lines "${type} ${name} ${file}\n")
    list(APPEND files "${file}")
  endmacro()

  list(LENGTH ARG_ENTRIES count)
  math(EXPR remainder "${count} % 3")
  if(NOT remainder EQUAL 0)
    message(FATAL_ERROR "tavlo_resource_archive(${ARG_NAME}): ENTRIES come in threes: <type> <name> <file>")
  endif()
  set(i 0)
  while(i LESS count)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET ARG_ENTRIES ${i} type)
    list(GET ARG_ENTRIES ${j} name)
    list(GET ARG_ENTRIES ${k} file)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    _tavlo_resource_line("${type}" "${name}" "${file}")
    math(EXPR i "${i} + 3")
  endwhile()

  list(LENGTH ARG_FOLDERS count)
  math(EXPR remainder "${count} % 2")
  if(NOT remainder EQUAL 0)
    message(FATAL_ERROR "tavlo_resource_archive(${ARG_NAME}): FOLDERS come in pairs: <type> <folder>")
  endif()
  set(i 0)
  while(i LESS count)
    math(EXPR j "${i} + 1")
    list(GET ARG_FOLDERS ${i} type)
    list(GET ARG_FOLDERS ${j} folder)
    get_filename_component(folder "${folder}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT IS_DIRECTORY "${folder}")
      message(FATAL_ERROR "tavlo_resource_archive(${ARG_NAME}): no folder ${folder}")
    endif()
    file(GLOB folder_files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${folder}/*")
    list(SORT folder_files)
    foreach(file IN LISTS folder_files)
      get_filename_component(base "${file}" NAME)
      if(NOT base MATCHES "^\\.")
        get_filename_component(name "${file}" NAME_WLE)
        _tavlo_resource_line("${type}" "${name}" "${file}")
      endif()
    endforeach()
    math(EXPR i "${i} + 2")
  endwhile()

  # Rewritten only when the entries change, so an unchanged list does not
  # rebuild the archive.
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.reslist")
  set(old_lines "")
  if(EXISTS "${list_file}")
    file(READ "${list_file}" old_lines)
  endif()
  if(NOT old_lines STREQUAL lines)
    file(WRITE "${list_file}" "${lines}")
  endif()

  set(output "${out_dir}/${ARG_NAME}")
  add_custom_command(OUTPUT "${output}"
    COMMAND tavlo-rescomp --output "${output}" --list "${list_file}"
    DEPENDS tavlo-rescomp "${list_file}" ${files}
    COMMENT "Building resource archive ${ARG_NAME}"
    VERBATIM)
  if(ARG_TARGET)
    set(target "${ARG_TARGET}")
  else()
    string(MAKE_C_IDENTIFIER "resource_${ARG_NAME}" target)
  endif()
  add_custom_target(${target} ALL DEPENDS "${output}")
endfunction()
