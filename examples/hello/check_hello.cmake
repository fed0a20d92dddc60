# Runs the example headless on its script and checks what the window dump recorded:
#   cmake -DPROGRAM=... -DSCRIPT=... -DWORK_DIR=... -P check_hello.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
file(REMOVE ${WORK_DIR}/hello.json ${WORK_DIR}/hello.png)
execute_process(COMMAND ${PROGRAM} ${SCRIPT} WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM}: exit status ${status}\n${errors}")
endif()
if(NOT EXISTS ${WORK_DIR}/hello.png)
  message(FATAL_ERROR "the script's screenshot was not written")
endif()
file(READ ${WORK_DIR}/hello.json dump)
string(FIND "${dump}" "\"text\": \"Clicked 2\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the caption does not count two clicks:\n${dump}")
endif()
