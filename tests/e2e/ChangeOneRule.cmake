# Writes CHANGED as ORIGINAL with the first FROM replaced by TO; fails when ORIGINAL holds no FROM, so that a
# change to the game cannot leave a copy quietly the same as the game.
file(READ "${ORIGINAL}" text)
string(FIND "${text}" "${FROM}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${ORIGINAL} no longer holds: ${FROM}")
endif()
string(LENGTH "${FROM}" length)
string(SUBSTRING "${text}" 0 ${at} before)
math(EXPR rest "${at} + ${length}")
string(SUBSTRING "${text}" ${rest} -1 after)
file(WRITE "${CHANGED}" "${before}${TO}${after}")
