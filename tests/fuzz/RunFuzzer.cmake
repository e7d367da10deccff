# Runs one fuzzer from its seed corpus, with a fixed seed and number of runs, writing what it finds under
# ARTIFACTS. Called by CTest: cmake -DFUZZER=... -DCORPUS=... -DARTIFACTS=... -DRUNS=... -DSEED=... -P RunFuzzer.cmake
file(GLOB seeds ${CORPUS}/seed-*)
if(NOT seeds)
    message(FATAL_ERROR "No seeds in ${CORPUS}: build the fuzzers first")
endif()
list(JOIN seeds "," inputs)
file(MAKE_DIRECTORY ${ARTIFACTS})
# Per input: inputs up to 4 KB, two seconds, a gigabyte in all and 64 MB at once; the message fuzzers hold an
# input's memory in proportion to its size too (Proportion.h). A reading that grows faster than its input (a table
# of empty rows taking its full width each, cells that walk every column) crosses them within the seeds' sizes.
set(command ${FUZZER} -seed=${SEED} -runs=${RUNS} -max_len=4096 -timeout=2 -rss_limit_mb=1024 -malloc_limit_mb=64
            -seed_inputs=${inputs} -artifact_prefix=${ARTIFACTS}/)
execute_process(COMMAND ${command} RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    list(JOIN command " " shown)
    message(FATAL_ERROR "${log}\nThe fuzzer failed (${status}). Again: ${shown}\n"
                        "The input it found is in ${ARTIFACTS}; ${FUZZER} FILE replays it.")
endif()
string(REGEX MATCH "Done [0-9]+ runs in [0-9]+ second\\(s\\)" done "${log}")
message(STATUS "${done}")
