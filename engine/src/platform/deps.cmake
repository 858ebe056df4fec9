# The platform subsystem's link dependencies (added to stage_core).

# JNI: the bridge to a Java host needs only the JDK's jni.h; the VM itself is
# the host's (or, in the JVM-hosted test, the test program's) to link. Debian's
# OpenJDK 17 is preferred when several JDKs are installed.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND EXISTS "/usr/lib/jvm/java-17-openjdk-amd64")
  set(JAVA_HOME "/usr/lib/jvm/java-17-openjdk-amd64")
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
target_include_directories(stage_core PUBLIC ${JNI_INCLUDE_DIRS})
