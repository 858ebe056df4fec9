# The renderer's backends (in stage_render): GLES2 and EGL (Mesa), SDL2 video
# for the window and headless contexts, FreeType + fontconfig for labels,
# libpng for images, libtiff for textures embedded in particle files.
pkg_check_modules(STAGE_GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(STAGE_FONTS REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(STAGE_TIFF REQUIRED IMPORTED_TARGET libtiff-4)
target_link_libraries(stage_render PRIVATE
  PkgConfig::STAGE_GLES PkgConfig::STAGE_FONTS PkgConfig::STAGE_TIFF PkgConfig::SDL2 PNG::PNG ZLIB::ZLIB)
