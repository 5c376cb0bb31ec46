# Writes one program's meta-object code without AUTOMOC: moc's output for each of its files that
# declares a class for moc, one after another, into the file its source includes at its end.
#   cmake -DMOC=<moc> -DPARAMETERS=<moc's options, one a line> -DOUTPUT=<file> -DINPUTS=<file;...> -P KxMoc.cmake
set(code "")
foreach(input IN LISTS INPUTS)
  file(STRINGS "${input}" marks REGEX "Q_(OBJECT|GADGET|NAMESPACE)" LIMIT_COUNT 1)
  if(NOT marks)
    continue()
  endif()
  # moc writes each include of a header relative to the file it is given with -o.
  execute_process(COMMAND "${MOC}" "@${PARAMETERS}" -nn -o "${OUTPUT}.part" "${input}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}.part")
    message(FATAL_ERROR "moc failed on ${input}")
  endif()
  file(READ "${OUTPUT}.part" part)
  file(REMOVE "${OUTPUT}.part")
  string(APPEND code "${part}")
endforeach()
file(WRITE "${OUTPUT}" "${code}")
