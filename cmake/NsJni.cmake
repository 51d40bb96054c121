# The JDK for the Android bridge: its JNI headers, and for the tests libjvm and javac.
# Debian's JDK has no default-java link unless default-jdk is installed, so point at it.
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  file(GLOB NS_DEBIAN_JDK LIST_DIRECTORIES true /usr/lib/jvm/java-17-openjdk-*)
  if(NS_DEBIAN_JDK)
    list(GET NS_DEBIAN_JDK 0 JAVA_HOME)
  endif()
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
