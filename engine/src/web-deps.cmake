# The engine's backends in the web build (emscripten, no threads): WebGL
# through the toolchain's GLES2 layer, stb_image / stb_image_write /
# stb_truetype from Debian's libstb-dev, RapidXML (header-only, Debian's
# librapidxml-dev) for XML property lists, and Web Audio for sound. Only the
# folders of those headers are added: the rest of /usr/include is the host's
# C library, which must never reach a wasm compile.
set(STAGE_STB_INCLUDE_DIR "/usr/include/stb" CACHE PATH "stb headers (Debian: libstb-dev)")
set(STAGE_RAPIDXML_INCLUDE_DIR "/usr/include/rapidxml" CACHE PATH "RapidXML headers (Debian: librapidxml-dev)")
foreach(header "${STAGE_STB_INCLUDE_DIR}/stb_image.h" "${STAGE_RAPIDXML_INCLUDE_DIR}/rapidxml.hpp")
  if(NOT EXISTS "${header}")
    message(FATAL_ERROR "web build: ${header} is missing (tools/web/setup.sh installs it)")
  endif()
endforeach()
target_include_directories(stage_render SYSTEM PRIVATE "${STAGE_STB_INCLUDE_DIR}")
target_include_directories(stage_core SYSTEM PRIVATE "${STAGE_RAPIDXML_INCLUDE_DIR}")

# JNI's declarations only (the bridge has no VM on the web and passes every
# host call to the page's stand-in).
set(stage_jdk "/usr/lib/jvm/java-17-openjdk-amd64")
if(DEFINED ENV{JAVA_HOME})
  set(stage_jdk "$ENV{JAVA_HOME}")
endif()
if(NOT EXISTS "${stage_jdk}/include/jni.h")
  message(FATAL_ERROR "web build: no jni.h under ${stage_jdk}/include (set JAVA_HOME)")
endif()
target_include_directories(stage_base SYSTEM PRIVATE "${stage_jdk}/include" "${stage_jdk}/include/linux")

# Web Audio, as a library of JavaScript functions linked into the page's script.
set(stage_audio_js "${CMAKE_CURRENT_SOURCE_DIR}/src/audio/web/stage_audio.js")
target_link_options(stage_audio INTERFACE "SHELL:--js-library ${stage_audio_js}")
set_property(TARGET stage_audio APPEND PROPERTY INTERFACE_LINK_DEPENDS "${stage_audio_js}")
