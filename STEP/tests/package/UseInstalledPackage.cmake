# Installs the build, then builds and runs a project of its own against that, made of the README's first cmake and cpp
# blocks. Takes SOURCE, BUILD, WORK and COMPILER.

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(extract language file)
    file(READ ${SOURCE}/README.md readme)
    if(NOT readme MATCHES "```${language}\n([^`]*)```")
        message(FATAL_ERROR "The README has no ${language} block")
    endif()
    file(WRITE ${WORK}/project/${file} "${CMAKE_MATCH_1}")
endfunction()

file(REMOVE_RECURSE ${WORK})
extract(cpp main.cpp)
extract(cmake CMakeLists.txt)
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)

file(GLOB_RECURSE headers RELATIVE ${WORK}/prefix/include/OrvEk ${WORK}/prefix/include/*.hpp)
list(TRANSFORM headers REPLACE ".+" "#include <\\0>\n")
file(WRITE ${WORK}/project/all_headers.cpp ${headers})
file(APPEND ${WORK}/project/CMakeLists.txt "target_sources(convert PRIVATE all_headers.cpp)\n")

run(${CMAKE_COMMAND} -S project -B build -G Ninja -DCMAKE_PREFIX_PATH=${WORK}/prefix -DCMAKE_CXX_COMPILER=${COMPILER})
run(${CMAKE_COMMAND} --build build)

file(COPY_FILE ${SOURCE}/examples/assembly.stp ${WORK}/in.stp)
run(${WORK}/build/convert)
file(STRINGS ${WORK}/out.stp solids REGEX MANIFOLD_SOLID_BREP)
if(NOT solids)
    message(FATAL_ERROR "The written file has no solid")
endif()
