# The platform subsystem's backends (in stage_base).

# JNI: the bridge to a Java host needs only the JDK's jni.h; the VM itself is
# the host's (or, in the JVM-hosted test, the test program's) to link. Debian's
# OpenJDK 17 is preferred when several JDKs are installed.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME} AND EXISTS "/usr/lib/jvm/java-17-openjdk-amd64")
  set(JAVA_HOME "/usr/lib/jvm/java-17-openjdk-amd64")
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
target_include_directories(stage_base PRIVATE ${JNI_INCLUDE_DIRS})

# jni.h for the hosts only (jni/, the JVM-hosted test), never for game code.
add_library(stage_jni_headers INTERFACE)
target_include_directories(stage_jni_headers INTERFACE ${JNI_INCLUDE_DIRS})
