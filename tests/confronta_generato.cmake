# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a generator script into USCITA and fails unless it equals ATTESA, the
# file in the tree.
execute_process(COMMAND ${PYTHON} -B ${SCRIPT} ${USCITA} RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed: ${esito}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${USCITA} ${ATTESA} RESULT_VARIABLE diverso)
if(diverso)
  message(FATAL_ERROR "${ATTESA} is not what ${SCRIPT} draws: run it and commit the result")
endif()
