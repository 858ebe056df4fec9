# Backends of scene, action and core (in stage_core): GLES2 for render
# textures' frame buffers, EGL and SDL2 to find the host's current context,
# libplist and zlib for particle files.
pkg_check_modules(STAGE_PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
target_link_libraries(stage_core PRIVATE PkgConfig::STAGE_GLES PkgConfig::STAGE_PLIST PkgConfig::SDL2 ZLIB::ZLIB)
