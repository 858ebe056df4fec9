# The renderer's own link dependencies: GLES2 and EGL (Mesa), SDL2 video for
# the window and headless contexts, FreeType + fontconfig for labels, libplist
# for particle files, libtiff for textures embedded in them.
pkg_check_modules(STAGE_GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(STAGE_FONTS REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(STAGE_PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(STAGE_TIFF REQUIRED IMPORTED_TARGET libtiff-4)
target_link_libraries(stage_render PUBLIC
  PkgConfig::STAGE_GLES PkgConfig::STAGE_FONTS PkgConfig::STAGE_PLIST PkgConfig::STAGE_TIFF
  PkgConfig::SDL2 PNG::PNG ZLIB::ZLIB)
