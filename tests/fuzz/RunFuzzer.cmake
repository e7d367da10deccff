# Runs one fuzzer from its seed corpus, with a fixed seed and number of runs, writing what it finds under
# ARTIFACTS. Called by CTest: cmake -DFUZZER=... -DCORPUS=... -DARTIFACTS=... -DRUNS=... -DSEED=... -P RunFuzzer.cmake
file(GLOB seeds ${CORPUS}/seed-*)
if(NOT seeds)
    message(FATAL_ERROR "No seeds in ${CORPUS}: build the fuzzers first")
endif()
list(JOIN seeds "," inputs)
file(MAKE_DIRECTORY ${ARTIFACTS})
set(command ${FUZZER} -seed=${SEED} -runs=${RUNS} -timeout=10 -seed_inputs=${inputs} -artifact_prefix=${ARTIFACTS}/)
execute_process(COMMAND ${command} RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    list(JOIN command " " shown)
    message(FATAL_ERROR "${log}\nThe fuzzer failed (${status}). Again: ${shown}\n"
                        "The input it found is in ${ARTIFACTS}; ${FUZZER} FILE replays it.")
endif()
string(REGEX MATCH "Done [0-9]+ runs in [0-9]+ second\\(s\\)" done "${log}")
message(STATUS "${done}")
