# Fails when anything exists under DIR: a test wrote where the game keeps a user's data.
if(EXISTS "${DIR}")
  file(GLOB_RECURSE left LIST_DIRECTORIES true "${DIR}/*")
  message(FATAL_ERROR "a test used the default data folder instead of one of its own: ${DIR} ${left}")
endif()
