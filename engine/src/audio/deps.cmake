# Audio's backends (in stage_audio): SDL2_mixer mixes on SDL's audio device.
# Sound files are decoded by the codec libraries the mixer loads anyway
# (libmpg123 for MP3, libvorbisfile for Ogg Vorbis; SDL reads WAV), plus
# libfaad2 for AAC in MP4; libsamplerate, which SDL loads, resamples.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(AUDIO_CODECS REQUIRED IMPORTED_TARGET libmpg123 vorbisfile samplerate faad2)
target_link_libraries(stage_audio PRIVATE PkgConfig::SDL2_MIXER PkgConfig::AUDIO_CODECS PkgConfig::SDL2
                      ${CMAKE_DL_LIBS})
