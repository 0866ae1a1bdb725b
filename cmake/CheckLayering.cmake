# SPDX-License-Identifier: Apache-2.0
# Checks that every include of the application's sources goes one way only:
# to a layer no higher than the including file's, and to its own folder or one
# its folder may use. The include folders of the layers already stop most
# backward includes at compile time; this also catches the ones they cannot
# see, such as a header of the same folder that belongs to a higher layer.
#
# cmake -DMANIFEST=<build>/layering.txt -DSOURCE_DIR=<src> -P CheckLayering.cmake
# The manifest has one line per source ("file <layer> <folder/name>"), the
# layers in order ("layers <lowest> ... <highest>") and one line per folder
# ("folder <name> <folders it may use>...").

cmake_minimum_required(VERSION 3.21)

file(STRINGS "${MANIFEST}" lines)
set(layers "")
set(folders "")
foreach(line IN LISTS lines)
  string(REPLACE " " ";" words "${line}")
  list(POP_FRONT words kind)
  if(kind STREQUAL "file")
    list(GET words 0 layer)
    list(GET words 1 path)
    set(layer_of_${path} ${layer})
    list(APPEND files ${path})
  elseif(kind STREQUAL "layers")
    set(layers ${words})
  elseif(kind STREQUAL "folder")
    list(POP_FRONT words folder)
    list(APPEND folders ${folder})
    set(uses_${folder} ${folder} ${words})
  endif()
endforeach()

set(faults "")
# A header is reachable from other folders only through the include folder of
# the library that lists it; one that no library lists resolves nowhere else.
file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h")
foreach(header IN LISTS headers)
  if(NOT DEFINED layer_of_${header})
    string(APPEND faults "${header}: listed by no library; add it to its folder's CMakeLists.txt\n")
  endif()
endforeach()

foreach(path IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${path}")
  if(NOT folder IN_LIST folders)
    string(APPEND faults "${path}: the folder ${folder} has no place in the layering; give it a line in src/CMakeLists.txt\n")
    continue()
  endif()
  list(FIND layers ${layer_of_${path}} own_rank)
  file(STRINGS "${SOURCE_DIR}/${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" name "${include}")
    if(name MATCHES "\\.\\./")
      string(APPEND faults "${path}: \"${name}\" climbs out of its folder; include headers by their folder\n")
      continue()
    endif()
    if(NOT name MATCHES "/")
      set(name "${folder}/${name}")
    endif()
    if(NOT DEFINED layer_of_${name})
      # Generated files (moc output) and headers of no library.
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" target_folder "${name}")
    if(NOT target_folder IN_LIST uses_${folder})
      list(JOIN uses_${folder} ", " allowed)
      string(APPEND faults "${path}: includes ${name}, but ${folder}/ may use only: ${allowed}\n")
    endif()
    list(FIND layers ${layer_of_${name}} rank)
    if(rank GREATER own_rank)
      string(APPEND faults "${path}: in ${layer_of_${path}}, includes ${name} of the higher layer ${layer_of_${name}}\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "The layering does not hold:\n${faults}")
endif()
message(STATUS "Layering holds")
