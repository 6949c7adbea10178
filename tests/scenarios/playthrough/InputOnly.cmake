cmake_minimum_required(VERSION 3.24)
# The playthroughs play as a player does: no script of theirs, nor any part they include, may
# load a scene, set a field, call a method or move an object by hand.
file(GLOB_RECURSE scripts "${DIR}/*.script")
set(bad "")
foreach(script ${scripts})
  file(STRINGS ${script} lines REGEX "^[ \t]*(load|set|call|teleport)[ \t]")
  foreach(line IN LISTS lines)
    string(APPEND bad "${script}: ${line}\n")
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "a playthrough does what a player cannot:\n${bad}")
endif()
