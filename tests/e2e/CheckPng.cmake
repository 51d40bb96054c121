# Fails unless FILE exists and starts with the PNG signature.
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "no screenshot at ${FILE}")
endif()
file(READ "${FILE}" head LIMIT 8 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${FILE} is not a PNG (starts with ${head})")
endif()
