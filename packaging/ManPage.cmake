# SPDX-License-Identifier: Apache-2.0
# Writes a program's manual page from its own --help and --version, so the
# page follows the options as they are, and compresses it as Debian wants.
# cmake -DHELP2MAN=... -DPROGRAM=/path/to/program -DNAME="one-line summary"
#       -DVERSION=x.y.z -DRELEASE_DATE=yyyy-mm-dd -DINCLUDE=extra.h2m
#       -DOUTPUT=program.1.gz -P ManPage.cmake

get_filename_component(folder "${PROGRAM}" DIRECTORY)
get_filename_component(program "${PROGRAM}" NAME)
get_filename_component(output_folder "${OUTPUT}" DIRECTORY)
set(page "${output_folder}/${program}.1")
# Ninja makes an output's folder before running its command; Make does not,
# and help2man cannot create a file in a folder that is not there.
file(MAKE_DIRECTORY "${output_folder}")

# English, whatever the builder's locale; and the bare name in the usage
# line, as a user types it, rather than the build folder's path.
set(ENV{LC_ALL} C.UTF-8)
set(ENV{LANGUAGE} "")
set(ENV{PATH} "${folder}:$ENV{PATH}")

# The version is the last word of the first line the program answers to
# --version; help2man would take the word before it ("Quorvane") as the
# command's name, which is "quorvane". A program that does not answer
# --version yet still gets its page, with the project's version.
set(version ${VERSION})
execute_process(COMMAND "${program}" --version
  RESULT_VARIABLE version_status OUTPUT_VARIABLE version_text ERROR_QUIET)
if(version_status EQUAL 0 AND version_text MATCHES "^[^\n]*[ \t]([^ \t\n]+)[ \t]*(\n|$)")
  set(version ${CMAKE_MATCH_1})
endif()

# The page's date is the release's, not the build's, so that every build of
# one version gives the same page.
if(RELEASE_DATE)
  execute_process(COMMAND date -u -d "${RELEASE_DATE}" +%s
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

set(include_option)
if(INCLUDE)
  set(include_option "--include=${INCLUDE}")
endif()

execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=1 "--name=${NAME}" "--version-string=${version}" ${include_option}
          "--output=${page}" "${program}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man could not write the page of ${program}")
endif()

# -n leaves out the name and time, so the package is the same on every build.
execute_process(COMMAND gzip -9 -n -f "${page}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${page}")
endif()
