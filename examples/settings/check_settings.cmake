# Runs the example headless on a script and checks what it printed:
#   cmake -DPROGRAM=... -DSCRIPT=... -DWORK_DIR=... [-DEXPECTED=cancelled -DSHOT=name.png]
#         -P check_settings.cmake
if(NOT DEFINED SHOT)
  set(SHOT settings.png)
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
file(REMOVE ${WORK_DIR}/settings.json ${WORK_DIR}/${SHOT})
execute_process(COMMAND ${PROGRAM} ${SCRIPT} WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM}: exit status ${status}\n${errors}")
endif()
if(NOT EXISTS ${WORK_DIR}/${SHOT})
  message(FATAL_ERROR "the script's screenshot was not written")
endif()
if(DEFINED EXPECTED)
  set(expected "${EXPECTED}\n")
else()
  set(expected "name=Ada\npassword=s3cret\nremember=0\ntips=1\nsize=2\nscheme=3\nlanguage=French\n")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the dialog gave back\n${output}\ninstead of\n${expected}")
endif()
