# Runs PROGRAM on the bundled assembly, writing into FOLDER.

# Fails unless the program ends with the status and prints something that matches the pattern.
function(expect status pattern)
    execute_process(COMMAND ${PROGRAM} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE text)
    if(NOT result STREQUAL status OR NOT text MATCHES "${pattern}")
        message(SEND_ERROR "${ARGN}: expected status ${status} and \"${pattern}\", got ${result} and\n${text}")
    endif()
endfunction()

set(input ${CMAKE_CURRENT_LIST_DIR}/assembly.stp)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})

# A board of 120 x 80 x 6 at height 60, on four legs of radius 5.
string(CONCAT figures "parts: 2\ninstances: 5\ncolours: 3\n.*solids: 5\nfaces: 18\ntriangles: 0\n.*invalid solids: 0\n"
                      "invalid sheets: 0\nvolume: 76449\\.55.*area: 29768\\.14.*sheet area: 0\ncentroid: 60 40 54\\.8634")
# The largest tolerance is that of the file, and the tallest part, a leg, has a diagonal of 61.6.
expect(0 "${figures}.*\nlargest tolerance: 1e-07\nlargest relative tolerance: 1\\.622.*export errors: 0\nwrite seconds: "
       --measure ${input} ${FOLDER}/table.stp)
expect(0 "${figures}" --measure --serial --all-representations ${FOLDER}/table.stp)
expect(0 "\nfaces missed by the face check: 0\n" --audit ${input})
expect(0 "\n    assembly \"pair of legs\"\n      instance \"first leg\" at 10 10 0\n" --tree ${input})

expect(0 "export errors: 0" --schema ap214 --external parts --unit inch --pcurves ${input} ${FOLDER}/table.stp)
expect(0 "${figures}" --measure ${FOLDER}/table.stp)
file(READ ${FOLDER}/leg.stp leg)
string(TOUPPER "${leg}" leg)
foreach(word AUTOMOTIVE_DESIGN INCH PCURVE)
    if(NOT leg MATCHES ${word})
        message(SEND_ERROR "The part's own file lacks ${word}")
    endif()
endforeach()
file(REMOVE ${FOLDER}/leg.stp)
expect(0 "missing file: [^\n]*leg\\.stp" ${FOLDER}/table.stp)

expect(1 "step_convert: [^\n]*absent" ${FOLDER}/absent.stp)
expect(1 "step_convert: [^\n]*absent" ${input} ${FOLDER}/absent/table.stp)
foreach(arguments "" "--unit" "--unit;furlong;${input}" "--fast;${input}" "a;b;c")
    expect(2 "usage: " ${arguments})
endforeach()
