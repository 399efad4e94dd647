# Writes velmora-cli's manual page: the page of packaging/ with its
# @SUBCOMMANDS@ line replaced by the subcommands velmora-cli lists
# (velmora-cli --man-subcommands), or by a pointer to --help when there is
# no program to ask (a cross build).
file(READ ${IN} page)
if(CLI)
  execute_process(COMMAND ${CLI} --man-subcommands OUTPUT_VARIABLE subcommands RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "velmora-cli --man-subcommands failed")
  endif()
  string(STRIP "${subcommands}" subcommands)
else()
  set(subcommands "velmora\\-cli \\-\\-help lists them.")
endif()
string(REPLACE "@SUBCOMMANDS@" "${subcommands}" page "${page}")
file(WRITE ${OUT} "${page}")
