# Audio's backends (in stage_audio): SDL2_mixer mixes on SDL's audio device;
# FFmpeg's libraries decode every sound file into PCM at the mixer's format.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FFMPEG_AUDIO REQUIRED IMPORTED_TARGET libavformat libavcodec libswresample libavutil)
target_link_libraries(stage_audio PRIVATE PkgConfig::SDL2_MIXER PkgConfig::FFMPEG_AUDIO PkgConfig::SDL2 ${CMAKE_DL_LIBS})
