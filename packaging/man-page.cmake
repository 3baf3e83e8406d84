# Writes the manual page of kvbzu-cli from its own help texts, gzip-compressed.
# Called at build time: cmake -DCLI=... -DVERSION=... -DTEMPLATE=... -DOUTPUT=... -P man-page.cmake

# One help text as literal roff lines: backslashes and minus signs escaped,
# lines that would read as requests protected.
function(help_text out)
  execute_process(COMMAND ${CLI} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "kvbzu-cli ${ARGN} --help failed (${status})")
  endif()
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

help_text(MAIN_HELP)
help_text(DEMO_HELP demo)
help_text(EXPORT_HELP export)
help_text(ANNEX_HELP annex)
help_text(AUDIT_HELP audit)
help_text(PACKAGE_HELP package)
help_text(HISTORY_HELP history)
help_text(DIFF_HELP diff)
configure_file(${TEMPLATE} ${OUTPUT}.roff @ONLY)
execute_process(COMMAND gzip -9 -n -c INPUT_FILE ${OUTPUT}.roff OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed (${status})")
endif()
